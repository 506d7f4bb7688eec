/*
 * Computes distances on the WGS-84 ellipsoid and turns platform positions into checked
 * coordinates. The distance takes a great-circle angle from the haversine formula and multiplies
 * it by a radius of curvature taken at the mean latitude. The conversions all end in the
 * QGeoCoordinate overload, which filters out invalid points before a GeoCoordinate is built.
 */
#include "base/Geolocation/GeolocationUtils.h"

#include <algorithm>
#include <cmath>

namespace Tovrin::Geolocation {
namespace {

constexpr double EquatorialRadius = 6378137.0;
constexpr double TwiceFlattening = 0.006705621329494961; // 2f, f = 1 / 298.257223563
constexpr double MeridianNumerator = 6335367.6284903595; // a (1 - 2f)

double Squared(double x)
{
    return x * x;
}

} // namespace

double GeolocationUtils::GetDistanceTo(const GeoCoordinate& source, const GeoCoordinate& destination)
{
    // Must come first: with a zero angle the division by sin(angle) below would be 0 / 0, a NaN.
    if (source == destination)
        return 0.0;

    const double deltaLambda = DegToRad(source.Longitude() - destination.Longitude());
    const double deltaPhi = DegToRad(source.Latitude() - destination.Latitude());
    const double phiMean = DegToRad((source.Latitude() + destination.Latitude()) * 0.5);
    const double phiSource = DegToRad(source.Latitude());
    const double phiDestination = DegToRad(destination.Latitude());

    // On the equator w is 1, so the meridian radius is 6335367.6 m and the prime vertical radius
    // 6378137 m.
    const double w = 1.0 - TwiceFlattening * Squared(std::sin(phiMean));
    const double wPow = std::pow(w, 1.5);
    const double meridian = wPow == 0.0 ? 0.0 : MeridianNumerator / wPow;
    const double wRoot = std::sqrt(w);
    const double primeVertical = wRoot == 0.0 ? 0.0 : EquatorialRadius / wRoot;

    const double h = Squared(std::sin(deltaPhi / 2)) +
                     std::cos(phiDestination) * std::cos(phiSource) * Squared(std::sin(deltaLambda / 2));
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    const double angle = 2.0 * std::asin(std::clamp(std::sqrt(h), -1.0, 1.0));

    // Sine of the bearing, by the spherical sine rule. Due north it is 0 and the radius below
    // becomes the meridian one; due east it is 1 and the prime vertical one remains.
    const double s =
        std::clamp(std::cos(phiDestination) * std::sin(deltaLambda) / std::sin(angle), -1.0, 1.0);
    const double s2 = s * s;
    const double radius = SafeDiv(meridian * primeVertical, meridian * s2 + primeVertical * (1.0 - s2));
    return radius * angle;
}

std::optional<GeoCoordinate> GeolocationUtils::ToGeoCoordinate(const QGeoCoordinate& coordinate)
{
    if (!coordinate.isValid())
        return std::nullopt;
    // isValid has already checked both ranges, so this constructor does not throw.
    return GeoCoordinate(coordinate.latitude(), coordinate.longitude());
}

std::optional<GeoCoordinate>
GeolocationUtils::ToGeoCoordinate(const std::optional<QGeoCoordinate>& coordinate)
{
    return coordinate ? ToGeoCoordinate(*coordinate) : std::nullopt;
}

std::optional<GeoCoordinate>
GeolocationUtils::ToGeoCoordinate(const std::optional<Platform::Geoposition>& position)
{
    // Degrees out of range make the QGeoCoordinate invalid, so they give nothing instead of an
    // exception.
    return position ? ToGeoCoordinate(QGeoCoordinate(position->latitude, position->longitude)) : std::nullopt;
}

double GeolocationUtils::SafeDiv(double a, double b)
{
    if (b == 0.0)
        return a == 0.0 ? 1.0 : 0.0;
    return a / b;
}

double GeolocationUtils::DegToRad(double x)
{
    return x * DegreeFactor;
}

} // namespace Tovrin::Geolocation
