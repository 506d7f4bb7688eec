#include "analytics/StartupController.h"

#include "analytics/ApiKeyValidator.h"
#include "analytics/Common/Texts.h"
#include "analytics/Common/UnixTimestampConverter.h"

namespace Tovrin::Tessavo {
namespace {

bool IsKnown(const DL::Config& config)
{
    return !Common::IsBlank(config.UUID) && Common::ParseWebAddress(config.ReportUrl).has_value();
}

} // namespace

StartupController::StartupController(ITessavoClient& tessavoClient,
                                     Interface::IConfigRepository& configRepository)
    : _tessavoClient(tessavoClient)
    , _configRepository(configRepository)
{}

QCoro::Task<bool> StartupController::ValidateStartupAsync(Async::CancellationToken token)
{
    DL::Config config = co_await _configRepository.GetConfigAsync();
    if (!ApiKeyValidator::IsApiKeyValid(config.ApiKey))
        co_return false;

    const bool isUUIDEmpty = Common::IsBlank(config.UUID);
    const bool reportUrlMissing = !Common::ParseWebAddress(config.ReportUrl).has_value();
    const std::uint64_t now = Common::UnixTimestampConverter::Now();
    const bool outdated = config.LastStartupTime > now ||
                          std::chrono::seconds(now - config.LastStartupTime) > StartupGetInterval;
    if (!isUUIDEmpty && !reportUrlMissing && !outdated)
        co_return true;

    const auto result = co_await _tessavoClient.StartupAsync(token);
    if (!result)
        co_return IsKnown(config);

    // The record as it stands now: an emergency save may have changed it during the exchange.
    config = co_await _configRepository.GetConfigAsync();
    if (Common::IsBlank(config.UUID))
        config.UUID = result->UUID;
    // The server's clock minus ours; without a date from the server there is no offset.
    config.ServerTimeOffset =
        result->ServerDateTime && result->ServerDateTime->isValid()
            ? static_cast<std::int64_t>(Common::UnixTimestampConverter::ToUnixTime(*result->ServerDateTime)) -
                  static_cast<std::int64_t>(Common::UnixTimestampConverter::Now())
            : 0;
    config.LastStartupTime = Common::UnixTimestampConverter::Now();
    config.ReportUrl = Common::ParseWebAddress(result->ReportUrl) ? result->ReportUrl : std::nullopt;
    config.CheckUpdatesUrl = result->CheckUpdatesUrl;
    const bool known = IsKnown(config);
    co_await _configRepository.SetConfigAsync(std::move(config));
    co_return known;
}

} // namespace Tovrin::Tessavo
