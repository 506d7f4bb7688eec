/*
 * Builds the two parts of the start-up request: the URL with app, device and locale data, and the
 * form data that carries the position. GetQuery reads its providers without waiting, while
 * GetPostDataAsync has to wait for a position. StartupCommunicator turns the form data into the
 * body, and an empty result leaves the request without one.
 */
#include "backend/startup/StartupQueryBuilder.h"

#include <QStringList>

#include "backend/common/BaseQueryBuilder.h"
#include "backend/startup/Features.h"
#include "base/Geolocation/GeolocationUtils.h"
#include "base/Globalization/Culture.h"
#include "base/Globalization/Format.h"
#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::Startup {

StartupQueryBuilder::StartupQueryBuilder(const Common::IHostProvider& hostProvider,
                                         const App::IApplicationInfoProvider& applicationInfoProvider,
                                         const Common::IUuidProvider& uuidProvider,
                                         const IStartupClidProvider& startupClidProvider,
                                         const Common::ILocaleProvider& localeProvider,
                                         const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                                         Geolocation::ILocationProvider& locationProvider)
    : _hostProvider(hostProvider)
    , _applicationInfoProvider(applicationInfoProvider)
    , _uuidProvider(uuidProvider)
    , _startupClidProvider(startupClidProvider)
    , _localeProvider(localeProvider)
    , _deviceInfoProvider(deviceInfoProvider)
    , _locationProvider(locationProvider)
{}

QCoro::Task<QString> StartupQueryBuilder::GetQueryAsync(StartupParameters)
{
    co_return GetQuery();
}

QString StartupQueryBuilder::GetQuery() const
{
    const App::PackageVersion version = _applicationInfoProvider.Version();
    // Joined below with commas in the order of Features::All, so the value begins
    // "auto,images,sites".
    QStringList features;
    for (const QStringView feature : Features::All)
        features.append(feature.toString());

    Http::QueryParameters parameters;
    parameters.Set(u"app_platform"_qs, _deviceInfoProvider.Platform());
    parameters.Set(u"app_version"_qs, Common::BaseQueryBuilder::FormatVersion(version));
    parameters.Set(
        u"app_version_name"_qs,
        u"%1.%2.%3.%4"_qs.arg(version.Major).arg(version.Minor).arg(version.Build).arg(version.Revision));
    // Before the first accepted answer there may be no identifier, and the key is then left out.
    // StartupManager stores the one from the answer, and later requests can carry it.
    if (const auto uuid = _uuidProvider.Uuid(); uuid && !uuid->isEmpty())
        parameters.Set(u"uuid"_qs, *uuid);
    parameters.Set(u"protocol_version"_qs, 2);
    parameters.Set(u"position_to_show"_qs, 1);
    parameters.Set(u"detect_locale"_qs, 1);
    parameters.Set(u"query_hosts"_qs, 1);
    parameters.Set(u"parlotune_version"_qs, 3);
    parameters.Set(u"search_verticals"_qs, features.join(u','));
    parameters.Set(u"startup_clid"_qs, _startupClidProvider.Clid());
    parameters.Set(u"locale"_qs, _localeProvider.GetLocale());
    parameters.Set(u"manufacturer"_qs, _deviceInfoProvider.Manufacturer());
    parameters.Set(u"model"_qs, _deviceInfoProvider.Model());
    parameters.Set(u"os_version"_qs, _deviceInfoProvider.OsVersion());
    const QSizeF screen = _deviceInfoProvider.ScreenSize();
    // The cast cuts off the fraction and does not round: a width of 1366.7 is sent as 1366.
    parameters.Set(u"screen_width"_qs, int(screen.width()));
    parameters.Set(u"screen_height"_qs, int(screen.height()));

    return _hostProvider.GetHost(Common::HostType::Startup) + u"/tovmobile/startup"_qs +
           Http::HttpUtils::ToQueryString(parameters, u"?"_qs);
}

QCoro::Task<PostData> StartupQueryBuilder::GetPostDataAsync()
{
    // The request cannot go out before this wait ends, because the position decides whether it has
    // a body.
    const auto position = co_await _locationProvider.GetPositionAsync(PositionMaximumAge, PositionTimeout);
    const auto coordinate = Geolocation::GeolocationUtils::ToGeoCoordinate(position);
    if (!coordinate)
        co_return PostData{};
    // The invariant culture keeps the decimal point whatever the user's locale: 52.5 stays "52.5",
    // where German formatting would give "52,5". Latitude is the format's first argument and
    // longitude its second.
    co_return PostData{{u"location_description"_qs,
                        Globalization::Format(Globalization::Culture::Invariant(), LocationDescriptionFormat,
                                              coordinate->Latitude(), coordinate->Longitude())}};
}

} // namespace Tovrin::Search::Startup
