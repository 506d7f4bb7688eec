#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <QObject>

#include "backend/common/IStartupManager.h"
#include "backend/common/IUuidProvider.h"
#include "backend/logs/ILogsService.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/ICommunicator.h"
#include "base/Storage/IRepository.h"
#include "platform/async/AsyncSemaphore.h"

namespace Tovrin::Search::Logs {

/// The log of search events. Pending events live in memory under one lock; the stored log is
/// loaded once (its newest 500 events) and rewritten by each flush. Loading, flushing and each
/// upload slice hold a one-slot semaphore, so a flush never runs while a slice is on its way and
/// two uploads never interleave; reporting does not wait for a slice. A slice that the backend
/// accepts leaves the log; one that fails goes back behind the pending events, so no event is
/// lost to a failed upload. Use it from one thread.
class LogsService final : public QObject, public ILogsService
{
public:
    /// Stored events kept when the log is loaded: the newest ones.
    static constexpr std::size_t MaxEventsCount = 500;
    /// Events in one upload slice.
    static constexpr std::size_t MaxSliceSize = 100;
    /// The application name that every event carries.
    static constexpr auto ApplicationName = u"tovrin.search.wp";

    LogsService(Storage::IAsyncRepository<LogsModel>& repository,
                Http::ICommunicator<LogsData, LogsResponse>& communicator,
                Common::IStartupManager& startupManager, const Common::IUuidProvider& uuidProvider,
                const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                const Tovrin::App::IApplicationInfoProvider& applicationInfoProvider);

    QCoro::Task<> SendLogsAsync() override;
    QCoro::Task<> FlushAsync() override;
    void ReportEvent(std::shared_ptr<Event> evnt) override;

private:
    using Events = std::vector<std::shared_ptr<Event>>;

    QCoro::Task<> ReportEventAsync(std::shared_ptr<Event> evnt);
    QCoro::Task<> InitializeAsync();
    /// Takes, sends and commits or reverts one slice; false when nothing more is to be sent.
    QCoro::Task<bool> SendSliceAsync();
    void Prepare(Event& evnt);

    Events GetSlice();
    void CommitSlice();
    void RevertSlice();

    Storage::IAsyncRepository<LogsModel>& _repository;
    Http::ICommunicator<LogsData, LogsResponse>& _communicator;
    Common::IStartupManager& _startupManager;
    const Common::IUuidProvider& _uuidProvider;
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
    const Tovrin::App::IApplicationInfoProvider& _applicationInfoProvider;

    Events _events;        ///< pending, in arrival order with reverted slices at the end
    Events _sendingEvents; ///< the slice on its way
    mutable std::mutex _eventsSync;
    Async::AsyncSemaphore _semaphore;
    std::shared_ptr<LogsModel> _model;
    std::atomic<bool> _isInitialized = false;
    std::atomic<bool> _initializing = false;
    std::atomic<std::int64_t> _sequenceNumber = 0; ///< in memory only: each process numbers from 1
    std::atomic<std::int64_t> _lastTimestamp = 0;
};

} // namespace Tovrin::Search::Logs
