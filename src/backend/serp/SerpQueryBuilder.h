#pragma once

#include "backend/common/BaseQueryBuilder.h"
#include "backend/common/IClidProvider.h"
#include "backend/serp/SerpParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Serp {

/// A first page: "/search/searchapi" with the common keys, clid, the query's keys and the last
/// known position. A next page: "/search", the address that the answer gave, and the app and
/// device keys alone.
class SerpQueryBuilder final : public Common::BaseQueryBuilder, public Http::IQueryBuilder<SerpParameters>
{
public:
    SerpQueryBuilder(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                     const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                     const Common::IHostProvider& hostProvider, const Common::ILocaleProvider& localeProvider,
                     Geolocation::ILocationProvider& locationProvider,
                     const Common::IUuidProvider& uuidProvider, const Common::IClidProvider& clidProvider);

    QCoro::Task<QString> GetQueryAsync(SerpParameters parameters) override;
    /// The URL at once.
    QString GetQuery(const SerpParameters& parameters) const;

private:
    const Common::IClidProvider& _clidProvider;
};

} // namespace Tovrin::Search::Serp
