#include "base/Common/MapsLauncher.h"

#include "base/Common/InvariantNumber.h"

namespace Tovrin::Common {
namespace {

QString LongitudeLatitude(const Geolocation::GeoCoordinate& point)
{
    return InvariantNumber::Fixed(point.Longitude(), 6) + u',' + InvariantNumber::Fixed(point.Latitude(), 6);
}

} // namespace

MapsLauncher::MapsLauncher(const QUrl& mapsHost)
    : _authority(mapsHost.authority(QUrl::FullyEncoded))
{}

QUrl MapsLauncher::RouteUri(const Geolocation::GeoCoordinate& source,
                            const Geolocation::GeoCoordinate& destination) const
{
    return QUrl(u"tovrinmaps://"_qs + _authority + u"/?rt="_qs + LongitudeLatitude(source) + u'~' +
                LongitudeLatitude(destination));
}

QUrl MapsLauncher::JamsUri(const Geolocation::GeoCoordinate& center, int zoom) const
{
    return QUrl(u"tovrinmaps://"_qs + _authority + u"/?ll="_qs + LongitudeLatitude(center) + u"&z="_qs +
                QString::number(zoom) + u"&l=map,trf"_qs);
}

} // namespace Tovrin::Common
