/*
 * Rejects out-of-range degrees on construction, so the comparison below meets finite numbers only.
 */
#include "base/Geolocation/GeoCoordinate.h"

#include <cmath>

#include "platform/Errors.h"

namespace Tovrin::Geolocation {
namespace {

constexpr double Tolerance = 1e-10;

} // namespace

GeoCoordinate::GeoCoordinate(double latitude, double longitude)
    : _latitude(latitude)
    , _longitude(longitude)
{
    // Written so that NaN fails the test as well.
    if (!(latitude >= -90.0 && latitude <= 90.0))
        throw ArgumentOutOfRangeException("latitude");
    if (!(longitude >= -180.0 && longitude <= 180.0))
        throw ArgumentOutOfRangeException("longitude");
}

bool operator==(const GeoCoordinate& left, const GeoCoordinate& right) noexcept
{
    // Longitudes are compared as plain numbers, so 180 and -180 differ although they name the same
    // meridian. With a tolerance, equality is not transitive either.
    return std::abs(left._latitude - right._latitude) < Tolerance &&
           std::abs(left._longitude - right._longitude) < Tolerance;
}

} // namespace Tovrin::Geolocation
