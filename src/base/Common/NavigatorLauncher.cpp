#include "base/Common/NavigatorLauncher.h"

#include "base/Common/InvariantNumber.h"

namespace Tovrin::Common {

QUrl NavigatorLauncher::LaunchUri()
{
    return QUrl(QStringLiteral("tovrinnavi://"));
}

QUrl NavigatorLauncher::RouteUri(const Geolocation::GeoCoordinate& destination)
{
    return QUrl(u"tovrinnavi://build_route_on_map?lat_to="_qs +
                InvariantNumber::Fixed(destination.Latitude(), 6) + u"&lon_to="_qs +
                InvariantNumber::Fixed(destination.Longitude(), 6));
}

} // namespace Tovrin::Common
