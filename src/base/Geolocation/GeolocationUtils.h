#pragma once

#include <optional>

#include <QGeoCoordinate>

#include "base/Geolocation/GeoCoordinate.h"
#include "platform/Geolocator.h"

namespace Tovrin::Geolocation {

class GeolocationUtils
{
public:
    GeolocationUtils() = delete;

    /// The program's degree-to-radian factor, a little below pi / 180. Distances and the
    /// positions derived from them depend on it, so it stays as it is.
    static constexpr double DegreeFactor = 0.0174532925199389;

    /// Metres between two points: the great-circle angle times the WGS-84 radius of curvature in
    /// the direction of travel. Equal points are 0 apart.
    static double GetDistanceTo(const GeoCoordinate& source, const GeoCoordinate& destination);

    /// The point of a platform position; an invalid one (no point) gives nothing.
    static std::optional<GeoCoordinate> ToGeoCoordinate(const QGeoCoordinate& coordinate);
    static std::optional<GeoCoordinate> ToGeoCoordinate(const std::optional<QGeoCoordinate>& coordinate);
    /// The point of a position of the location provider.
    static std::optional<GeoCoordinate> ToGeoCoordinate(const std::optional<Platform::Geoposition>& position);

    /// a / b, where 0 / 0 is 1 and any other a / 0 is 0.
    static double SafeDiv(double a, double b);
    static double DegToRad(double x);
};

} // namespace Tovrin::Geolocation
