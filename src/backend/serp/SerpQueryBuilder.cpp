/*
 * Builds the URL of a results request from its parameters and the providers' values. An address
 * from an earlier answer gives a next-page URL and returns early; otherwise the common parameters
 * are extended with those of the query.
 */
#include "backend/serp/SerpQueryBuilder.h"

#include "base/Http/HttpUtils.h"

namespace Tovrin::Search::Serp {
namespace {

// A null string becomes an absent value, while an empty string that is not null stays a value.
std::optional<Http::QueryValue> Text(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    return text;
}

} // namespace

SerpQueryBuilder::SerpQueryBuilder(const App::IApplicationInfoProvider& applicationInfoProvider,
                                   const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                                   const Common::IHostProvider& hostProvider,
                                   const Common::ILocaleProvider& localeProvider,
                                   Geolocation::ILocationProvider& locationProvider,
                                   const Common::IUuidProvider& uuidProvider,
                                   const Common::IClidProvider& clidProvider)
    : BaseQueryBuilder(applicationInfoProvider, deviceInfoProvider, hostProvider, localeProvider,
                       locationProvider, uuidProvider)
    , _clidProvider(clidProvider)
{}

QCoro::Task<QString> SerpQueryBuilder::GetQueryAsync(SerpParameters parameters)
{
    co_return GetQuery(parameters);
}

QString SerpQueryBuilder::GetQuery(const SerpParameters& parameters) const
{
    const QString host = HostProvider().GetHost(Common::HostType::Search);
    // The address is appended as it stands and the other keys follow after "&", so it must bring
    // its own "?": "?p=1" gives host + "/search?p=1&" and the keys.
    if (!parameters.RequestUrl.isEmpty())
        return host + u"/search"_qs + parameters.RequestUrl +
               Http::HttpUtils::ToQueryString(GetAppAndDeviceParameters(), u"&"_qs);

    auto query = GetParameters();
    const QString clid = _clidProvider.Clid();
    if (!clid.isEmpty())
        query.Set(u"clid"_qs, clid);
    query.Set(u"text"_qs, Text(parameters.Text));
    query.Set(u"type"_qs, ToWireName(parameters.Type));
    query.Set(u"query_source"_qs, ToWireName(parameters.QuerySource));
    query.Set(u"app_req_id"_qs, Text(parameters.RequestId));
    SetPosition(query, LocationProvider().LastPosition());
    if (parameters.NoReask)
        query.Set(u"noreask"_qs, u"1"_qs);
    // For other types the language fields are ignored, even when they are filled.
    if (parameters.Type == RequestType::translation) {
        query.Set(u"from"_qs, Text(parameters.FromLanguageCode));
        query.Set(u"to"_qs, Text(parameters.ToLanguageCode));
    }
    return host + u"/search/searchapi"_qs + Http::HttpUtils::ToQueryString(query, u"?"_qs);
}

} // namespace Tovrin::Search::Serp
