#include "backend/logs/LogsService.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "base/Common/Logger.h"
#include "base/Patterns/StateServiceExtensions.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::Logs {

namespace {

/// The local offset from UTC as "+02:00" or "-05:30".
QString OffsetText(const QDateTime& utc)
{
    const int offset = utc.toLocalTime().offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

LogsService::LogsService(Storage::IAsyncRepository<LogsModel>& repository,
                         Http::ICommunicator<LogsData, LogsResponse>& communicator,
                         Common::IStartupManager& startupManager, const Common::IUuidProvider& uuidProvider,
                         const Hardware::IDeviceInfoProvider& deviceInfoProvider,
                         const App::IApplicationInfoProvider& applicationInfoProvider)
    : _repository(repository)
    , _communicator(communicator)
    , _startupManager(startupManager)
    , _uuidProvider(uuidProvider)
    , _deviceInfoProvider(deviceInfoProvider)
    , _applicationInfoProvider(applicationInfoProvider)
{}

void LogsService::ReportEvent(std::shared_ptr<Event> evnt)
{
    Async::Detach(ReportEventAsync(std::move(evnt)));
}

QCoro::Task<> LogsService::ReportEventAsync(std::shared_ptr<Event> evnt)
{
    const Async::OwnerGuard alive(this);
    std::exception_ptr error;
    try {
        if (!evnt)
            throw ArgumentNullException("evnt");
        co_await alive(InitializeAsync());
        Prepare(*evnt);
        const std::lock_guard lock(_eventsSync);
        _events.push_back(std::move(evnt));
    } catch (const OperationCanceledException&) { // NOLINT(bugprone-empty-catch)
        // The log is gone: nothing to report to.
    } catch (...) {
        error = std::current_exception();
    }
    // A bad event must not take the app down: it is reported and dropped.
    if (error)
        Tovrin::Common::Logger::SendError(QStringLiteral("A search event was dropped"), error);
}

QCoro::Task<> LogsService::InitializeAsync()
{
    if (_isInitialized)
        co_return;
    const Async::OwnerGuard alive(this);
    _initializing = true;
    const auto slot = co_await alive(_semaphore.LockAsync());
    if (_isInitialized)
        co_return;

    _model = co_await alive(_repository.GetModelAsync());
    {
        const std::lock_guard lock(_eventsSync);
        const auto& stored = _model->Events;
        const auto first =
            stored.size() > MaxEventsCount ? stored.end() - std::ptrdiff_t(MaxEventsCount) : stored.begin();
        std::copy_if(first, stored.end(), std::back_inserter(_events),
                     [](const std::shared_ptr<Event>& evnt) { return evnt != nullptr; });
    }
    _isInitialized = true;
}

void LogsService::Prepare(Event& evnt)
{
    evnt.SequenceNumber = ++_sequenceNumber;

    const QDateTime now = Async::CurrentClock().UtcNow();
    std::int64_t timestamp = now.toMSecsSinceEpoch();
    if (const std::int64_t last = _lastTimestamp; timestamp <= last)
        timestamp = last + 1;
    _lastTimestamp = timestamp;
    evnt.TimeContext = {timestamp, OffsetText(now)};

    const App::PackageVersion version = _applicationInfoProvider.Version();
    QString pid = _deviceInfoProvider.DeviceId();
    // The backend refuses a whole slice over a null pid: a device without one sends "".
    if (pid.isNull())
        pid = QStringLiteral("");
    evnt.Source = {{QString::fromUtf16(ApplicationName),
                    {version.Major, version.Minor, version.Revision, version.Build}},
                   {std::move(pid), _uuidProvider.Uuid().value_or(QString())}};
}

QCoro::Task<> LogsService::FlushAsync()
{
    // A flush behind a loading log waits for it, and for the events queued behind the loading.
    if (!_isInitialized && !_initializing)
        co_return;
    const Async::OwnerGuard alive(this);
    const auto slot = co_await alive(_semaphore.LockAsync());
    if (!_isInitialized)
        co_return;
    {
        const std::lock_guard lock(_eventsSync);
        _model->Events = _sendingEvents;
        _model->Events.insert(_model->Events.end(), _events.begin(), _events.end());
    }
    _repository.SetModel(_model);
    co_await alive(_repository.SaveAsync());
}

QCoro::Task<> LogsService::SendLogsAsync()
{
    const Async::OwnerGuard alive(this);
    co_await alive(InitializeAsync());
    co_await alive(Patterns::StateServiceExtensions::WaitForReadyStateAsync(_startupManager, alive.Token()));
    while (co_await alive(SendSliceAsync()))
        co_await alive(FlushAsync());
}

QCoro::Task<bool> LogsService::SendSliceAsync()
{
    const Async::OwnerGuard alive(this);
    const auto slot = co_await alive(_semaphore.LockAsync());
    bool sent = false;
    try {
        LogsData data{GetSlice()};
        if (data.Events.empty())
            co_return false;
        co_await alive(_communicator.RequestAsync(std::move(data), alive.Token()));
        sent = true;
    } catch (...) {
        if (!alive.IsAlive())
            throw;
    }
    // A failed slice waits for the next upload; the failure itself is not reported.
    if (!sent) {
        RevertSlice();
        co_return false;
    }
    CommitSlice();
    co_return true;
}

LogsService::Events LogsService::GetSlice()
{
    const std::lock_guard lock(_eventsSync);
    const auto end = _events.begin() + std::ptrdiff_t(std::min(_events.size(), MaxSliceSize));
    Events slice(_events.begin(), end);
    _events.erase(_events.begin(), end);
    _sendingEvents.insert(_sendingEvents.end(), slice.begin(), slice.end());
    return slice;
}

void LogsService::CommitSlice()
{
    const std::lock_guard lock(_eventsSync);
    _sendingEvents.clear();
}

void LogsService::RevertSlice()
{
    const std::lock_guard lock(_eventsSync);
    _events.insert(_events.end(), _sendingEvents.begin(), _sendingEvents.end());
    _sendingEvents.clear();
}

} // namespace Tovrin::Search::Logs
