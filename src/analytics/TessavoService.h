#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QThread>

#include "analytics/Command.h"
#include "analytics/ISessionController.h"
#include "analytics/IStartupController.h"
#include "analytics/ITessavoClient.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Interface/ITessavoService.h"
#include "analytics/Platform/IApplicationLifetimeEventSource.h"
#include "analytics/Platform/IDevicePropertiesProvider.h"
#include "analytics/Platform/ILocationProvider.h"
#include "platform/async/AsyncSemaphore.h"
#include "platform/async/Cancellation.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Tessavo {

namespace Common {
class ThreadInbox;
}

/// The heart of the SDK. Callers only append commands to the queue under a short lock. One
/// worker, on a thread of its own, turns them into events in sessions, keeps the start-up answer
/// fresh, reports and removes what was delivered. Everything that touches sessions, files or the
/// network runs on that thread; a one-slot semaphore keeps conversions, removals and emergency
/// saves apart, while posting runs outside it. Suspension, exit and crashes save at once and
/// wait for the save, 2 s at most. Construction does not wait: the worker reads the stored
/// options first, and options set before that read win over the stored ones.
///
/// The worker's thread starts at construction, or, when the program asks for it, only at
/// StartWorker (the program calls it once its window's first frame is out, so that the thread's
/// start does not compete with that frame). Until then commands queue; a call that must wait for
/// the worker (an emergency save, an option not yet read, the start-up identifiers) starts it.
class TessavoService final : public Interface::ITessavoService, public Interface::ICounterConfig
{
public:
    static constexpr std::chrono::milliseconds MinimalSessionTimeout = std::chrono::seconds(10);
    static constexpr std::chrono::milliseconds EmergencySaveLimit = std::chrono::seconds(2);

    /// When the worker's thread starts.
    enum class WorkerStart
    {
        AtConstruction,
        OnStartWorker, ///< at StartWorker or the first call that must wait for the worker
    };

    /// Queues a Restart and has the worker, which reads the stored options before anything
    /// else, start as `start` says; returns without waiting for either.
    TessavoService(ITessavoClient& tessavoClient, ISessionController& sessionController,
                   IStartupController& startupController, Interface::IConfigRepository& configRepository,
                   Platform::IApplicationLifetimeEventSource& applicationLifetimeEventSource,
                   Platform::IDevicePropertiesProvider& devicePropertiesProvider,
                   Platform::ILocationProvider& locationProvider, QString localFolder,
                   WorkerStart start = WorkerStart::AtConstruction);
    /// Ends the worker and its thread (the app keeps its service for the process).
    ~TessavoService() override;
    TessavoService(const TessavoService&) = delete;
    TessavoService& operator=(const TessavoService&) = delete;

    using Interface::ITessavoService::ReportEvent;
    void ReportEvent(Event event) override;
    void ReportEvent(EventType type, std::optional<QString> value, std::optional<QString> name) override;
    void ReportEvent(QString eventName, std::optional<QString> jsonInfoStr) override;
    void ReportEvent(QString eventName, const QVariantMap& jsonInfoDict) override;
    void ReportCrash(std::exception_ptr exception) override;
    void SendEventsBuffer() override;
    void Start() override;
    void Restart() override;
    void Stop() override;
    QCoro::Task<StartupIdentifiers> GetStartupIdentifiersAsync() override;

    std::optional<QString> ApiKey() const override;
    void SetApiKey(QString apiKey) override;
    std::chrono::milliseconds DispatchPeriod() const override;
    void SetDispatchPeriod(std::chrono::milliseconds period) override;
    std::chrono::milliseconds SessionTimeout() const override;
    void SetSessionTimeout(std::chrono::milliseconds timeout) override;
    std::uint32_t MaxReportsCount() const override;
    void SetMaxReportsCount(std::uint32_t count) override;
    bool TrackLocationEnabled() const override;
    void SetTrackLocationEnabled(bool enabled) override;
    std::optional<QUrl> CustomStartuptUrl() const override;
    void SetCustomStartuptUrl(std::optional<QUrl> url) override;
    std::optional<QVersionNumber> CustomAppVersion() const override;
    void SetCustomAppVersion(std::optional<QVersionNumber> version) override;
    bool ReportsEnabled() const override { return _reportsEnabled; }
    void SetReportsEnabled(bool enabled) override { _reportsEnabled = enabled; }
    bool ReportCrashesEnabled() const override;
    void SetReportCrashesEnabled(bool enabled) override;
    bool ServerInteractionEnabled() const override { return _serverInteractionEnabled; }
    void SetServerInteractionEnabled(bool enabled) override { _serverInteractionEnabled = enabled; }
    std::optional<DL::Config::Location> CustomLocation() const override;
    void SetCustomLocation(std::optional<DL::Config::Location> location) override;

    /// Stores what is queued now and waits for it, EmergencySaveLimit at most (not at all when
    /// called on the worker's own thread).
    void EmergencySave();
    /// Whether the worker still runs: a failure outside report posting ends it for good.
    bool IsWorkerRunning() const { return _workerRunning; }
    /// Starts the worker's thread unless it runs already. Any thread.
    void StartWorker() const;

private:
    /// The options, one bit each, that a caller has set (ahead of the stored ones).
    enum OptionBit : unsigned
    {
        ApiKeyBit = 1U << 0,
        DispatchPeriodBit = 1U << 1,
        SessionTimeoutBit = 1U << 2,
        MaxReportsCountBit = 1U << 3,
        TrackLocationBit = 1U << 4,
        CustomStartupUrlBit = 1U << 5,
        CustomAppVersionBit = 1U << 6,
        ReportCrashesBit = 1U << 7,
        CustomLocationBit = 1U << 8,
    };
    struct Options
    {
        std::optional<QString> apiKey;
        std::chrono::milliseconds dispatchPeriod{0};
        std::chrono::milliseconds sessionTimeout{0};
        std::uint32_t maxReportsCount = 0;
        bool trackLocationEnabled = false;
        std::optional<QUrl> customStartupUrl;
        std::optional<QVersionNumber> customAppVersion;
        bool reportCrashesEnabled = false;
        std::optional<DL::Config::Location> customLocation;
    };
    using Location = DTO::ReportMessage::Location;

    /// Reads one option. Before the stored options are read, an option that no caller has set
    /// waits for that read (except on the worker's thread, which reads them itself).
    template <typename Read> auto ReadOption(OptionBit bit, Read read) const;
    /// Sets one option and marks it as the caller's.
    template <typename Write> void WriteOption(OptionBit bit, Write write);
    /// Appends the commands of one call together.
    template <std::size_t N> void EnqueueCommands(std::array<Command, N> commands);
    void PingWorker();
    void ValidateConfig() const;
    void OnStop();
    void OnCrash(std::exception_ptr exception);
    static Command MakeCommand(CommandType type, std::optional<Event> event = std::nullopt);

    // On the worker's thread:
    QCoro::Task<void> ReadConfigAsync();
    QCoro::Task<void> WorkerAsync();
    QCoro::Task<void> SleepAsync(std::chrono::milliseconds wait);
    QCoro::Task<void> DoAsync(Async::CancellationToken token);
    QCoro::Task<void> EmergencySaveAsync();
    QCoro::Task<void> UpdateConfigAsync();
    QCoro::Task<void> UpdateStartupIdentifiersAsync();
    /// The worker's position for the next pass: the app's fixed one, else the provider's; none
    /// when the queue is empty.
    QCoro::Task<std::optional<Location>> GetLocationAsync(bool lastKnownOnly);

    // Command conversion, under the semaphore:
    QCoro::Task<bool> ConvertCommandsToEventsAsync(bool forceSave, std::optional<Location> location);
    QCoro::Task<void> PutEventsToSessionAsync(bool forceSave);
    QCoro::Task<std::vector<Event>> UpdateCurrentSessionAsync(bool forceNew);
    QCoro::Task<std::vector<Event>> GetCurrentIdentityEventAsync();
    QCoro::Task<void> SetConfigStateActiveAsync();
    QCoro::Task<void> SetConfigStateSuspendedAsync();

    ITessavoClient& _tessavoClient;
    ISessionController& _sessionController;
    IStartupController& _startupController;
    Interface::IConfigRepository& _configRepository;
    Platform::IApplicationLifetimeEventSource& _applicationLifetimeEventSource;
    Platform::IDevicePropertiesProvider& _devicePropertiesProvider;
    Platform::ILocationProvider& _locationProvider;
    QString _localFolder; ///< whose volume the identity event describes

    Async::CancellationSource _cancellationTokenSource;
    // Made by StartWorker, under _threadStarted; the destructor starts the worker too.
    std::unique_ptr<QThread> _thread;
    Common::ThreadInbox* _workerContext = nullptr; ///< lives on the worker's thread
    std::atomic<QThread*> _workerThread = nullptr; ///< which thread is the worker's, for any thread
    mutable std::once_flag _threadStarted;

    std::mutex _commandsLock;
    CommandQueue _commands;

    std::mutex _workerLock;
    bool _wakeRequested = false; ///< asked for since the worker's turn began; kept until it sleeps
    std::optional<Async::TaskCompletionSource<>> _wake;

    mutable std::mutex _optionsLock;
    Options _options;
    unsigned _optionsSet = 0;                 ///< OptionBits set by callers before the read
    std::atomic<bool> _configRead = false;    ///< the stored options are in force
    std::shared_future<void> _configReadDone; ///< ready once they are
    std::promise<void> _configReadPromise;
    std::atomic<bool> _started = false;
    std::atomic<bool> _reportsEnabled = true;
    std::atomic<bool> _serverInteractionEnabled = true;
    std::atomic<bool> _workerRunning = false;

    /// The errors last reported as crashes, so that the second channel of one crash is known.
    static constexpr std::size_t RememberedCrashes = 8;
    std::mutex _crashesLock;
    std::vector<std::exception_ptr> _reportedCrashes;

    std::mutex _identifiersLock;
    std::optional<StartupIdentifiers> _startupIdentifiers;
    std::vector<Async::TaskCompletionSource<StartupIdentifiers>> _identifierWaiters;

    // Worker-thread state.
    std::vector<Event> _events;
    /// Events made that the state file marks as made, so that they are never made again: the
    /// first start, and the day's identity event (its time). The marks are written only once
    /// the events are saved, or a stop between the two files would lose the events for good.
    bool _firstStartPending = false;
    std::optional<std::uint64_t> _identityPendingTime;
    QDateTime _lastReportTime;
    Async::AsyncSemaphore _workerSemaphore;
    std::optional<Async::TaskCompletionSource<>> _workerEnded;
    QObject _connections; ///< scope of the lifetime connections
};

} // namespace Tovrin::Tessavo
