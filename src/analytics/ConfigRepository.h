#pragma once

#include <optional>

#include "analytics/DL/Config.h"
#include "analytics/IApiKeyProvider.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Interface/IStorage.h"
#include "analytics/Platform/IApplicationLifetimeEventSource.h"
#include "analytics/Platform/ILocationProvider.h"

namespace Tovrin::Tessavo {

/// The state record's one owner: loads "Tovrin.Tessavo.Config" once, hands out copies, and on
/// every changed copy that comes back passes the key and the two switches on and rewrites the
/// file. Used from the service's worker only; it takes no lock.
class ConfigRepository final : public Interface::IConfigRepository
{
public:
    static constexpr auto TovrinTessavoConfigFileName = "Tovrin.Tessavo.Config";

    ConfigRepository(Interface::IStorage<DL::Config>& storage, IApiKeyProvider& apiKeyProvider,
                     Platform::ILocationProvider& locationProvider,
                     Platform::IApplicationLifetimeEventSource& applicationLifetimeEventSource);

    QCoro::Task<DL::Config> GetConfigAsync() override;
    /// Does nothing when the record equals the current one (ServerTimeOffset aside).
    QCoro::Task<void> SetConfigAsync(DL::Config config) override;

    /// The stored record, or a new one. Stored values that could never be used (an address that
    /// is not http or https, a version that does not parse) are dropped, and the stored key and
    /// switches take effect at once.
    QCoro::Task<DL::Config> InitializeConfigAsync();

private:
    void Apply(const DL::Config& config);

    Interface::IStorage<DL::Config>& _storage;
    IApiKeyProvider& _apiKeyProvider;
    Platform::ILocationProvider& _locationProvider;
    Platform::IApplicationLifetimeEventSource& _applicationLifetimeEventSource;
    std::optional<DL::Config> _config;
};

} // namespace Tovrin::Tessavo
