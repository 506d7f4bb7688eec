#pragma once

#include <cstddef>
#include <functional>

namespace Tovrin::Geolocation {

/// A point on the Earth in degrees. Two points are equal when both their latitudes and their
/// longitudes differ by less than 1e-10 degrees.
class GeoCoordinate
{
public:
    /// Throws ArgumentOutOfRangeException naming "latitude" outside [-90, 90], then one naming
    /// "longitude" outside [-180, 180]; a value that is not a number is outside too.
    GeoCoordinate(double latitude, double longitude);

    double Latitude() const noexcept { return _latitude; }
    double Longitude() const noexcept { return _longitude; }

    friend bool operator==(const GeoCoordinate& left, const GeoCoordinate& right) noexcept;

private:
    double _latitude;
    double _longitude;
};

} // namespace Tovrin::Geolocation

/// The exclusive-or of the two degrees' hashes. Equality has a tolerance, so only coordinates that
/// are exactly the same are sure to share a hash.
template <> struct std::hash<Tovrin::Geolocation::GeoCoordinate>
{
    std::size_t operator()(const Tovrin::Geolocation::GeoCoordinate& value) const noexcept
    {
        return std::hash<double>{}(value.Latitude()) ^ std::hash<double>{}(value.Longitude());
    }
};
