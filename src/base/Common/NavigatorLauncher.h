#pragma once

#include <QUrl>

#include "base/Geolocation/GeoCoordinate.h"

namespace Tovrin::Common {

/// The addresses that open the maker's navigation app.
class NavigatorLauncher
{
public:
    NavigatorLauncher() = delete;

    static QUrl LaunchUri();
    /// A route to destination, latitude first, with six decimals and a point.
    static QUrl RouteUri(const Geolocation::GeoCoordinate& destination);
};

} // namespace Tovrin::Common
