/*
 * Queues commands from callers' threads and lets one worker thread turn them into stored sessions
 * and post them to the server. The worker's loop writes the options to the configuration, converts
 * the commands, checks the start-up exchange, sends what is due and sleeps until the dispatch
 * period ends or a ping comes. Suspend, end and crash take a shorter path, in which the caller
 * waits a limited time for an emergency save on the worker thread. Mutexes guard the short
 * accesses to shared fields, while an asynchronous semaphore, the permit, keeps emergency saves
 * apart from the worker's conversion and removal of events.
 */
#include "analytics/TessavoService.h"

#include <algorithm>
#include <future>

#include <QJsonDocument>
#include <QJsonObject>

#include "analytics/ApiKeyValidator.h"
#include "analytics/Common/ExceptionText.h"
#include "analytics/Common/Texts.h"
#include "analytics/Common/ThreadInbox.h"
#include "analytics/Common/UnixTimestampConverter.h"
#include "analytics/DTO/Extensions.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "platform/async/Detach.h"

namespace Tovrin::Tessavo {
namespace {

using EventType = DTO::ReportMessage::Session::Event::EventType;

/// Runs the task to its end and then signals the promise, whatever the outcome.
QCoro::Task<void> RunAndSignal(QCoro::Task<void> task, std::shared_ptr<std::promise<void>> done)
{
    // Both arguments are taken by value and so live in the coroutine frame: a caller that stops
    // waiting at its time limit may return while the task still runs, and the promise stays valid
    // until it is set.
    try {
        co_await std::move(task);
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // The caller only waits; failures are the task's own business.
    }
    done->set_value();
}

} // namespace

// _lastReportTime starts so far back that the first pass counts as overdue. It is half the minimum
// because subtracting the minimum itself from the present would overflow 64 bits: with now at
// about 1.7e12 ms the difference is about 4.6e18, below the limit of about 9.2e18.
TessavoService::TessavoService(ITessavoClient& tessavoClient, ISessionController& sessionController,
                               IStartupController& startupController,
                               Interface::IConfigRepository& configRepository,
                               Platform::IApplicationLifetimeEventSource& applicationLifetimeEventSource,
                               Platform::IDevicePropertiesProvider& devicePropertiesProvider,
                               Platform::ILocationProvider& locationProvider, QString localFolder,
                               WorkerStart start)
    : _tessavoClient(tessavoClient)
    , _sessionController(sessionController)
    , _startupController(startupController)
    , _configRepository(configRepository)
    , _applicationLifetimeEventSource(applicationLifetimeEventSource)
    , _devicePropertiesProvider(devicePropertiesProvider)
    , _locationProvider(locationProvider)
    , _localFolder(std::move(localFolder))
    , _lastReportTime(QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC))
{
    using Source = Platform::IApplicationLifetimeEventSource;
    // Direct connections run the handler on the emitting thread before the signal returns, so the
    // emitter of Suspend or End is held until OnStop has saved or its time limit is over.
    QObject::connect(
        &_applicationLifetimeEventSource, &Source::Suspend, &_connections, [this] { OnStop(); },
        Qt::DirectConnection);
    QObject::connect(
        &_applicationLifetimeEventSource, &Source::End, &_connections, [this] { OnStop(); },
        Qt::DirectConnection);
    QObject::connect(
        &_applicationLifetimeEventSource, &Source::Resume, &_connections, [this] { Start(); },
        Qt::DirectConnection);
    QObject::connect(
        &_applicationLifetimeEventSource, &Source::UnhandledException, &_connections,
        [this](std::exception_ptr exception) { OnCrash(std::move(exception)); }, Qt::DirectConnection);

    _configReadDone = _configReadPromise.get_future().share();
    // The worker reads the stored options first (StartWorker); nothing here waits for it.
    _workerRunning = true;
    EnqueueCommands(std::array{MakeCommand(CommandType::Restart)});
    if (start == WorkerStart::AtConstruction)
        StartWorker();
}

TessavoService::~TessavoService()
{
    // Cancelled before the ping below, so that the worker, woken from its sleep, finds the token
    // cancelled and leaves its loop.
    _cancellationTokenSource.Cancel();
    // A worker that never ran still unwinds the same way, and the thread must run to be stopped.
    StartWorker();
    PingWorker();
    // Let the worker's coroutines unwind on their own thread before it stops.
    auto ended = std::make_shared<std::promise<void>>();
    auto endedFuture = ended->get_future();
    _workerContext->Post([this, ended] {
        if (!_workerEnded) {
            ended->set_value();
            return;
        }
        RunAndSignal(_workerEnded->Task(), ended);
    });
    // Bounded, so that an exchange that is slow to react to the cancellation cannot hold the
    // destructor here; after that the event loop is told to quit and the thread is joined.
    endedFuture.wait_for(std::chrono::seconds(5));
    _thread->quit();
    _thread->wait();
}

// Code that posts to _workerContext from another thread calls this first: call_once also waits for
// a start in progress elsewhere, so the inbox exists when it returns.
void TessavoService::StartWorker() const
{
    // The thread and its inbox are made here, not at construction: the program starts the worker
    // after its first frame, and the objects are part of the work that the frame should not wait
    // for. Starting the worker changes nothing a caller sees, hence const.
    std::call_once(_threadStarted, [self = const_cast<TessavoService*>(this)] {
        self->_thread = std::make_unique<QThread>();
        self->_thread->setObjectName(QStringLiteral("Tessavo worker"));
        self->_workerContext = new Common::ThreadInbox;
        self->_workerContext->moveToThread(self->_thread.get());
        QObject::connect(self->_thread.get(), &QThread::finished, self->_workerContext,
                         &QObject::deleteLater);
        // Posted before the thread runs, it is the thread's first task.
        self->_workerContext->Post([self] { Async::Detach(self->WorkerAsync()); });
        // Set before the thread runs, because ReadOption and EmergencySave compare it with the
        // current thread; worker code that failed to recognise itself would wait for work that
        // only it can do.
        self->_workerThread = self->_thread.get();
        self->_thread->start();
    });
}

// The time is taken as the command is made, so it keeps that moment even if the worker gets to it
// much later.
Command TessavoService::MakeCommand(CommandType type, std::optional<Event> event)
{
    return Command{Async::CurrentClock().UtcNow(), type, std::move(event)};
}

// ---- queue ----

template <std::size_t N> void TessavoService::EnqueueCommands(std::array<Command, N> commands)
{
    bool wake = false;
    {
        // One lock for the whole array keeps a batch such as Start and Identity together, with no
        // other thread's command in between. _optionsLock is taken inside _commandsLock, so no
        // code may take them in the opposite order.
        const std::lock_guard lock(_commandsLock);
        for (Command& command : commands)
            _commands.Append(std::move(command));
        // Before the stored options are read the count is 0, so every command wakes the worker.
        // Before Start the worker's cycle leaves the queue alone: a wake would only keep it
        // spinning beside the caller (Start wakes it itself).
        if (_started) {
            const std::lock_guard options(_optionsLock);
            // Strictly more: with a maximum of 7, the seventh waiting command lets the worker
            // sleep and the eighth wakes it.
            wake = _commands.Size() > _options.maxReportsCount;
        }
    }
    if (wake)
        PingWorker();
}

// _wake is set while the worker sleeps, _wakeRequested while a ping is unanswered. A ping to a
// running worker leaves the flag, which SleepAsync consumes instead of sleeping. A ping to a
// sleeping one takes _wake out, so a second ping before it resumes finds the flag without _wake
// and returns.
void TessavoService::PingWorker()
{
    std::optional<Async::TaskCompletionSource<>> wake;
    {
        const std::lock_guard lock(_workerLock);
        if (_wakeRequested && !_wake)
            return; // already pending: the worker sees it before it next sleeps
        _wakeRequested = true;
        wake = std::exchange(_wake, std::nullopt);
    }
    // Completed outside the lock, because the resumed worker takes _workerLock itself at the end
    // of SleepAsync.
    if (wake)
        wake->TrySetResult();
}

// Reads the key through ReadOption, so a caller that has not set one may first wait for the stored
// options.
void TessavoService::ValidateConfig() const
{
    if (!ApiKeyValidator::IsApiKeyValid(ApiKey()))
        throw InvalidOperationException("ApiKey not specified. Unable to send.");
}

// ---- operations ----

void TessavoService::ReportEvent(Event event)
{
    // Noted before the event is moved away. A crash triggers the save even when reporting is off,
    // which stores what was queued before.
    const bool crash = event.Type == EventType::EVENT_CRASH;
    if (_reportsEnabled)
        EnqueueCommands(std::array{MakeCommand(CommandType::ReportEvent, std::move(event))});
    if (crash)
        EmergencySave();
}

void TessavoService::ReportEvent(EventType type, std::optional<QString> value, std::optional<QString> name)
{
    Event event;
    event.Type = type;
    event.Name = std::move(name);
    event.Value = DTO::Extensions::ToEventValue(value, event.IsTruncated);
    ReportEvent(std::move(event));
}

void TessavoService::ReportEvent(QString eventName, std::optional<QString> jsonInfoStr)
{
    ReportEvent(EventType::EVENT_CLIENT, std::move(jsonInfoStr), std::move(eventName));
}

void TessavoService::ReportEvent(QString eventName, const QVariantMap& jsonInfoDict)
{
    const QByteArray json =
        QJsonDocument(QJsonObject::fromVariantMap(jsonInfoDict)).toJson(QJsonDocument::Compact);
    ReportEvent(EventType::EVENT_CLIENT, QString::fromUtf8(json), std::move(eventName));
}

void TessavoService::ReportCrash(std::exception_ptr exception)
{
    // Equality of exception_ptr means the same exception object, not the same text, so one
    // exception that arrives both by a direct call and by the UnhandledException signal is queued
    // once. The kept pointers hold their objects alive, so a new exception cannot take the address
    // of a remembered one. A null pointer skips this check and is reported each time.
    if (exception) {
        const std::lock_guard lock(_crashesLock);
        if (std::ranges::find(_reportedCrashes, exception) != _reportedCrashes.end())
            return; // queued and saved when it first came
        if (_reportedCrashes.size() == RememberedCrashes)
            _reportedCrashes.erase(_reportedCrashes.begin());
        _reportedCrashes.push_back(exception);
    }
    ReportEvent(EventType::EVENT_CRASH, Common::ExceptionText(exception), std::nullopt);
}

void TessavoService::SendEventsBuffer()
{
    ValidateConfig();
    EnqueueCommands(std::array{MakeCommand(CommandType::SendEvents)});
    PingWorker();
}

void TessavoService::Start()
{
    ValidateConfig();
    // Set before the commands are queued: the loop runs DoAsync only once it sees this flag, and
    // the ping below makes it look soon.
    _started = true;
    EnqueueCommands(std::array{MakeCommand(CommandType::Start), MakeCommand(CommandType::Identity)});
    PingWorker();
}

void TessavoService::Restart()
{
    ValidateConfig();
    EnqueueCommands(std::array{MakeCommand(CommandType::Restart), MakeCommand(CommandType::Identity)});
}

void TessavoService::Stop()
{
    OnStop();
}

void TessavoService::OnStop()
{
    Event alive;
    alive.Type = EventType::EVENT_ALIVE;
    EnqueueCommands(
        std::array{MakeCommand(CommandType::ReportEvent, std::move(alive)), MakeCommand(CommandType::Stop)});
    EmergencySave();
}

void TessavoService::OnCrash(std::exception_ptr exception)
{
    try {
        if (exception)
            ReportCrash(std::move(exception));
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // A crash report must never add a failure of its own.
    }
}

QCoro::Task<StartupIdentifiers> TessavoService::GetStartupIdentifiersAsync()
{
    std::optional<Async::TaskCompletionSource<StartupIdentifiers>> waiter;
    {
        // The check and the registration share one lock with UpdateStartupIdentifiersAsync, so a
        // caller either finds the identifiers or is in the list when they are handed out. There is
        // no time limit: the waiters are completed in a pass after a valid start-up exchange, so
        // without Start or a network the wait goes on.
        const std::lock_guard lock(_identifiersLock);
        if (_startupIdentifiers)
            co_return *_startupIdentifiers;
        waiter.emplace();
        _identifierWaiters.push_back(*waiter);
    }
    StartWorker();
    PingWorker();
    co_return co_await waiter->Task();
}

// ---- options ----

template <typename Read> auto TessavoService::ReadOption(OptionBit bit, Read read) const
{
    // Waits for the stored options only when the answer depends on them. After SetApiKey, ApiKey
    // returns the new key at once, while DispatchPeriod still waits if the configuration has not
    // been read. The worker never waits here, since it is the thread that completes
    // _configReadDone. The return type is deduced, so this definition has to stay above the
    // getters that use it.
    std::unique_lock lock(_optionsLock);
    if (!_configRead && !(_optionsSet & bit) && QThread::currentThread() != _workerThread) {
        // ReadConfigAsync needs this lock to fill the options, so waiting with it held would never
        // end.
        lock.unlock();
        StartWorker();
        _configReadDone.wait();
        lock.lock();
    }
    return read(_options);
}

template <typename Write> void TessavoService::WriteOption(OptionBit bit, Write write)
{
    const std::lock_guard lock(_optionsLock);
    write(_options);
    _optionsSet |= bit;
}

std::optional<QString> TessavoService::ApiKey() const
{
    return ReadOption(ApiKeyBit, [](const Options& options) { return options.apiKey; });
}

void TessavoService::SetApiKey(QString apiKey)
{
    if (!ApiKeyValidator::IsApiKeyValid(apiKey))
        throw ArgumentException("ApiKey should be a valid GUID string", "ApiKey");
    WriteOption(ApiKeyBit, [&](Options& options) { options.apiKey = std::move(apiKey); });
    PingWorker();
}

std::chrono::milliseconds TessavoService::DispatchPeriod() const
{
    return ReadOption(DispatchPeriodBit, [](const Options& options) { return options.dispatchPeriod; });
}

void TessavoService::SetDispatchPeriod(std::chrono::milliseconds period)
{
    WriteOption(DispatchPeriodBit, [&](Options& options) { options.dispatchPeriod = period; });
    PingWorker();
}

std::chrono::milliseconds TessavoService::SessionTimeout() const
{
    return ReadOption(SessionTimeoutBit, [](const Options& options) { return options.sessionTimeout; });
}

void TessavoService::SetSessionTimeout(std::chrono::milliseconds timeout)
{
    // A shorter timeout is raised to the minimum without an error, so SessionTimeout may return
    // more than was passed in.
    WriteOption(SessionTimeoutBit,
                [&](Options& options) { options.sessionTimeout = std::max(timeout, MinimalSessionTimeout); });
    PingWorker();
}

std::uint32_t TessavoService::MaxReportsCount() const
{
    return ReadOption(MaxReportsCountBit, [](const Options& options) { return options.maxReportsCount; });
}

void TessavoService::SetMaxReportsCount(std::uint32_t count)
{
    // 0 switches batching off: DoAsync then sends as soon as one event is pending, and after Start
    // each queued command wakes the worker.
    WriteOption(MaxReportsCountBit, [&](Options& options) { options.maxReportsCount = count; });
    PingWorker();
}

bool TessavoService::TrackLocationEnabled() const
{
    return ReadOption(TrackLocationBit, [](const Options& options) { return options.trackLocationEnabled; });
}

void TessavoService::SetTrackLocationEnabled(bool enabled)
{
    WriteOption(TrackLocationBit, [&](Options& options) { options.trackLocationEnabled = enabled; });
    PingWorker();
}

std::optional<QUrl> TessavoService::CustomStartuptUrl() const
{
    return ReadOption(CustomStartupUrlBit, [](const Options& options) { return options.customStartupUrl; });
}

void TessavoService::SetCustomStartuptUrl(std::optional<QUrl> url)
{
    // No ping here: getters see the value at once, and it reaches the configuration with the
    // worker's next turn or an emergency save.
    WriteOption(CustomStartupUrlBit, [&](Options& options) { options.customStartupUrl = std::move(url); });
}

std::optional<QVersionNumber> TessavoService::CustomAppVersion() const
{
    return ReadOption(CustomAppVersionBit, [](const Options& options) { return options.customAppVersion; });
}

void TessavoService::SetCustomAppVersion(std::optional<QVersionNumber> version)
{
    WriteOption(CustomAppVersionBit,
                [&](Options& options) { options.customAppVersion = std::move(version); });
}

bool TessavoService::ReportCrashesEnabled() const
{
    return ReadOption(ReportCrashesBit, [](const Options& options) { return options.reportCrashesEnabled; });
}

void TessavoService::SetReportCrashesEnabled(bool enabled)
{
    WriteOption(ReportCrashesBit, [&](Options& options) { options.reportCrashesEnabled = enabled; });
}

std::optional<DL::Config::Location> TessavoService::CustomLocation() const
{
    return ReadOption(CustomLocationBit, [](const Options& options) { return options.customLocation; });
}

void TessavoService::SetCustomLocation(std::optional<DL::Config::Location> location)
{
    WriteOption(CustomLocationBit, [&](Options& options) { options.customLocation = location; });
}

// ---- emergency save ----

void TessavoService::EmergencySave()
{
    // On the worker thread a blocking wait would hold up the very thread that has to do the save,
    // so here the save is only started.
    if (QThread::currentThread() == _workerThread) {
        Async::Detach(EmergencySaveAsync());
        return;
    }
    auto saved = std::make_shared<std::promise<void>>();
    auto savedFuture = saved->get_future();
    StartWorker();
    _workerContext->Post([this, saved] { RunAndSignal(EmergencySaveAsync(), saved); });
    // A real-time bound: this runs while the app suspends, ends or crashes.
    savedFuture.wait_for(EmergencySaveLimit);
}

QCoro::Task<void> TessavoService::EmergencySaveAsync()
{
    // Under the permit, which the worker holds while it reads the stored options.
    const auto lock = co_await _workerSemaphore.LockAsync();
    // Before activation nothing is stored: the first session must carry the key.
    if (!ApiKeyValidator::IsApiKeyValid(ApiKey()))
        co_return;
    // The options first: they pass the location switch on to the provider.
    co_await UpdateConfigAsync();
    // Only the last known position: waiting for a fresh one could use up the caller's time limit.
    const auto location = co_await GetLocationAsync(true);
    co_await ConvertCommandsToEventsAsync(true, location);
}

// ---- worker ----

QCoro::Task<void> TessavoService::ReadConfigAsync()
{
    DL::Config config;
    try {
        config = co_await _configRepository.GetConfigAsync();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // The defaults stand; the options must still come into force, or callers would wait.
    }
    {
        const std::lock_guard lock(_optionsLock);
        // What a caller set before this read stands: it came later than the stored value.
        const auto stored = [this](OptionBit bit) { return !(_optionsSet & bit); };
        if (stored(ApiKeyBit) && ApiKeyValidator::IsApiKeyValid(config.ApiKey))
            _options.apiKey = config.ApiKey;
        if (stored(DispatchPeriodBit))
            _options.dispatchPeriod = std::chrono::milliseconds(config.DispatchPeriodMilliseconds);
        if (stored(SessionTimeoutBit))
            _options.sessionTimeout = std::chrono::milliseconds(config.SessionInactivityTimeoutMilliseconds);
        if (stored(MaxReportsCountBit))
            _options.maxReportsCount = config.MaxReportsCount;
        if (stored(TrackLocationBit))
            _options.trackLocationEnabled = config.TrackLocationEnabled;
        // A stored value that cannot be read counts as absent rather than breaking every start.
        if (stored(CustomStartupUrlBit))
            _options.customStartupUrl = Common::ParseWebAddress(config.CustomStartupUrl);
        if (stored(CustomAppVersionBit))
            _options.customAppVersion =
                config.CustomAppVersion ? Common::ParseVersion(*config.CustomAppVersion) : std::nullopt;
        if (stored(ReportCrashesBit))
            _options.reportCrashesEnabled = config.ReportCrashesEnabled;
        if (stored(CustomLocationBit))
            _options.customLocation = config.CustomLocation;
        _configRead = true;
    }
    // Comes after _configRead is set and the lock released, so a woken reader finds the final
    // values. It may run only once per service, as a promise accepts a single value.
    _configReadPromise.set_value();
    PingWorker();
}

QCoro::Task<void> TessavoService::WorkerAsync()
{
    _workerEnded.emplace();
    const auto token = _cancellationTokenSource.Token();
    {
        // Taken at once (this is the thread's first task), so every emergency save comes after.
        const auto lock = co_await _workerSemaphore.LockAsync();
        co_await ReadConfigAsync();
    }
    try {
        while (!token.IsCancellationRequested()) {
            // A wake-up asked for before this turn (the options read, Start, new commands) is
            // answered by this turn; only one asked for while it runs brings the next one early.
            {
                const std::lock_guard lock(_workerLock);
                _wakeRequested = false;
            }
            // Read before the options are written, so that a Start seen here finds its key stored.
            const bool started = _started;
            // Runs before Start as well, so options set early are stored even while the queue is
            // left alone.
            co_await UpdateConfigAsync();
            if (started)
                co_await DoAsync(token);

            const auto period = DispatchPeriod();
            const auto elapsed =
                std::chrono::milliseconds(_lastReportTime.msecsTo(Async::CurrentClock().UtcNow()));
            // With a period of 90 s and the last report 30 s ago the worker sleeps 60 s. When the
            // report is overdue, for instance after a failed exchange, it sleeps a full period,
            // since the difference would be zero or negative and the loop would retry without a
            // pause.
            co_await SleepAsync(elapsed >= period ? period : period - elapsed);
        }
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // The worker ends for good; emergency saves still store what is queued.
    }
    _workerRunning = false;
    // Reached without cancellation only when a turn threw. The save stands after the handler
    // because co_await is not allowed inside a catch block.
    if (!token.IsCancellationRequested())
        co_await EmergencySaveAsync();
    _workerEnded->TrySetResult();
}

QCoro::Task<void> TessavoService::SleepAsync(std::chrono::milliseconds wait)
{
    Async::TaskCompletionSource<> woken;
    {
        // The flag is tested and _wake installed under one lock, so a ping either left the flag
        // before or finds _wake afterwards; none is lost in between.
        const std::lock_guard lock(_workerLock);
        if (std::exchange(_wakeRequested, false))
            co_return;
        _wake = woken;
    }
    const auto timer = Async::CurrentClock().Schedule(std::max(wait, std::chrono::milliseconds(0)),
                                                      [woken]() mutable { woken.TrySetResult(); });
    co_await woken.Task();
    // A ping that arrives between the timer and this lock may be cleared here, as the turn that
    // follows reads the queue and the options afresh.
    const std::lock_guard lock(_workerLock);
    _wake.reset();
    _wakeRequested = false;
}

QCoro::Task<void> TessavoService::DoAsync(Async::CancellationToken token)
{
    bool needToSend = false;
    // Asked for before the permit is taken, because finding a position may take long and an
    // emergency save would have to wait for it.
    const auto location = co_await GetLocationAsync(false);
    bool sendNow = false;
    {
        const auto lock = co_await _workerSemaphore.LockAsync(token);
        sendNow = co_await ConvertCommandsToEventsAsync(false, location);
    }
    if (_serverInteractionEnabled) {
        const auto period = DispatchPeriod();
        const auto elapsed =
            std::chrono::milliseconds(_lastReportTime.msecsTo(Async::CurrentClock().UtcNow()));
        // The start-up exchange may take its retries; it runs without the permit, so that an
        // emergency save never waits for the network.
        if (co_await _startupController.ValidateStartupAsync(token)) {
            const auto lock = co_await _workerSemaphore.LockAsync(token);
            co_await UpdateStartupIdentifiersAsync();
            std::size_t pending = 0;
            for (const auto& session : *co_await _sessionController.GetSessionsAsync())
                pending += session.Events.size();
            const auto maxReports = MaxReportsCount();
            // With a maximum of 7, a period of 90 s and the last report 20 s ago, 3 pending events
            // wait and 7 are sent. sendNow, returned by the conversion, overrides both limits, but
            // with nothing pending there is no send.
            needToSend =
                pending > 0 && (sendNow || maxReports == 0 || pending >= maxReports || elapsed > period);
        }
    }
    if (!needToSend || !_serverInteractionEnabled)
        co_return;

    // The pass posts copies, so that saves meanwhile may add to the stored sessions.
    std::vector<DTO::ReportMessage::Session> sessions;
    // Holds the number of the last event copied from each session. If a save adds event 13 while
    // events up to 12 are being posted, RemoveUpToAsync is told that this pass held no more than
    // 12.
    std::map<std::uint64_t, std::uint64_t> heldUpTo;
    for (const auto& session : *co_await _sessionController.GetSessionsAsync()) {
        if (session.Events.empty())
            continue;
        sessions.push_back(session);
        heldUpTo[session.Id] = session.Events.back().Number;
    }
    auto parameters = co_await _sessionController.GetSessionIDsToRequstParametersDictAsync();

    ReportResult result;
    try {
        result = co_await _tessavoClient.TryReportAsync(std::move(sessions), std::move(parameters), token);
    } catch (const OperationCanceledException&) {
        // Rethrown so that cancellation ends the worker's loop rather than this pass alone.
        throw;
    } catch (...) {
        co_return; // no network or a broken exchange ends this pass only
    }
    if (!result.AtLeastOneEventIsSentOrBroken)
        co_return;

    const auto lock = co_await _workerSemaphore.LockAsync(token);
    co_await _sessionController.RemoveUpToAsync(result.LastSentSessionId, result.LastSentEventNumber,
                                                std::move(heldUpTo));
    // Moved only when a report got at least one event out of the way; after a failed pass the old
    // time stays, so the period is not counted anew.
    _lastReportTime = Async::CurrentClock().UtcNow();
}

QCoro::Task<void> TessavoService::UpdateStartupIdentifiersAsync()
{
    {
        const std::lock_guard lock(_identifiersLock);
        if (_startupIdentifiers)
            co_return;
    }
    const auto properties = co_await _devicePropertiesProvider.GetDevicePropertiesAsync();
    // Without a device id or, below, a UUID the waiters stay registered and a later pass tries
    // again.
    if (Common::IsBlank(properties.DeviceId))
        co_return;
    const DL::Config config = co_await _configRepository.GetConfigAsync();
    if (!config.UUID || Common::IsBlank(config.UUID))
        co_return;
    std::vector<Async::TaskCompletionSource<StartupIdentifiers>> waiters;
    StartupIdentifiers identifiers(properties.DeviceId, *config.UUID);
    {
        const std::lock_guard lock(_identifiersLock);
        _startupIdentifiers = identifiers;
        waiters = std::exchange(_identifierWaiters, {});
    }
    // Completed without the lock, since a resumed caller may ask for the identifiers again, and
    // that takes the same mutex.
    for (auto& waiter : waiters)
        waiter.TrySetResult(identifiers);
}

QCoro::Task<void> TessavoService::UpdateConfigAsync()
{
    Options options;
    {
        const std::lock_guard lock(_optionsLock);
        options = _options;
    }
    // Read first and then overwritten field by field, so entries that are not options, such as the
    // UUID, are carried over into the write.
    DL::Config config = co_await _configRepository.GetConfigAsync();
    config.ApiKey = options.apiKey;
    // A negative period is stored as 0; casting -5 directly to unsigned would give about 1.8e19
    // ms.
    config.DispatchPeriodMilliseconds =
        static_cast<std::uint64_t>(std::max<std::int64_t>(options.dispatchPeriod.count(), 0));
    config.SessionInactivityTimeoutMilliseconds =
        static_cast<std::uint64_t>(std::max<std::int64_t>(options.sessionTimeout.count(), 0));
    config.MaxReportsCount = options.maxReportsCount;
    config.TrackLocationEnabled = options.trackLocationEnabled;
    config.CustomStartupUrl =
        options.customStartupUrl ? std::optional(options.customStartupUrl->toString()) : std::nullopt;
    config.CustomAppVersion =
        options.customAppVersion ? std::optional(options.customAppVersion->toString()) : std::nullopt;
    config.ReportCrashesEnabled = options.reportCrashesEnabled;
    config.CustomLocation = options.customLocation;
    co_await _configRepository.SetConfigAsync(std::move(config));
}

QCoro::Task<std::optional<TessavoService::Location>> TessavoService::GetLocationAsync(bool lastKnownOnly)
{
    {
        // With no commands waiting there is nothing to attach a position to, so the provider is
        // not asked.
        const std::lock_guard lock(_commandsLock);
        if (_commands.Empty())
            co_return std::nullopt;
    }
    // A custom location wins even when tracking is switched off.
    if (const auto custom = CustomLocation()) {
        Location location;
        location.Lat = custom->Lat;
        location.Lon = custom->Lon;
        co_return location;
    }
    if (!TrackLocationEnabled())
        co_return std::nullopt;
    if (lastKnownOnly)
        co_return _locationProvider.LastKnownLocation();
    co_return co_await _locationProvider.GetLocationAsync();
}

} // namespace Tovrin::Tessavo
