/*
 * Drives SessionController through its public calls and checks which session an event lands in,
 * how identifiers and event numbers are given out, what a delivered report removes and how the
 * stored data is kept within its size. The fixture puts the controller on a real SessionRepository
 * and real files in a temporary folder, while the clock and the config record are fakes that a
 * test sets by hand. A test prepares the file and the config first, because the controller reads
 * the file at its first use, and then compares the list in memory, the file or the counters. Tests
 * with several cases build a new controller for each, since a loaded list stays with its
 * controller.
 */
#include "analytics/SessionController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/SessionRepository.h"
#include "analytics/V100QueryBuilder.h"
#include "fakes/AnalyticsFakes.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using Session = DTO::ReportMessage::Session;
using Event = Session::Event;
using Sessions = std::vector<Session>;
using ::Tovrin::Testing::Await;

// 2024-01-01 00:00:00 UTC, the manual clock's start.
constexpr std::uint64_t Now = 1704067200;

// The time is an absolute Unix time in seconds, as callers hand it to the controller. A stored
// event carries seconds since its session's start instead, which is why StoredSession passes 0.
// The value is left alone unless valueBytes is positive, so a test can choose how much each event
// adds to the size.
Event NamedEvent(const QString& name, std::uint64_t time = Now, int valueBytes = 0)
{
    Event event;
    event.Type = Event::EventType::EVENT_CLIENT;
    event.Name = name;
    event.Time = time;
    if (valueBytes > 0)
        event.Value = QByteArray(valueBytes, 'v');
    return event;
}

// The id doubles as the start time; a session started by the controller likewise takes its id from
// the clock. Events are numbered from 0 to events - 1, so a config that goes with this session
// needs a CurrentSessionEventCounter equal to the number of events.
Session StoredSession(std::uint64_t id, int events, int valueBytes = 0)
{
    Session session;
    session.Id = id;
    session.SessionDescField = Session::SessionDesc{};
    session.SessionDescField->StartTime = DTO::Time{id, 0, 0};
    session.SessionDescField->Locale = QStringLiteral("en-US");
    for (int i = 0; i < events; ++i) {
        Event event = NamedEvent(QStringLiteral("stored"), 0, valueBytes);
        event.Number = static_cast<std::uint64_t>(i);
        session.Events.push_back(event);
    }
    return session;
}

/// The session layer over a real sessions file and map file in a fresh folder.
class SessionControllerTest : public testing::Test
{
protected:
    QString SessionsFile() const
    {
        return folder.filePath(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName));
    }
    // Reads through the storage and not through the controller, so a test sees what was really
    // saved. When the storage yields no value the result is an empty list, so a test that must
    // tell a missing file from an empty one checks QFile::exists.
    Sessions FileSessions()
    {
        return sessionsStorage.Read(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName))
            .value_or(Sessions{});
    }
    // Has to run before the controller's first use: the list is loaded then, and a later write to
    // the file would not reach it.
    void WriteFile(const Sessions& sessions)
    {
        sessionsStorage.Save(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName), sessions);
    }
    /// The stored list as the controller sees it: identifiers with their event numbers.
    std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>> Layout(const Sessions& sessions)
    {
        std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>> layout;
        for (const auto& session : sessions) {
            std::vector<std::uint64_t> numbers;
            for (const auto& event : session.Events)
                numbers.push_back(event.Number);
            layout.emplace_back(session.Id, numbers);
        }
        return layout;
    }
    // Returns a pointer into the controller's own list, or null when no session has the id. Use it
    // before the next call that adds or removes sessions, since that may move the elements.
    const Session* Find(std::uint64_t id)
    {
        for (const auto& session : *Await(controller.GetSessionsAsync()))
            if (session.Id == id)
                return &session;
        return nullptr;
    }

    // Members are built in declaration order and destroyed in reverse, and later ones are
    // constructed from earlier ones: serializers, storages, query builder, repository, controller.
    // The scope follows its clock so that it ends before the clock does. Keep to this order when
    // adding a member.
    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    QTemporaryDir folder;
    DTO::SessionsProtoSerializer sessionsSerializer;
    DTO::UlongToStringDictSerializer mapSerializer;
    Platform::LocalFolderStorage<Sessions> sessionsStorage{sessionsSerializer, folder.path()};
    Platform::LocalFolderStorage<DTO::SessionIdMap> mapStorage{mapSerializer, folder.path()};
    Testing::MemoryConfigRepository config;
    Testing::FakeApiKeyProvider apiKeys;
    Testing::FakeFacts facts;
    V100QueryBuilder queryBuilder{facts, config, facts, apiKeys, facts, facts};
    SessionsRequestParametersController parameters{mapStorage, queryBuilder};
    // Gives no network information, so the sessions built here do not depend on the connection of
    // the machine that runs the tests.
    struct NoNetwork final : INetworkInfoProvider
    {
        std::optional<NetworkInfo> GetNetworkInfo() const override { return std::nullopt; }
    } network;
    SessionBuilder builder{network, facts};
    SessionRepository repository{sessionsStorage};
    SessionController controller{builder, config, repository, parameters};
};

// The expected id tells three outcomes apart: Current is the stored session, Now is one started at
// the clock's present second, and BackgroundSessionId is the one that takes events of a suspended
// application.
TEST_F(SessionControllerTest, EventsGoToTheCurrentTheBackgroundOrANewSession)
{
    constexpr std::uint64_t Current = Now - 100;
    struct Case
    {
        const char* name;
        std::uint64_t lastStopTime;
        bool suspended;
        std::uint64_t currentId;
        std::uint64_t expected;
    };
    // Stops 5 s and 11 s ago lie on either side of the time-out. Within it the suspended flag
    // makes no difference; beyond it the flag decides between a new session and the background
    // one. A stop time of 0 stands for no stop at all. A current id of 0 leads to a new session
    // even though the file still holds one.
    const Case cases[] = {
        {"never stopped: continues whatever the time", 0, false, Current, Current},
        {"no current session: a new one", 0, false, 0, Now},
        {"back within the time-out, suspended", Now - 5, true, Current, Current},
        {"back within the time-out", Now - 5, false, Current, Current},
        {"away longer, active again", Now - 11, false, Current, Now},
        {"away longer, still suspended", Now - 11, true, Current, SessionController::BackgroundSessionId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseFolder;
        Platform::LocalFolderStorage<Sessions> storage{sessionsSerializer, caseFolder.path()};
        storage.Save(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName),
                     {StoredSession(Current, 2)});
        Testing::MemoryConfigRepository caseConfig;
        caseConfig.config.CurrentSessionId = c.currentId;
        // Matches the two stored events, numbered 0 and 1, so that the added event would be number
        // 2.
        caseConfig.config.CurrentSessionEventCounter = 2;
        caseConfig.config.LastStopTime = c.lastStopTime;
        caseConfig.config.Suspended = c.suspended;
        SessionRepository caseRepository{storage};
        SessionController caseController{builder, caseConfig, caseRepository, parameters};

        Await(caseController.AddEventsToSessionAsync({NamedEvent(QStringLiteral("e"))}));

        const auto* sessions = Await(caseController.GetSessionsAsync());
        // Stored events bear another name, so only the session that took the new event can end
        // with "e". Searching by content and not by id makes a wrong target show up as a differing
        // id below.
        const auto holder = std::find_if(sessions->begin(), sessions->end(), [](const Session& s) {
            return !s.Events.empty() && s.Events.back().Name == QStringLiteral("e");
        });
        ASSERT_NE(holder, sessions->end());
        EXPECT_EQ(holder->Id, c.expected);
    }
}

TEST_F(SessionControllerTest, NewSessionsNeverShareAnIdentifier)
{
    // The clock stands still between the two calls. The first start takes Now as its id; the
    // second would take the same second and is raised to Now + 1.
    Await(controller.UpdateCurrentSessionAsync(true));
    Await(controller.UpdateCurrentSessionAsync(true));
    EXPECT_EQ(config.config.CurrentSessionId, Now + 1) << "two forced starts within one second";

    // A batch older than the current session that must start a new one is raised above it.
    config.config.LastStopTime = Now - 60;
    Await(controller.AddEventsToSessionAsync({NamedEvent(QStringLiteral("late"), Now - 30)}));
    EXPECT_EQ(config.config.CurrentSessionId, Now + 2);
    // The event's time, Now - 30, lies before the raised start of Now + 2, so its offset is held
    // at 0 and does not wrap around in the unsigned field.
    EXPECT_EQ(Find(Now + 2)->Events.at(0).Time, 0U);
}

TEST_F(SessionControllerTest, EventsAreNumberedAndTimedWithinTheirSession)
{
    Await(controller.UpdateCurrentSessionAsync(true));
    // The session starts at Now: "a" has no time and gets 0, "b" comes 7 s after the start and
    // gets 7, and "c" comes 3 s before it and is held at 0. The second batch goes on with numbers
    // 3 and 4, so numbering runs on across calls.
    Await(controller.AddEventsToSessionAsync({NamedEvent(QStringLiteral("a"), 0),
                                              NamedEvent(QStringLiteral("b"), Now + 7),
                                              NamedEvent(QStringLiteral("c"), Now - 3)}));
    Await(controller.AddEventsToSessionAsync(
        {NamedEvent(QStringLiteral("d")), NamedEvent(QStringLiteral("e"))}));

    const Session* current = Find(Now);
    ASSERT_NE(current, nullptr);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> numbersAndTimes;
    for (const auto& event : current->Events)
        numbersAndTimes.emplace_back(event.Number, event.Time);
    EXPECT_EQ(numbersAndTimes,
              (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 0}, {1, 7}, {2, 0}, {3, 0}, {4, 0}}));

    // The background session's numbers continue from its stored counter.
    config.config.BackgroundSessionEventCounter = 41;
    // A stop 60 s ago is past the time-out, and with the suspended flag set the event goes to the
    // background session.
    config.config.LastStopTime = Now - 60;
    config.config.Suspended = true;
    Await(controller.AddEventsToSessionAsync({NamedEvent(QStringLiteral("bg"))}));
    EXPECT_EQ(Find(SessionController::BackgroundSessionId)->Events.at(0).Number, 41U);
    EXPECT_EQ(config.config.BackgroundSessionEventCounter, 42U);
    // Still the five events added above: the two sessions count separately.
    EXPECT_EQ(config.config.CurrentSessionEventCounter, 5U);
}

// The first two arguments name the last session and event the server took, the map the highest
// event number the pass held for each session. An earlier session loses events up to its held
// number, the named one up to the accepted number, and a later one loses nothing.
TEST_F(SessionControllerTest, RemovalKeepsWhatThePassDidNotHoldAndSavesAtOnce)
{
    config.config.CurrentSessionId = 300;
    WriteFile({StoredSession(100, 3), StoredSession(200, 4), StoredSession(300, 2)});
    config.config.CurrentSessionEventCounter = 2;

    // The pass held 100 up to 1 and 200 up to 3, and the server took up to 200/2. Session 100's
    // event 2 came in while the report was posted.
    Await(controller.RemoveUpToAsync(200, 2, {{100, 1}, {200, 3}}));

    // Session 100 keeps event 2, which is above its held 1. Session 200 keeps event 3, which the
    // pass held but the server did not take. Session 300 comes after 200 and is untouched. The
    // background session is listed although it is empty.
    const auto expected = std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>>{
        {100, {2}}, {200, {3}}, {300, {0, 1}}, {SessionController::BackgroundSessionId, {}}};
    EXPECT_EQ(Layout(*Await(controller.GetSessionsAsync())), expected);
    ASSERT_TRUE(QFile::exists(SessionsFile())) << "what remains is saved at once";
    EXPECT_EQ(Layout(FileSessions()), expected);

    // An identifier that is not stored removes nothing and leaves the file alone.
    QFile::remove(SessionsFile());
    Await(controller.RemoveUpToAsync(999, 0, {{999, 0}}));
    EXPECT_EQ(Layout(*Await(controller.GetSessionsAsync())), expected);
    EXPECT_FALSE(QFile::exists(SessionsFile()));
}

// Both sessions lose all their events, but only 100 is dropped, since the current session must
// remain to take further ones. The request parameters kept for 100 go with it, so the map does not
// gather entries for sessions that are gone.
TEST_F(SessionControllerTest, FullyDeliveredSessionsGoButTheCurrentOneStays)
{
    config.config.CurrentSessionId = 200;
    config.config.CurrentSessionEventCounter = 2;
    WriteFile({StoredSession(100, 2), StoredSession(200, 2)});
    Await(parameters.AddSessionAsync(100));

    Await(controller.RemoveUpToAsync(200, 1, {{100, 1}, {200, 1}}));

    EXPECT_EQ(Layout(FileSessions()), (std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>>{
                                          {200, {}}, {SessionController::BackgroundSessionId, {}}}));
    EXPECT_EQ(Await(controller.GetSessionIDsToRequstParametersDictAsync()).count(100), 0U);
}

TEST_F(SessionControllerTest, TheSizeBoundCountsWhatWasStoredBeforeAndSavesWhatRemains)
{
    // 1.5 MiB stored: below the bound at load, so nothing is cut yet.
    WriteFile({StoredSession(100, 30, 50000), StoredSession(200, 1)});
    config.config.CurrentSessionId = 200;
    config.config.CurrentSessionEventCounter = 1;

    // Another 1.7 MiB of new events passes 3 MiB only together with what was stored.
    std::vector<Event> events;
    // 35 times 50,000 bytes is 1,750,000, and with the 1,500,000 stored the sum is 3,250,000,
    // above the 3,145,728 of 3 MiB. Neither part passes it alone, so an estimate that left out the
    // loaded sessions would cut nothing.
    for (int i = 0; i < 35; ++i)
        events.push_back(NamedEvent(QStringLiteral("big"), Now, 50000));
    Await(controller.AddEventsToSessionAsync(events));

    // A cut goes down to half the desired size and not just below the bound, which leaves room for
    // many more events before the next one.
    EXPECT_LE(controller.EstimatedProtobufSize(), SessionController::DesiredProtobufSize / 2);
    ASSERT_TRUE(QFile::exists(SessionsFile())) << "a reduction saves what remains at once";
    EXPECT_LE(QFile(SessionsFile()).size(), SessionController::DesiredProtobufSize / 2);
    const auto stored = FileSessions();
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [](const Session& s) { return s.Id == 200; }))
        << "the current session survives";
}

// Two sessions of 20 events hold about 2,000,000 bytes of values and stay whole, while 22 events
// each make about 2,200,000 and are cut. The bound at load lies between the two, below the 3 MiB
// that applies while events are added.
TEST_F(SessionControllerTest, ALargeFileIsCutOnItsFirstReading)
{
    struct Case
    {
        int events;
        bool cut;
    };
    for (const Case c : {Case{20, false}, Case{22, true}}) {
        SCOPED_TRACE(c.events);
        QTemporaryDir caseFolder;
        Platform::LocalFolderStorage<Sessions> storage{sessionsSerializer, caseFolder.path()};
        storage.Save(QString::fromLatin1(SessionRepository::TovrinTessavoSessionsFileName),
                     {StoredSession(100, c.events, 50000), StoredSession(200, c.events, 50000)});
        SessionRepository caseRepository{storage};
        SessionController caseController{builder, config, caseRepository, parameters};

        const auto* sessions = Await(caseController.GetSessionsAsync());
        // Measured on the list in memory. The uncut case has to exceed half the desired size, or
        // it could not be told from a list that was cut.
        const auto size = DTO::ReportMessage::MessageWithSessions(*sessions, 0).Size();
        if (c.cut)
            EXPECT_LE(size, SessionController::DesiredProtobufSize / 2);
        else
            EXPECT_GT(size, SessionController::DesiredProtobufSize / 2);
    }
}

TEST_F(SessionControllerTest, ACutOrGarbledFileReadsAsNoSessionsAndIsReplacedWhole)
{
    WriteFile({StoredSession(100, 3, 1000)});
    QFile file(SessionsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Read once before the loop, because each round ends by overwriting the file.
    const QByteArray whole = file.readAll();
    for (const QByteArray& damaged : {whole.left(whole.size() / 2), QByteArray("\xff\xff\xff\xff\x0f", 5)}) {
        SCOPED_TRACE(damaged.size());
        QFile out(SessionsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
        // Closing flushes the buffered bytes, so the repository built next reads the damaged
        // content in full.
        out.close();
        // Both rounds share one config, so in the second it already names the current session of
        // the first, which the damaged file does not hold. A single session with the new event is
        // expected then too.
        SessionRepository caseRepository{sessionsStorage};
        SessionController caseController{builder, config, caseRepository, parameters};

        Await(caseController.AddEventsToSessionAsync({NamedEvent(QStringLiteral("after"))}));
        Await(caseController.SaveAsync());

        const auto stored = FileSessions();
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored[0].Events.at(0).Name, QStringLiteral("after"));
    }
}

} // namespace
} // namespace Tovrin::Tessavo
