#pragma once

#include <chrono>

#include "backend/common/BaseQueryBuilder.h"
#include "backend/kavlo/KavloParameters.h"
#include "base/Http/IQueryBuilder.h"

namespace Tovrin::Search::Kavlo {

/// The home-page address: the common keys, the blocks asked for, the screen, the chosen region and
/// the position, on the home-page host's "/search/vps". A failed or refused position only leaves
/// the position keys out.
class KavloQueryBuilder final : public Common::BaseQueryBuilder, public Http::IQueryBuilder<KavloParameters>
{
public:
    static constexpr std::chrono::minutes PositionMaximumAge{3};
    static constexpr std::chrono::seconds PositionTimeout{5};

    KavloQueryBuilder(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                      const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                      const Common::IHostProvider& hostProvider,
                      const Common::ILocaleProvider& localeProvider,
                      Geolocation::ILocationProvider& locationProvider,
                      const Common::IUuidProvider& uuidProvider);

    QCoro::Task<QString> GetQueryAsync(KavloParameters parameters) override;

private:
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
};

} // namespace Tovrin::Search::Kavlo
