/*
 * Gives the start-up request its two parts, a URL and a form that can carry the position. Both
 * overrides are coroutines, while GetQuery is a plain const call for a caller that cannot await.
 * The class owns none of its seven sources; it holds them by reference, so they must outlive the
 * builder and any task it has started.
 */
#pragma once

#include <chrono>

#include "backend/common/IHostProvider.h"
#include "backend/common/ILocaleProvider.h"
#include "backend/common/IUuidProvider.h"
#include "backend/startup/IStartupClidProvider.h"
#include "backend/startup/IStartupQueryBuilder.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/Geolocation/ILocationProvider.h"
#include "base/Hardware/IDeviceInfoProvider.h"

namespace Tovrin::Search::Startup {

/// The start-up request: its own keys (not the common ones) in the query, the position in a form.
class StartupQueryBuilder final : public IStartupQueryBuilder
{
public:
    /// The form's document; {0} and {1} are latitude and longitude with six decimals.
    static constexpr QStringView LocationDescriptionFormat =
        u"<location_description><common><version>1.0</version></common><position><latitude>{0:n6}</latitude>"
        u"<longitude>{1:n6}</longitude></position></location_description>";
    // The two limits differ in unit, not in number: this one is 180 seconds, the next one 3.
    static constexpr std::chrono::minutes PositionMaximumAge{3};
    static constexpr std::chrono::seconds PositionTimeout{3};

    StartupQueryBuilder(const Common::IHostProvider& hostProvider,
                        const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                        const Common::IUuidProvider& uuidProvider,
                        const IStartupClidProvider& startupClidProvider,
                        const Common::ILocaleProvider& localeProvider,
                        const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                        Geolocation::ILocationProvider& locationProvider);

    // Taken by value, so the coroutine keeps its own copy if it suspends after the caller's object
    // is gone.
    QCoro::Task<QString> GetQueryAsync(StartupParameters parameters) override;
    QCoro::Task<PostData> GetPostDataAsync() override;

    /// The URL at once.
    QString GetQuery() const;

private:
    const Common::IHostProvider& _hostProvider;
    const Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;
    const Common::IUuidProvider& _uuidProvider;
    const IStartupClidProvider& _startupClidProvider;
    const Common::ILocaleProvider& _localeProvider;
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    // The one source held without const, so calls that change its state are possible through it.
    Geolocation::ILocationProvider& _locationProvider;
};

} // namespace Tovrin::Search::Startup
