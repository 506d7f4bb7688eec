#include "app/InitializationManager.h"

#include "base/Common/DateTimeUtils.h"
#include "base/Common/Logger.h"
#include "platform/async/Clock.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::App {

using Tovrin::Common::DateTimeUtils;
using Tovrin::Common::Logger;

namespace {

/// Runs a step that must not end the caller: its failure is reported to the logger.
template <class Step> void Guarded(Step&& step)
{
    try {
        step();
    } catch (...) {
        Logger::SendError(std::current_exception());
    }
}

} // namespace

InitializationManager::InitializationManager(
    Tovrin::App::IApplicationSettings& applicationSettings,
    Logs::IDeviceInfoEventService& deviceInfoEventService, Logs::IGeoEventService& geoEventService,
    Logs::ILogsService& logsService,
    Storage::IRepository<Models::MainViewTombstoningModel>& mainViewRepository,
    Common::IStartupManager& startupManager, std::shared_ptr<ITileManager> tileManager,
    std::shared_ptr<IUpdateManager> updateManager, ITombstonedPage& mainViewModel,
    ViewModels::IKavloViewModel& kavloViewModel, QObject* parent)
    : QObject(parent)
    , _applicationSettings(applicationSettings)
    , _deviceInfoEventService(deviceInfoEventService)
    , _geoEventService(geoEventService)
    , _logsService(logsService)
    , _mainViewRepository(mainViewRepository)
    , _startupManager(startupManager)
    , _tileManager(std::move(tileManager))
    , _updateManager(std::move(updateManager))
    , _mainViewModel(mainViewModel)
    , _kavloViewModel(kavloViewModel)
{}

std::optional<QDateTime> InitializationManager::SuspensionTime() const
{
    auto time = _applicationSettings.TryGetValue<QDateTime>(QString::fromLatin1(SuspensionTimeKey));
    if (!time || !time->isValid())
        return std::nullopt;
    return time;
}

void InitializationManager::SetSuspensionTime(const std::optional<QDateTime>& time)
{
    const QString key = QString::fromLatin1(SuspensionTimeKey);
    if (time)
        _applicationSettings.SetValue(key, *time);
    else
        _applicationSettings.Remove(key);
}

void InitializationManager::OnLaunching()
{
    Async::Detach(LaunchAsync());
}

QCoro::Task<> InitializationManager::LaunchAsync()
{
    const Async::OwnerGuard alive(this);
    // A failed upgrade or tile must not keep the app from starting.
    if (_updateManager) {
        try {
            co_await alive(_updateManager->RunAsync());
        } catch (const OperationCanceledException&) {
            throw;
        } catch (...) {
            Logger::SendError(std::current_exception());
        }
    }
    if (_tileManager)
        Guarded([this] { _tileManager->UpdatePrimaryTile(); });
    Async::Detach(LaunchPathAsync(false));
}

void InitializationManager::OnRestoring()
{
    Guarded([this] {
        const auto suspended = SuspensionTime();
        const bool restore = suspended && !DateTimeUtils::IsOutdated(*suspended, ShortSpan);
        Async::Detach(LaunchPathAsync(restore));
    });
}

QCoro::Task<> InitializationManager::LaunchPathAsync(bool restore)
{
    const Async::OwnerGuard alive(this);
    SetSuspensionTime(std::nullopt);
    if (restore)
        _mainViewModel.Restore();
    else
        _mainViewRepository.SetModel(std::make_shared<Models::MainViewTombstoningModel>());
    co_await alive(_startupManager.InitializeAsync());
    co_await alive(SendLogsAsync());
}

QCoro::Task<> InitializationManager::SendLogsAsync()
{
    _deviceInfoEventService.Report();
    _geoEventService.Report();
    co_await _logsService.SendLogsAsync();
}

void InitializationManager::OnRelaunching()
{
    Guarded([this] { ResetIfOutdated(ShortSpan); });
}

void InitializationManager::OnResuming()
{
    Async::Detach(ResumeAsync());
}

QCoro::Task<> InitializationManager::ResumeAsync()
{
    const Async::OwnerGuard alive(this);
    try {
        ResetIfOutdated(LongSpan);
        co_await alive(_startupManager.ReinitializeAsync());
        co_await alive(_kavloViewModel.UpdateIfOutdatedAsync());
        co_await alive(SendLogsAsync());
    } catch (const OperationCanceledException&) {
        if (alive.IsAlive())
            Logger::SendError(std::current_exception());
    } catch (...) {
        Logger::SendError(std::current_exception());
    }
}

void InitializationManager::ResetIfOutdated(std::chrono::milliseconds span)
{
    const auto suspended = SuspensionTime();
    if (suspended && DateTimeUtils::IsOutdated(*suspended, span))
        _mainViewModel.Reset();
    SetSuspensionTime(std::nullopt);
}

void InitializationManager::OnSuspending(Platform::SuspendingOperation& operation)
{
    SetSuspensionTime(Async::CurrentClock().UtcNow());
    Async::Detach(SuspendAsync(operation.GetDeferral()));
}

QCoro::Task<> InitializationManager::SuspendAsync(Platform::SuspendingDeferral deferral)
{
    const Async::OwnerGuard alive(this);
    try {
        _mainViewRepository.SaveModel();
        co_await alive(_logsService.FlushAsync());
    } catch (...) {
        if (alive.IsAlive())
            Logger::SendError(std::current_exception());
    }
    deferral.Complete();
}

} // namespace Tovrin::Search::App
