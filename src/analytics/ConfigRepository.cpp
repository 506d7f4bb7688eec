#include "analytics/ConfigRepository.h"

#include "analytics/Common/Texts.h"

namespace Tovrin::Tessavo {

ConfigRepository::ConfigRepository(Interface::IStorage<DL::Config>& storage, IApiKeyProvider& apiKeyProvider,
                                   Platform::ILocationProvider& locationProvider,
                                   Platform::IApplicationLifetimeEventSource& applicationLifetimeEventSource)
    : _storage(storage)
    , _apiKeyProvider(apiKeyProvider)
    , _locationProvider(locationProvider)
    , _applicationLifetimeEventSource(applicationLifetimeEventSource)
{}

QCoro::Task<DL::Config> ConfigRepository::GetConfigAsync()
{
    if (!_config)
        _config = co_await InitializeConfigAsync();
    // A copy: co_return of an lvalue would move the cache out.
    co_return DL::Config(*_config);
}

QCoro::Task<void> ConfigRepository::SetConfigAsync(DL::Config config)
{
    if (_config && config.Equals(*_config))
        co_return;
    _config = config;
    Apply(config);
    co_await _storage.SaveAsync(QString::fromLatin1(TovrinTessavoConfigFileName), std::move(config));
}

QCoro::Task<DL::Config> ConfigRepository::InitializeConfigAsync()
{
    auto stored = co_await _storage.ReadAsync(QString::fromLatin1(TovrinTessavoConfigFileName));
    DL::Config config = stored.value_or(DL::Config{});
    if (config.ReportUrl && !Common::ParseWebAddress(config.ReportUrl))
        config.ReportUrl.reset();
    if (config.CustomStartupUrl && !Common::ParseWebAddress(config.CustomStartupUrl))
        config.CustomStartupUrl.reset();
    if (config.CustomAppVersion && !config.CustomAppVersion->isEmpty() &&
        !Common::ParseVersion(*config.CustomAppVersion))
        config.CustomAppVersion.reset();
    if (stored)
        Apply(config);
    co_return config;
}

void ConfigRepository::Apply(const DL::Config& config)
{
    _apiKeyProvider.SetApiKey(config.ApiKey);
    _locationProvider.SetEnabled(config.TrackLocationEnabled);
    _applicationLifetimeEventSource.SetReportsCrashesEnabled(config.ReportCrashesEnabled);
}

} // namespace Tovrin::Tessavo
