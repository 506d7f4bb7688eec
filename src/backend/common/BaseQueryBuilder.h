#pragma once

#include <optional>

#include "backend/common/IHostProvider.h"
#include "backend/common/ILocaleProvider.h"
#include "backend/common/IUuidProvider.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/Geolocation/ILocationProvider.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/QueryParameters.h"

namespace Tovrin::Search::Common {

/// The base of the suggest, results and home-page request builders: the query keys that every
/// one of them carries first, read from the providers at each call, and the position keys that
/// they add after their own. Stateless; the providers are read on the calling thread.
class BaseQueryBuilder
{
public:
    BaseQueryBuilder(const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider,
                     const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                     const IHostProvider& hostProvider, const ILocaleProvider& localeProvider,
                     Geolocation::ILocationProvider& locationProvider, const IUuidProvider& uuidProvider);

    /// app_version, app_platform, app_id, pid, pid2, scalefactor.
    Http::QueryParameters GetAppAndDeviceParameters() const;
    /// Those, then uuid (when one is stored) and lang.
    Http::QueryParameters GetParameters() const;

    /// lat, lon and location_accuracy with six decimals; nothing without a position.
    static void SetPosition(Http::QueryParameters& queryDictionary,
                            const std::optional<Platform::Geoposition>& position);
    /// Invariant, with "," between groups of three digits and exactly six decimals: 1,500.000000.
    static QString NormalizeTo6Decimals(double value);
    /// The major part, then the minor part with at least two digits: 2.5 gives 205.
    static QString FormatVersion(const Tovrin::App::PackageVersion& version);

protected:
    const IHostProvider& HostProvider() const { return _hostProvider; }
    Geolocation::ILocationProvider& LocationProvider() const { return _locationProvider; }

private:
    const Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    const IHostProvider& _hostProvider;
    const ILocaleProvider& _localeProvider;
    Geolocation::ILocationProvider& _locationProvider;
    const IUuidProvider& _uuidProvider;
};

} // namespace Tovrin::Search::Common
