/*
 * Drives the analytics service end to end over real files in a temporary folder and checks two
 * outputs: the session batches handed to a recording client and the sessions and state files on
 * disk. The fixture wires storage, repositories, session controller and service together, and a
 * test then acts through the service's own calls or the lifetime signals. Work happens on a
 * worker, so most checks poll with WaitUntil, while those placed straight after Stop or a
 * suspension show that the call itself waited. Forwarding wrappers around storage, sessions and
 * state let a test cut off the disk, see when events were converted, or hold back the first state
 * read.
 */
#include "analytics/TessavoService.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

#include <QTemporaryDir>

#include "analytics/ConfigRepository.h"
#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/SessionController.h"
#include "analytics/SessionRepository.h"
#include "analytics/SessionsRequestParametersController.h"
#include "analytics/V100QueryBuilder.h"
#include "fakes/AnalyticsFakes.h"
#include "platform/HttpClient.h"
#include "platform/async/Clock.h"
#include "platform/async/TaskCompletionSource.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using EventType = DTO::ReportMessage::Session::Event::EventType;
using Sessions = std::vector<DTO::ReportMessage::Session>;
using Tovrin::Testing::WaitUntil;

// A key in the form SetApiKey accepts; a text such as "not-a-key" is refused with an
// ArgumentException.
constexpr auto Key = "0f8fad5b-d9cb-469f-a165-70867728950e";

/// A report client that records what it is given and answers as told.
struct RecordingClient final : ITessavoClient
{
    QCoro::Task<std::optional<StartupResult>> StartupAsync(Async::CancellationToken) override
    {
        co_return std::nullopt;
    }
    // The batch is recorded before the outcome is decided, so a failed post counts in PostCount
    // too. A success acknowledges everything up to the last event of the last session, which
    // requires a non-empty batch whose last session holds at least one event.
    QCoro::Task<ReportResult> TryReportAsync(Sessions sessions, DTO::SessionIdMap,
                                             Async::CancellationToken) override
    {
        bool fail = false;
        {
            const std::lock_guard lock(mutex);
            posts.push_back(sessions);
            // The comparison short-circuits the decrement, so the counter stops at zero. With
            // failuresLeft at 1, the first post yields true and leaves 0; the second yields false
            // and leaves 0.
            fail = failuresLeft > 0 && failuresLeft--;
        }
        // Thrown inside a coroutine, the exception is kept in the task and comes out where the
        // caller awaits it, as a failed request would.
        if (fail)
            throw Tovrin::Platform::HttpException(0, "no network");
        const auto& last = sessions.back();
        co_return ReportResult{true, last.Id, last.Events.back().Number};
    }
    std::size_t PostCount()
    {
        const std::lock_guard lock(mutex);
        return posts.size();
    }
    // Returns a copy made under the lock, because the worker may append to the list while the test
    // is still looking at the batch.
    Sessions Post(std::size_t i)
    {
        const std::lock_guard lock(mutex);
        return posts.at(i);
    }
    std::mutex mutex;
    std::vector<Sessions> posts;
    // Tests set this before Start, since TryReportAsync reads and lowers it from then on.
    int failuresLeft = 0;
};

/// A position source that counts every request, kept fix or fresh one.
struct CountingLocation final : Platform::ILocationProvider
{
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() override
    {
        // Counted before the enabled check, so a request made while the source is off still shows
        // up. A count of 0 therefore proves that nobody asked, not merely that nobody got an
        // answer.
        ++requests;
        co_return enabled ? location : std::nullopt;
    }
    std::optional<DTO::ReportMessage::Location> LastKnownLocation() const override
    {
        ++requests;
        return enabled ? location : std::nullopt;
    }
    std::atomic<bool> enabled = true;
    std::optional<DTO::ReportMessage::Location> location =
        DTO::ReportMessage::Location{48.2, 16.4, 0, 0, 0, 0, 0};
    // Mutable because LastKnownLocation is const yet must count, and atomic because requests may
    // come from the worker while the test reads the number.
    mutable std::atomic<int> requests = 0;
};

// Passes the startup check at once, so that tests reach recording and reporting without depending
// on the client's StartupAsync, which yields no result.
struct AlwaysStarted final : IStartupController
{
    QCoro::Task<bool> ValidateStartupAsync(Async::CancellationToken) override { co_return true; }
};

/// A file as a kill leaves it: once the disk is stopped, no save or delete reaches it.
template <typename T> struct StoppableStorage final : Interface::IStorage<T>
{
    StoppableStorage(Interface::IStorage<T>& inner, std::atomic<bool>& stopped)
        : inner(inner)
        , stopped(stopped)
    {}
    // Saves are let through up to and including the one that stopAfter picks; later ones are
    // dropped silently, so the caller goes on as if they had succeeded.
    QCoro::Task<void> SaveAsync(QString resourceLocation, T value) override
    {
        if (stopped)
            co_return;
        // Evaluated before the value is moved into the inner save, because the predicate needs the
        // contents intact. An unset stopAfter gives false, so the disk then never stops by itself.
        const bool last = stopAfter && stopAfter(value);
        co_await inner.SaveAsync(std::move(resourceLocation), std::move(value));
        // Set only once the inner save has completed. A test that sees the flag may thus rely on
        // the triggering value being in the file.
        if (last)
            stopped = true;
    }
    // Reads still work after the stop, since it is only changes that must no longer reach the
    // file.
    QCoro::Task<std::optional<T>> ReadAsync(QString resourceLocation) override
    {
        return inner.ReadAsync(std::move(resourceLocation));
    }
    QCoro::Task<void> DeleteAsync(QString resourceLocation) override
    {
        if (!stopped)
            co_await inner.DeleteAsync(std::move(resourceLocation));
    }

    Interface::IStorage<T>& inner;
    // A reference to one flag shared by the state and sessions storages: when a state save
    // triggers the stop, the sessions file freezes as well.
    std::atomic<bool>& stopped;
    /// The save after which the disk stops; set before the service starts.
    std::function<bool(const T&)> stopAfter;
};

/// The service over real files in a fresh folder; only the network side is replaced.
class TessavoServiceTest : public testing::Test
{
protected:
    // Reads through a storage object of its own, so the result is what is on disk and not what the
    // session controller holds in memory. A read that finds nothing counts as an empty list.
    Sessions StoredSessions()
    {
        Platform::LocalFolderStorage<Sessions> reader(sessionsSerializer, folder.path());
        return reader.Read(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName))
            .value_or(Sessions{});
    }
    // Flattens the sessions into one list, in stored order, so that a test can compare event order
    // across session borders.
    static std::vector<EventType> Types(const Sessions& sessions)
    {
        std::vector<EventType> types;
        for (const auto& session : sessions)
            for (const auto& event : session.Events)
                types.push_back(event.Type);
        return types;
    }
    // The service is built on first use, which leaves a test time to store a state, set stopAfter
    // or plan failures beforehand. Tests that need other collaborators assign the service member
    // themselves and must do so before calling this.
    TessavoService& Service()
    {
        if (!service)
            service = std::make_unique<TessavoService>(client, sessionController, startup, configRepository,
                                                       lifetime, facts, location, folder.path());
        return *service;
    }

    QTemporaryDir folder;
    DL::ConfigProtoSerializer configSerializer;
    DTO::SessionsProtoSerializer sessionsSerializer;
    DTO::UlongToStringDictSerializer mapSerializer;
    // The unwrapped storages ignore the disk stop. Tests use this one to prepare the state file
    // and to inspect it afterwards.
    Platform::LocalFolderStorage<DL::Config> configStorage{configSerializer, folder.path()};
    Platform::LocalFolderStorage<Sessions> sessionsStorage{sessionsSerializer, folder.path()};
    Platform::LocalFolderStorage<DTO::SessionIdMap> mapStorage{mapSerializer, folder.path()};
    // Declared ahead of the two wrappers, which keep a reference to it. The storage of the session
    // id map is not wrapped, so the stop does not apply to it.
    std::atomic<bool> diskStopped = false;
    StoppableStorage<DL::Config> stoppableConfig{configStorage, diskStopped};
    StoppableStorage<Sessions> stoppableSessions{sessionsStorage, diskStopped};
    Testing::FakeApiKeyProvider apiKeys;
    CountingLocation location;
    Testing::FakeLifetime lifetime;
    Testing::FakeFacts facts;
    ConfigRepository configRepository{stoppableConfig, apiKeys, location, lifetime};
    V100QueryBuilder queryBuilder{facts, configRepository, facts, apiKeys, facts, facts};
    SessionsRequestParametersController parameters{mapStorage, queryBuilder};
    struct NoNetwork final : INetworkInfoProvider
    {
        std::optional<NetworkInfo> GetNetworkInfo() const override { return std::nullopt; }
    } network;
    SessionBuilder sessionBuilder{network, facts};
    SessionRepository sessionRepository{stoppableSessions};
    SessionController sessionController{sessionBuilder, configRepository, sessionRepository, parameters};
    RecordingClient client;
    AlwaysStarted startup;
    // Last member, hence destroyed first, while the collaborators it was given still exist; the
    // folder, declared first, goes last. Locals of a test body die before any fixture member, so a
    // test that passes its own clock, gate or watcher must reset the service before it returns.
    std::unique_ptr<TessavoService> service;
};

TEST_F(TessavoServiceTest, FirstRunRecordsTheFirstEventsReportsThemAndRemovesWhatWasTaken)
{
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();

    ASSERT_TRUE(WaitUntil([&] { return client.PostCount() >= 1; }));
    EXPECT_EQ(Types(client.Post(0)), (std::vector{EventType::EVENT_FIRST, EventType::EVENT_START,
                                                  EventType::EVENT_INIT, EventType::EVENT_IDENTITY}));
    // Delivered events leave the file at once; the current session stays, empty.
    ASSERT_TRUE(WaitUntil([&] {
        // Both conditions are needed: a missing file would also give no event types, but the
        // session itself must survive the removal of its events.
        const auto stored = StoredSessions();
        return !stored.empty() && Types(stored).empty();
    }));
    EXPECT_TRUE(service->IsWorkerRunning());
}

/// Events that the state file marks as made, so that they are never made again.
struct MarkCase
{
    const char* name;
    bool firstStartDone; ///< stored before the start
    // A plain function pointer is enough because the lambdas in the cases capture nothing. It
    // serves both to stop the disk and to check the stored state afterwards.
    bool (*marked)(const DL::Config&);
    std::vector<EventType> events;
};

// Found by GoogleTest through argument lookup, so that a failing case is shown by name rather than
// as raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class StopAfterTheMarkTest : public TessavoServiceTest, public testing::WithParamInterface<MarkCase>
{};

TEST_P(StopAfterTheMarkTest, FindsTheMarkedEventsStored)
{
    // The process dies right after the state file takes the mark: the sessions file must hold
    // the events by then. No network, so that no report saves the sessions on the side.
    const MarkCase& c = GetParam();
    // Storing Init as true makes the run look like a later start, so the case can wait for the
    // identity mark without the first-start events being made.
    if (c.firstStartDone) {
        DL::Config stored;
        stored.Init = true;
        configStorage.Save(QStringLiteral("Tovrin.Tessavo.Config"), stored);
    }
    // Must be set before the service starts, because the very first state saves may already carry
    // the mark.
    stoppableConfig.stopAfter = [marked = c.marked](const DL::Config& config) { return marked(config); };
    Service().SetServerInteractionEnabled(false);
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    // The flag goes up after the marking save has completed, so from here on the state file is
    // known to hold the mark.
    ASSERT_TRUE(WaitUntil([&] { return diskStopped.load(); }));
    // Ending the service may save once more, but the stopped disk drops that. The files keep the
    // contents they had at the moment of the mark.
    service.reset();

    ASSERT_TRUE(c.marked(*configStorage.Read(QStringLiteral("Tovrin.Tessavo.Config"))));
    const auto types = Types(StoredSessions());
    // Exactly one of each: zero would mean that a marked event was lost for good, two that it was
    // made again. Event types outside the case's list are not checked.
    for (const EventType type : c.events)
        EXPECT_EQ(std::count(types.begin(), types.end(), type), 1) << "event type " << static_cast<int>(type);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, StopAfterTheMarkTest,
    testing::Values(MarkCase{"FirstStart",
                             false,
                             [](const DL::Config& config) { return config.Init; },
                             {EventType::EVENT_FIRST, EventType::EVENT_START, EventType::EVENT_INIT}},
                    MarkCase{
                        "DailyIdentity",
                        true,
                        [](const DL::Config& config) { return config.LastIdentityEventMilliseconds != 0; },
                        {EventType::EVENT_START, EventType::EVENT_IDENTITY}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(TessavoServiceTest, AFailedPostEndsOnlyThatPassAndTheSameEventsGoLater)
{
    // The first post is recorded and then throws, so it appears as Post(0) although none of its
    // events were acknowledged.
    client.failuresLeft = 1;
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    ASSERT_TRUE(WaitUntil([&] { return client.PostCount() >= 1; }));

    Service().ReportEvent(QStringLiteral("Search: Typed"), std::optional<QString>());
    Service().SendEventsBuffer();
    ASSERT_TRUE(WaitUntil([&] {
        // The count is taken once and used for the index. Posts are only ever appended, so count -
        // 1 stays valid even if another one arrives in between.
        const auto count = client.PostCount();
        return count >= 2 && Types(client.Post(count - 1)).back() == EventType::EVENT_CLIENT;
    }));
    // Post(1) is the attempt right after the failed one. It must begin with the first-run event
    // again, because only an acknowledged post may remove events.
    EXPECT_EQ(Types(client.Post(1)).front(), EventType::EVENT_FIRST)
        << "the failed pass's events are sent again";
    EXPECT_TRUE(service->IsWorkerRunning());
}

TEST_F(TessavoServiceTest, StopStoresEverythingQueuedBeforeItReturns)
{
    // With the server side off, nothing is posted and so nothing is removed; the file keeps the
    // full record for the checks below.
    Service().SetServerInteractionEnabled(false);
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    Service().ReportEvent(QStringLiteral("Search: Typed"), std::optional<QString>(QStringLiteral("{}")));
    Service().Stop();

    // Read without polling on purpose: the events must be on disk by the time Stop returns.
    const auto types = Types(StoredSessions());
    ASSERT_GE(types.size(), 2U);
    // Counted from the end, because the events of the first run come before. The reported event is
    // second to last, followed by the alive event that the stop adds.
    EXPECT_EQ(types[types.size() - 2], EventType::EVENT_CLIENT);
    EXPECT_EQ(types.back(), EventType::EVENT_ALIVE);
    EXPECT_EQ(client.PostCount(), 0U);
}

TEST_F(TessavoServiceTest, AQueueLongerThanItsBlocksKeepsEveryEventInOrder)
{
    // Queued before activation, so that the worker takes them in one batch after Start.
    Service().SetServerInteractionEnabled(false);
    // One event more than three blocks can hold, so the queue has to go from block to block
    // several times. If a block held 4, this would be 13 events, e0 to e12.
    const int count = static_cast<int>(3 * CommandQueue::BlockSize + 1);
    for (int i = 0; i < count; ++i)
        Service().ReportEvent(QStringLiteral("e%1").arg(i), std::optional<QString>());
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    Service().Stop();

    // Only client events are collected, which leaves out those the service makes itself. Comparing
    // the whole lists then catches a lost, a doubled and a misplaced event alike.
    QStringList names;
    for (const auto& session : StoredSessions())
        for (const auto& event : session.Events)
            if (event.Type == EventType::EVENT_CLIENT)
                names.append(event.Name.value_or(QString()));
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected.append(QStringLiteral("e%1").arg(i));
    EXPECT_EQ(names, expected);
}

TEST_F(TessavoServiceTest, ACrashIsStoredOnceThoughItArrivesByBothChannels)
{
    // The program hands each unhandled error to the logger's crash channel (the facade) and to
    // the platform's unhandled-error event; either may come first. Two distinct errors, even
    // with the same text, are two crashes.
    Service().SetServerInteractionEnabled(false);
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    const auto first = std::make_exception_ptr(std::runtime_error("boom"));
    // The first error comes by the facade and then by the signal, the second the other way round.
    // Four arrivals must give two crashes, so the match has to be on the exception object and work
    // in either order.
    Service().ReportCrash(first);
    emit lifetime.UnhandledException(first);
    const auto second = std::make_exception_ptr(std::runtime_error("boom"));
    emit lifetime.UnhandledException(second);
    Service().ReportCrash(second);
    Service().Stop(); // stores whatever is still queued

    std::vector<std::string> crashes;
    for (const auto& session : StoredSessions())
        for (const auto& event : session.Events)
            if (event.Type == EventType::EVENT_CRASH)
                crashes.push_back(event.Value.value_or(QByteArray()).toStdString());
    // The vector constructor with a count gives two equal texts: one entry would mean that errors
    // were matched by text, more than two that one error was stored twice.
    EXPECT_EQ(crashes, (std::vector<std::string>(2, "std::runtime_error: boom")));
}

TEST_F(TessavoServiceTest, NothingIsStoredBeforeActivationAndStartNeedsAKey)
{
    // No key has been set at this point, so neither the report nor the stop may leave a session in
    // the file.
    Service().ReportEvent(QStringLiteral("early"), std::optional<QString>());
    Service().Stop();
    EXPECT_TRUE(StoredSessions().empty());
    EXPECT_THROW(Service().Start(), InvalidOperationException);
    EXPECT_THROW(Service().SetApiKey(QStringLiteral("not-a-key")), ArgumentException);
}

TEST_F(TessavoServiceTest, WithTrackingOffNoPositionIsTakenOrAttached)
{
    // Switched off in the stored state: in force from the first start on.
    DL::Config stored;
    stored.TrackLocationEnabled = false;
    configStorage.Save(QStringLiteral("Tovrin.Tessavo.Config"), stored);
    Service().SetServerInteractionEnabled(false);
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    Service().ReportEvent(QStringLiteral("off"), std::optional<QString>());
    Service().Stop();

    const auto withoutTracking = StoredSessions();
    ASSERT_FALSE(Types(withoutTracking).empty());
    for (const auto& session : withoutTracking)
        for (const auto& event : session.Events)
            EXPECT_FALSE(event.Location) << static_cast<int>(event.Type);
    // Stricter than the loop above: the source must not even be asked. It counts refused requests
    // too, so fetching a position and then discarding it would fail here.
    EXPECT_EQ(location.requests, 0);

    // Switched on after a stop and without another Start; the option, the event and the second
    // Stop must still take effect.
    Service().SetTrackLocationEnabled(true);
    Service().ReportEvent(QStringLiteral("on"), std::optional<QString>());
    Service().Stop();
    const auto withTracking = StoredSessions();
    const auto& last = withTracking.back().Events;
    ASSERT_GE(last.size(), 2U);
    // The last entry is again the alive event of the stop, so the reported one sits just before
    // it.
    EXPECT_EQ(last[last.size() - 2].Name, QStringLiteral("on"));
    ASSERT_TRUE(last[last.size() - 2].Location) << "switched on again, events carry the position";
    EXPECT_DOUBLE_EQ(last[last.size() - 2].Location->Lat, 48.2);
}

TEST_F(TessavoServiceTest, AResumeAfterALongPauseBeginsANewSessionAndAShortOneDoesNot)
{
    // Only the time of day moves while the app is suspended; the worker never waits for it.
    Async::ManualClock clock;
    Async::ClockScope clockScope(clock);
    // Takes the session id from the state file, so it gives the last saved id; without a stored
    // state it is that of a default Config.
    const auto currentSession = [&] {
        return configStorage.Read(QStringLiteral("Tovrin.Tessavo.Config"))
            .value_or(DL::Config{})
            .CurrentSessionId;
    };
    // Yields nothing until an event of that name is on disk, which makes it usable as a polling
    // condition as well as a lookup.
    const auto sessionHolding = [&](const QString& name) -> std::optional<DTO::ReportMessage::Session> {
        for (const auto& session : StoredSessions())
            for (const auto& event : session.Events)
                if (event.Name == name)
                    return session;
        return std::nullopt;
    };
    Service().SetServerInteractionEnabled(false);
    Service().SetApiKey(QString::fromLatin1(Key));
    Service().Start();
    Service().ReportEvent(QStringLiteral("first"), std::optional<QString>());
    Service().Stop();
    ASSERT_TRUE(WaitUntil([&] { return sessionHolding(QStringLiteral("first")).has_value(); }));

    // The cases share one service and run in order, and each pause counts from the stop before it.
    // With a 10 s time-out, 5 s continues the session, 60 s begins a new one and 9 s continues
    // that one, although the clock has by then moved 74 s in total.
    const struct
    {
        const char* name;
        int pauseSeconds; // the session time-out is 10 s
        bool newSession;
    } cases[] = {{"after 5 s", 5, false}, {"after 60 s", 60, true}, {"after 9 s", 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be read before the resume, which may replace the stored id.
        const std::uint64_t before = currentSession();
        clock.SetUtcNow(clock.UtcNow().addSecs(c.pauseSeconds));
        Service().Start(); // what a resume does
        Service().ReportEvent(QString::fromLatin1(c.name), std::optional<QString>());
        Service().Stop();
        std::optional<DTO::ReportMessage::Session> holding;
        // The assignment inside the condition keeps the session that was found, so the checks
        // below look at the very copy that ended the wait.
        ASSERT_TRUE(
            WaitUntil([&] { return (holding = sessionHolding(QString::fromLatin1(c.name))).has_value(); }));
        EXPECT_NE(holding->Id, SessionController::BackgroundSessionId) << "a resume is not in the background";
        EXPECT_EQ(holding->Id != before, c.newSession);
        if (c.newSession) {
            ASSERT_FALSE(holding->Events.empty());
            EXPECT_EQ(holding->Events.front().Type, EventType::EVENT_START);
        }
    }
    service.reset(); // before the clock goes
}

/// The real session controller, telling when events have been put into a session.
struct WatchedSessions final : ISessionController
{
    explicit WatchedSessions(ISessionController& inner)
        : inner(inner)
    {}
    QCoro::Task<void> UpdateCurrentSessionAsync(bool forceNew) override
    {
        co_await inner.UpdateCurrentSessionAsync(forceNew);
    }
    QCoro::Task<void> AddEventsToSessionAsync(std::vector<Event> events) override
    {
        co_await inner.AddEventsToSessionAsync(std::move(events));
        // Raised only after the inner call has finished, so a test that sees a higher count knows
        // that the events are already in a session.
        ++added;
    }
    QCoro::Task<std::vector<Session>*> GetSessionsAsync() override { return inner.GetSessionsAsync(); }
    QCoro::Task<std::map<std::uint64_t, QString>> GetSessionIDsToRequstParametersDictAsync() override
    {
        return inner.GetSessionIDsToRequstParametersDictAsync();
    }
    QCoro::Task<void> RemoveUpToAsync(std::uint64_t upToSessionId, std::uint64_t upToEventNumber,
                                      std::map<std::uint64_t, std::uint64_t> heldUpTo) override
    {
        co_await inner.RemoveUpToAsync(upToSessionId, upToEventNumber, std::move(heldUpTo));
    }
    QCoro::Task<void> SaveAsync() override { co_await inner.SaveAsync(); }
    bool HasUnsavedChanges() const override { return inner.HasUnsavedChanges(); }

    ISessionController& inner;
    std::atomic<int> added = 0;
};

TEST_F(TessavoServiceTest, ACrashSaveWritesWhatTheWorkerConvertedButDidNotSave)
{
    // The worker's cycle puts an event into a session without saving it; a crash then finds
    // nothing queued (reports are off, so the crash itself is not queued) and must still write
    // that event.
    WatchedSessions watched(sessionController);
    // Built by hand because Service() would pass the plain session controller and the conversions
    // could not be observed.
    service = std::make_unique<TessavoService>(client, watched, startup, configRepository, lifetime, facts,
                                               location, folder.path());
    service->SetServerInteractionEnabled(false);
    service->SetMaxReportsCount(0);
    service->SetApiKey(QString::fromLatin1(Key));
    service->Start();
    ASSERT_TRUE(WaitUntil([&] { return watched.added > 0; }));
    // Taken after the first events were converted and before the next report, so that a higher
    // value afterwards points to a later conversion.
    const int added = watched.added;
    service->ReportEvent(QStringLiteral("Search: Typed"), std::optional<QString>()); // wakes the worker
    ASSERT_TRUE(WaitUntil([&] { return watched.added > added; }));
    const auto isTyped = [](const auto& session) {
        return std::ranges::any_of(session.Events,
                                   [](const auto& e) { return e.Type == EventType::EVENT_CLIENT; });
    };
    // Without this check the wait below would prove nothing, since the event might have been saved
    // by the ordinary cycle already.
    ASSERT_FALSE(std::ranges::any_of(StoredSessions(), isTyped)) << "not saved by the cycle";
    service->SetReportsEnabled(false);
    service->ReportEvent(EventType::EVENT_CRASH, QStringLiteral("boom"), std::nullopt);
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::any_of(StoredSessions(), isTyped); }));
    const auto types = Types(StoredSessions());
    ASSERT_FALSE(types.empty());
    // The save writes whole sessions, so the first-run events must be in the file too, ahead of
    // the reported one.
    EXPECT_EQ(types[0], EventType::EVENT_FIRST);
    EXPECT_EQ(std::count(types.begin(), types.end(), EventType::EVENT_CRASH), 0) << "reports are off";
    service.reset(); // before the watcher goes
}

/// The real state repository whose first read waits until the test opens the gate.
struct GatedConfig final : Interface::IConfigRepository
{
    explicit GatedConfig(Interface::IConfigRepository& inner)
        : inner(inner)
    {}
    // While the gate is closed, a read is counted and then suspended; it reaches the real
    // repository only after Open. Reads that start later are neither held nor counted, so reads
    // tells that someone has arrived at the closed gate, not how often the state was read.
    QCoro::Task<DL::Config> GetConfigAsync() override
    {
        if (!open) {
            reads.fetch_add(1);
            co_await gate.Task();
        }
        co_return co_await inner.GetConfigAsync();
    }
    // Writes are not gated.
    QCoro::Task<void> SetConfigAsync(DL::Config config) override
    {
        co_await inner.SetConfigAsync(std::move(config));
    }
    void Open()
    {
        // The flag goes first so that new reads pass straight through; completing the gate then
        // releases those already waiting. A read that saw the flag still down awaits a completed
        // task and goes on as well.
        open = true;
        gate.TrySetResult();
    }

    Interface::IConfigRepository& inner;
    Async::TaskCompletionSource<> gate;
    std::atomic<bool> open = false;
    std::atomic<int> reads = 0;
};

TEST_F(TessavoServiceTest, ActivationDoesNotWaitForTheStoredOptionsAndWhatItSetsWinsOverThem)
{
    // Stored: another key, a dispatch period and tracking off.
    DL::Config stored;
    stored.ApiKey = QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
    stored.DispatchPeriodMilliseconds = 45000;
    stored.TrackLocationEnabled = false;
    configStorage.Save(QStringLiteral("Tovrin.Tessavo.Config"), stored);
    GatedConfig gated(configRepository);
    service = std::make_unique<TessavoService>(client, sessionController, startup, gated, lifetime, facts,
                                               location, folder.path());
    service->SetServerInteractionEnabled(false);
    service->SetApiKey(QString::fromLatin1(Key));
    service->Start(); // returns although the stored options are not read yet
    service->ReportEvent(QStringLiteral("early"), std::optional<QString>());
    // Waits until a read is held at the gate. Only then does an empty sessions file show that
    // conversion waits for the options, rather than that the worker had not got that far.
    ASSERT_TRUE(WaitUntil([&] { return gated.reads > 0; }));
    EXPECT_TRUE(StoredSessions().empty()) << "nothing is converted before the stored options are in force";

    // The gate opens before the stop, because nothing can be converted or stored while the state
    // read is held.
    gated.Open();
    service->Stop();
    ASSERT_TRUE(WaitUntil([&] {
        const auto types = Types(StoredSessions());
        return !types.empty() && types.back() == EventType::EVENT_ALIVE;
    }));
    const auto sessions = StoredSessions();
    ASSERT_FALSE(sessions.empty());
    const auto types = Types(sessions);
    EXPECT_EQ(types.front(), EventType::EVENT_FIRST);
    EXPECT_EQ(types.back(), EventType::EVENT_ALIVE);
    for (const auto& session : sessions)
        for (const auto& event : session.Events)
            EXPECT_FALSE(event.Location) << "tracking is off as stored";
    // The 45000 ms in the stored state come back as 45 s, while the key below, which the caller
    // did set, must replace the stored one.
    EXPECT_EQ(service->DispatchPeriod(), std::chrono::seconds(45)) << "what the caller did not set is stored";
    EXPECT_EQ(configStorage.Read(QStringLiteral("Tovrin.Tessavo.Config"))->ApiKey,
              std::optional(QString::fromLatin1(Key)))
        << "the key set at activation is the one in force and stored";
    service.reset(); // before the gate goes
}

TEST_F(TessavoServiceTest, AWorkerStartedOnRequestRunsNothingBeforeAndThenDeliversAllThatQueued)
{
    GatedConfig gated(configRepository);
    service =
        std::make_unique<TessavoService>(client, sessionController, startup, gated, lifetime, facts, location,
                                         folder.path(), TessavoService::WorkerStart::OnStartWorker);
    service->SetApiKey(QString::fromLatin1(Key));
    service->Start();
    service->ReportEvent(QStringLiteral("early"), std::optional<QString>());
    service->SendEventsBuffer();
    // The thread has not run, so nothing of the worker can have happened yet.
    EXPECT_EQ(gated.reads, 0) << "the stored options are read only by the worker";
    EXPECT_EQ(client.PostCount(), 0U);

    service->StartWorker();
    ASSERT_TRUE(WaitUntil([&] { return gated.reads > 0; }));
    gated.Open();
    ASSERT_TRUE(WaitUntil([&] {
        const auto count = client.PostCount();
        // Searches the last session of the newest post, since the event may travel in a later
        // batch than the first-run events do.
        return count >= 1 && std::ranges::any_of(client.Post(count - 1).back().Events, [](const auto& event) {
                   return event.Name == QStringLiteral("early");
               });
    }));
    EXPECT_EQ(Types(client.Post(0)).front(), EventType::EVENT_FIRST)
        << "the wake-ups before the start are kept";
    EXPECT_EQ(configStorage.Read(QStringLiteral("Tovrin.Tessavo.Config"))->ApiKey,
              std::optional(QString::fromLatin1(Key)))
        << "the first session is recorded with the key";
    service.reset(); // before the gate goes
}

TEST_F(TessavoServiceTest, ACallThatMustWaitForAWorkerNotStartedYetStartsIt)
{
    DL::Config stored;
    stored.DispatchPeriodMilliseconds = 45000;
    configStorage.Save(QStringLiteral("Tovrin.Tessavo.Config"), stored);
    const auto deferred = [&] {
        // Ends the old service before the new one is built. The assignment alone would construct
        // the second while the first was still alive on the same folder and collaborators.
        service.reset();
        service = std::make_unique<TessavoService>(client, sessionController, startup, configRepository,
                                                   lifetime, facts, location, folder.path(),
                                                   TessavoService::WorkerStart::OnStartWorker);
        service->SetServerInteractionEnabled(false);
    };

    // A suspension before the first frame: the save is waited for, and it is done.
    deferred();
    service->SetApiKey(QString::fromLatin1(Key));
    service->Start();
    service->ReportEvent(QStringLiteral("early"), std::optional<QString>());
    // The file is read right after the signal, without polling, and StartWorker is never called.
    // The handler must therefore start the worker itself and wait for its save before the emit
    // returns.
    emit lifetime.Suspend();
    const auto types = Types(StoredSessions());
    ASSERT_GE(types.size(), 2U);
    EXPECT_EQ(types[types.size() - 2], EventType::EVENT_CLIENT);
    EXPECT_EQ(types.back(), EventType::EVENT_ALIVE);

    // An option that only the stored state holds is read, not waited for in vain.
    deferred();
    // This service has been given neither a key nor a start, so the getter alone must bring the
    // worker to read the stored 45000 ms.
    EXPECT_EQ(service->DispatchPeriod(), std::chrono::seconds(45));
}

TEST_F(TessavoServiceTest, SessionTimeoutHasAFloorOfTenSeconds)
{
    // A value below the floor is raised without an error: 5 s in, 10 s out.
    Service().SetSessionTimeout(std::chrono::seconds(5));
    EXPECT_EQ(Service().SessionTimeout(), std::chrono::seconds(10));
}

} // namespace
} // namespace Tovrin::Tessavo
