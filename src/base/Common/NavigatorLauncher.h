#pragma once

#include <QUrl>

#include "base/Geolocation/GeoCoordinate.h"
#include "platform/UriLauncher.h"

namespace Tovrin::Common {

/// The addresses that open the maker's navigation app.
class NavigatorLauncher
{
public:
    NavigatorLauncher() = delete;

    static QUrl LaunchUri();
    /// A route to destination, latitude first, with six decimals and a point.
    static QUrl RouteUri(const Geolocation::GeoCoordinate& destination);

    /// Opens the navigation app; returns at once.
    static void Launch(Platform::IUriLauncher& launcher) { launcher.Launch(LaunchUri()); }
    /// Opens the navigation app with a route to destination; returns at once.
    static void ShowRoute(Platform::IUriLauncher& launcher, const Geolocation::GeoCoordinate& destination)
    {
        launcher.Launch(RouteUri(destination));
    }
};

} // namespace Tovrin::Common
