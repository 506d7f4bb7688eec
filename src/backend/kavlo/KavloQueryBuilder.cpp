/*
 * Builds the home-page request address in one coroutine: the common keys first, then screen and
 * region, then the position once it arrives, and last the host and path in front.
 */
#include "backend/kavlo/KavloQueryBuilder.h"

#include <QSizeF>

#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::Kavlo {

// The device provider goes to the base and is also kept here for the screen size; it is held by
// reference and must outlive the builder.
KavloQueryBuilder::KavloQueryBuilder(const App::IApplicationInfoProvider& applicationInfoProvider,
                                     const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                                     const Common::IHostProvider& hostProvider,
                                     const Common::ILocaleProvider& localeProvider,
                                     Geolocation::ILocationProvider& locationProvider,
                                     const Common::IUuidProvider& uuidProvider)
    : BaseQueryBuilder(applicationInfoProvider, deviceInfoProvider, hostProvider, localeProvider,
                       locationProvider, uuidProvider)
    , _deviceInfoProvider(deviceInfoProvider)
{}

QCoro::Task<QString> KavloQueryBuilder::GetQueryAsync(KavloParameters parameters)
{
    Http::QueryParameters query = GetParameters();
    const QSizeF screen = _deviceInfoProvider.ScreenSize();
    query.Set(u"vp_ids"_qs, u"KavloV3View"_qs);
    query.Set(u"vp_format"_qs, u"pojo"_qs);
    // The casts cut the fraction. The third size multiplies before its cast: a width of 411.4
    // sends 411 here and 514 there, where the cut width would give 513.
    query.Set(u"scr_w"_qs, int(screen.width()));
    query.Set(u"scr_h"_qs, int(screen.height()));
    // The backend expects the width here, not the height.
    query.Set(u"scr_h2"_qs, int(screen.width() * 1.25));
    // Presence decides, not the value: an id of 0 would still be sent.
    if (parameters.RegionId)
        query.Set(u"region_id"_qs, int(*parameters.RegionId));

    SetPosition(query, co_await LocationProvider().GetPositionAsync(PositionMaximumAge, PositionTimeout));
    co_return HostProvider().GetHost(Common::HostType::Kavlo) + u"/search/vps"_qs +
        Http::HttpUtils::ToQueryString(query, u"?"_qs);
}

} // namespace Tovrin::Search::Kavlo
