#include "backend/startup/StartupManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "../../base/LogRecorder.h"
#include "backend/BackendTesting.h"
#include "backend/startup/FeaturesProvider.h"
#include "backend/startup/StartupCommunicator.h"
#include "backend/startup/StartupDeserializer.h"
#include "backend/startup/StartupQueryBuilder.h"
#include "base/App/ApplicationSettings.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Startup {
namespace {

using namespace std::chrono_literals;
using Patterns::ServiceState;
using Standin::Answer;
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;

constexpr std::string_view Path = "/tovmobile/startup";

// An empty uuid leaves the element out altogether; extra goes in just before the closing tag and
// can supply a uuid element of its own.
std::string AnswerXml(const std::string& uuid, const std::string& extra = {})
{
    return "<startup><query_hosts><host type=\"search\">http://search.example</host></query_hosts>"
           "<locale><country reliable=\"true\">AT</country></locale>"
           "<search_verticals><v enabled=\"true\" type=\"images\"/></search_verticals>"
           "<search_clid>2048</search_clid>" +
           (uuid.empty() ? std::string() : "<uuid>" + uuid + "</uuid>") + extra + "</startup>";
}

class StartupManagerTest : public ::testing::Test
{
protected:
    StartupManagerTest() { Tovrin::Testing::LogRecorder::Instance().Clear(); }

    // Declaration order matters: members are built top to bottom and destroyed in reverse, so the
    // clock is in place before the manager exists, and the manager goes before the services it was
    // given.
    Async::ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)};
    Async::ClockScope clockScope{clock};
    Standin::Server server;
    Testing::CommunicatorServices services;
    Testing::AppFacts facts{server};
    Testing::StartupClient client{facts, services};
    StartupCommunicator& communicator = client.communicator;
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};
    Serialization::JsonSerializer<StartupModel> serializer;
    Storage::ApplicationSettingsRepository<StartupModel> repository{settings, serializer};
    Testing::Uuids& uuids = facts.uuids;
    Testing::Countries countries;
    StartupManager manager{communicator, countries, repository, uuids};
    QSignalSpy states{&manager, &StartupManager::stateChanged};

    std::size_t Requests() const
    {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.Path() == Path;
        return count;
    }
    std::vector<ServiceState> States() const
    {
        std::vector<ServiceState> seen;
        for (const auto& arguments : states)
            seen.push_back(arguments.at(0).value<Patterns::StateChangedEventArgs>().State());
        return seen;
    }
    /// A stored answer of that age.
    void StoreAnswer(std::chrono::hours age)
    {
        const auto model = repository.Model();
        model->Clid = u"stored"_qs;
        // A negative age lies in the future: -1h adds 3600 seconds to the current time.
        model->LastUpdateTime = clock.UtcNow().addSecs(-std::chrono::seconds(age).count());
        repository.SaveModel();
    }
    void FailEveryRequest() { server.Script("GET", std::string(Path), Answer::Text(500, "down")); }
};

TEST_F(StartupManagerTest, StoresTheAnswerAndHandsOnIdentifierAndCountry)
{
    Await(manager.InitializeAsync());

    EXPECT_EQ(States(), (std::vector{ServiceState::Starting, ServiceState::Ready}));
    EXPECT_EQ(Requests(), 1u);
    // The stand-in answers with the identifier of its sample data when the request has none.
    ASSERT_TRUE(uuids.stored);
    EXPECT_FALSE(uuids.stored->isEmpty());
    EXPECT_EQ(countries.updates, 1);
    EXPECT_FALSE(countries.code.isEmpty());

    // Read from the settings directly and not through the repository, which shows that the model
    // was saved and not merely changed in memory.
    const auto stored =
        serializer.Deserialize(settings.GetValue<QString>(u"Tovrin.Search.Startup.StartupModel"_qs, {}));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LastUpdateTime, clock.UtcNow());
    EXPECT_EQ(stored->Hosts.at(Common::HostType::Search), Testing::HostOf(server));
    EXPECT_TRUE(stored->Xml.contains(u"<parlotune>"));
    EXPECT_TRUE(FeaturesProvider(repository).Sites());
}

TEST_F(StartupManagerTest, ASecondCallWhileStartingSendsNothing)
{
    Answer slow = Answer::Xml(AnswerXml("u-1"));
    slow.delay = 200ms;
    server.ScriptOnce("GET", std::string(Path), slow);

    auto first = manager.InitializeAsync();
    // The 200 ms delay keeps the manager in Starting once the request has arrived, so the second
    // call meets a handshake under way. It returns without waiting for the first.
    ASSERT_TRUE(WaitUntil([&] { return Requests() == 1; }));
    Await(manager.InitializeAsync());
    EXPECT_EQ(manager.State(), ServiceState::Starting);
    Await(std::move(first));
    Await(manager.InitializeAsync());

    EXPECT_EQ(Requests(), 1u);
    EXPECT_EQ(States(), (std::vector{ServiceState::Starting, ServiceState::Ready}));
}

TEST_F(StartupManagerTest, FiveAttemptsBackToBackThenFailWithoutAnAnswer)
{
    FailEveryRequest();
    Await(manager.InitializeAsync());
    EXPECT_EQ(Requests(), 5u);
    EXPECT_EQ(manager.State(), ServiceState::Fail);
    // The attempts follow one another at once: no time had to pass.
    EXPECT_EQ(clock.PendingCount(), 0u);
    // Five failed attempts make one error record, not five; the test waits for it instead of
    // expecting it at once.
    ASSERT_TRUE(WaitUntil([] { return Tovrin::Testing::LogRecorder::Instance().ErrorCount() == 1; }));

    // A later call tries again, five times at most.
    server.ClearScripts();
    for (int i = 0; i < 4; ++i)
        server.ScriptOnce("GET", std::string(Path), Answer::Text(503, "busy"));
    Await(manager.InitializeAsync());
    EXPECT_EQ(Requests(), 10u);
    EXPECT_EQ(manager.State(), ServiceState::Ready);
}

TEST_F(StartupManagerTest, AFailureKeepsAStoredAnswerYoungerThan72Hours)
{
    // Which side of the 72 hours an answer falls on is tested an hour away from the limit, at 71
    // and 73; the exact limit is left open.
    const std::pair<std::chrono::hours, ServiceState> cases[] = {
        {10h, ServiceState::Ready},
        {71h, ServiceState::Ready},
        {73h, ServiceState::Fail},
        {-1h, ServiceState::Fail}, // stored in the future: the clock was set back
    };
    FailEveryRequest();
    for (const auto& [age, expected] : cases) {
        StoreAnswer(age);
        // A new manager for each age, because one that is already Ready would not send again, and
        // the state under test would be the earlier one.
        StartupManager fresh{communicator, countries, repository, uuids};
        Await(fresh.InitializeAsync());
        EXPECT_EQ(fresh.State(), expected) << age.count() << " hours";
        EXPECT_EQ(repository.Model()->Clid, u"stored") << "the stored answer is left as it was";
    }
    // Falling back to the stored answer hands on neither country nor identifier; that happens only
    // with a new answer.
    EXPECT_EQ(countries.updates, 0);
    EXPECT_EQ(uuids.updates, 0);
}

TEST_F(StartupManagerTest, AStoredIdentifierIsNeverReplaced)
{
    uuids.stored = u"mine"_qs;
    server.ScriptOnce("GET", std::string(Path), Answer::Xml(AnswerXml("theirs")));
    Await(manager.InitializeAsync());
    EXPECT_EQ(uuids.stored, u"mine");
    EXPECT_EQ(uuids.updates, 0);
}

TEST_F(StartupManagerTest, AnAnswerWithoutIdentifierIsStoredAllTheSame)
{
    for (const auto& uuid : {std::string(), std::string("<uuid></uuid>")}) {
        StartupManager fresh{communicator, countries, repository, uuids};
        server.ScriptOnce("GET", std::string(Path), Answer::Xml(AnswerXml({}, uuid)));
        Await(fresh.InitializeAsync());
        EXPECT_EQ(fresh.State(), ServiceState::Ready) << uuid;
        EXPECT_EQ(repository.Model()->Clid, u"2048") << uuid;
        EXPECT_EQ(uuids.updates, 0) << uuid;
        // Emptied so that the next pass has to store 2048 itself; otherwise the value of the first
        // would satisfy the check.
        repository.Model()->Clid.clear();
    }
    EXPECT_EQ(countries.code, u"AT");
    EXPECT_TRUE(countries.reliable);
}

TEST_F(StartupManagerTest, BadAnswersAreFailuresLikeAnyOther)
{
    Answer cut = Answer::Xml(AnswerXml("u-1"));
    cut.fault = Standin::Fault::CloseMidBody;
    Answer garbage = Answer::Xml(AnswerXml("u-1"));
    garbage.fault = Standin::Fault::Garbage;
    const Answer answers[] = {cut, garbage, Answer::Xml("<startup><uuid>u"), Answer::Xml("null"),
                              Answer::Xml(R"(<!DOCTYPE startup [<!ENTITY e "x">]><startup/>)")};
    for (const auto& answer : answers)
        server.ScriptOnce("GET", std::string(Path), answer);
    FailEveryRequest();

    Await(manager.InitializeAsync());
    // Each answer costs one attempt; the network stack may itself resend a request whose
    // connection closed before the answer, so the count may exceed five.
    EXPECT_GE(Requests(), 5u);
    EXPECT_EQ(manager.State(), ServiceState::Fail);
    EXPECT_FALSE(uuids.stored);
    EXPECT_TRUE(repository.Model()->Xml.isNull());
}

TEST_F(StartupManagerTest, ARefreshAsksAgainOnlyAfter8Hours)
{
    Await(manager.InitializeAsync());
    states.clear();

    clock.SetUtcNow(clock.UtcNow().addSecs(7 * 3600));
    Await(manager.ReinitializeAsync());
    EXPECT_EQ(Requests(), 1u);
    EXPECT_TRUE(States().empty());

    // Seven hours plus two make nine since the stored answer, past the limit of eight, and the
    // handshake runs again from Stopped.
    clock.SetUtcNow(clock.UtcNow().addSecs(2 * 3600));
    Await(manager.ReinitializeAsync());
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(States(), (std::vector{ServiceState::Stopped, ServiceState::Starting, ServiceState::Ready}));
    EXPECT_EQ(repository.Model()->LastUpdateTime, clock.UtcNow());

    // After a failure a refresh runs the handshake whatever the age.
    StartupManager failed{communicator, countries, repository, uuids};
    FailEveryRequest();
    // The answer stored a moment ago would otherwise count as recent and make the failing manager
    // Ready instead of Fail.
    repository.Model()->LastUpdateTime = {};
    Await(failed.InitializeAsync());
    ASSERT_EQ(failed.State(), ServiceState::Fail);
    server.ClearScripts();
    Await(failed.ReinitializeAsync());
    EXPECT_EQ(failed.State(), ServiceState::Ready);
}

} // namespace
} // namespace Tovrin::Search::Startup
