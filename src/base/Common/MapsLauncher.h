#pragma once

#include <QUrl>

#include "base/Geolocation/GeoCoordinate.h"
#include "platform/UriLauncher.h"

namespace Tovrin::Common {

/// The addresses that open the maps app on the maker's maps web host. Coordinates are written
/// longitude first, with six decimals and a point, whatever the user's locale.
class MapsLauncher
{
public:
    /// mapsHost: scheme, host and optional port of the maps web host; only host and port are used.
    explicit MapsLauncher(const QUrl& mapsHost);

    /// A route from source to destination.
    QUrl RouteUri(const Geolocation::GeoCoordinate& source,
                  const Geolocation::GeoCoordinate& destination) const;
    /// The traffic map around center at a zoom level.
    QUrl JamsUri(const Geolocation::GeoCoordinate& center, int zoom) const;

    /// Opens the route in the maps app; returns at once.
    void ShowRoute(Platform::IUriLauncher& launcher, const Geolocation::GeoCoordinate& source,
                   const Geolocation::GeoCoordinate& destination) const
    {
        launcher.Launch(RouteUri(source, destination));
    }
    /// Opens the traffic map in the maps app; returns at once.
    void ShowJams(Platform::IUriLauncher& launcher, const Geolocation::GeoCoordinate& center, int zoom) const
    {
        launcher.Launch(JamsUri(center, zoom));
    }

private:
    QString _authority;
};

} // namespace Tovrin::Common
