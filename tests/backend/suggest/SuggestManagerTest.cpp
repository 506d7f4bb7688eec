#include "backend/suggest/SuggestManager.h"

#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "backend/startup/StartupCommunicator.h"
#include "backend/startup/StartupDeserializer.h"
#include "backend/startup/StartupManager.h"
#include "backend/startup/StartupQueryBuilder.h"
#include "backend/suggest/HistoryManager.h"
#include "backend/suggest/SuggestCommunicator.h"
#include "backend/suggest/SuggestQueryBuilder.h"
#include "base/App/ApplicationSettings.h"
#include "base/Http/NoConnectionException.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Suggest {
namespace {

using namespace std::chrono_literals;
using Patterns::ServiceState;
using Standin::Answer;
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;

constexpr std::string_view SuggestPath = "/search/suggest";
constexpr std::string_view StartupPath = "/tovmobile/startup";
// These keys open the query string of a suggest request. Escapes are part of the expected text:
// the colon in pid2 appears as %3A.
constexpr std::string_view CommonKeys =
    "app_version=502&app_platform=wp&app_id=Tovrin.Search&pid=6f1c1f8e-2b1f-4a55-9d7e-0f4c8a6b2d11"
    "&pid2=7%3A6f1c1f8e-2b1f-4a55-9d7e-0f4c8a6b2d11&scalefactor=1.4";

// Members are built in the order of declaration and many take earlier ones as constructor
// arguments, so a new member must come after whatever it uses. The manager is last, so it is also
// destroyed first, while everything it refers to still exists.
class SuggestManagerTest : public ::testing::Test
{
protected:
    // This is the float nearest to 1.4, widened to double. CommonKeys expects scalefactor=1.4, so
    // the query must not carry the extra digits.
    SuggestManagerTest() { facts.screen.info.scale = 1.4000000953674316; }

    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    Standin::Server server;
    Testing::CommunicatorServices services;
    Testing::AppFacts facts{server};
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};

    // The start-up handshake, for real against the same stand-in.
    Testing::StartupClient startupClient{facts, services};
    Serialization::JsonSerializer<Startup::StartupModel> startupSerializer;
    Storage::ApplicationSettingsRepository<Startup::StartupModel> startupRepository{settings,
                                                                                    startupSerializer};
    Testing::Countries countries;
    Startup::StartupManager startup{startupClient.communicator, countries, startupRepository, facts.uuids};

    Serialization::JsonSerializer<Models::HistoryModel> historySerializer;
    Storage::ApplicationSettingsRepository<Models::HistoryModel> historyRepository{settings,
                                                                                   historySerializer};
    HistoryManager history{historyRepository};

    SuggestQueryBuilder queryBuilder{facts.application, facts.deviceInfo, facts.hosts,
                                     facts.locale,      facts.location,   facts.uuids};
    Testing::RecordingLog log;
    SuggestCommunicator communicator{services.counter,
                                     services.network,
                                     std::make_shared<Serialization::JsonSerializer<Dto::SuggestResponse>>(),
                                     queryBuilder,
                                     services.userAgent,
                                     log};
    SuggestManager manager{communicator, history, startup};

    // Picks out the requests for one path in the order the server holds them. Handshake requests
    // share that record, so a test counting suggest requests has to filter them out.
    std::vector<Standin::RecordedRequest> RequestsTo(std::string_view path) const
    {
        std::vector<Standin::RecordedRequest> found;
        for (auto& request : server.Requests()) {
            if (request.Path() == path)
                found.push_back(std::move(request));
        }
        return found;
    }
    /// Starts a call and lets its debounce delay pass.
    Models::SuggestModel Suggest(const QString& text)
    {
        auto task = manager.GetSuggestAsync(text);
        // The clock has to move before the wait: it does not run by itself, so awaiting first
        // would leave the call stuck in its debounce delay.
        clock.Advance(SuggestManager::RequestDelay);
        return Await(std::move(task));
    }
};

// The calls start at 0, 50 and 100 ms and the clock stops at 200 ms. The last call therefore gets
// 100 ms, which is enough only while RequestDelay is no longer than that.
TEST_F(SuggestManagerTest, OnlyTheLastOfQuickCallsIsSent)
{
    auto a = manager.GetSuggestAsync(u"a"_qs);
    clock.Advance(50ms);
    auto ab = manager.GetSuggestAsync(u"ab"_qs);
    clock.Advance(50ms);
    auto abc = manager.GetSuggestAsync(u"tovrin"_qs);
    clock.Advance(100ms);

    const auto model = Await(std::move(abc));
    EXPECT_THROW(Await(std::move(a)), OperationCanceledException);
    EXPECT_THROW(Await(std::move(ab)), OperationCanceledException);

    const auto sent = RequestsTo(SuggestPath);
    ASSERT_EQ(sent.size(), 1u);
    // The handshake came first, and its user identifier travels in the suggest request.
    ASSERT_EQ(RequestsTo(StartupPath).size(), 1u);
    // Stops the test here when no identifier was stored, because the next check dereferences it.
    ASSERT_TRUE(facts.uuids.stored);
    // The whole query is compared, so the order of the keys is fixed as well: the common keys,
    // then uuid, lang, version and part.
    EXPECT_EQ(sent[0].Query(), std::string(CommonKeys) + "&uuid=" + facts.uuids.stored->toStdString() +
                                   "&lang=en-US&version=2&part=tovrin");
    EXPECT_FALSE(model.RequestId.isEmpty());
    ASSERT_FALSE(model.Items.empty());
    EXPECT_TRUE(dynamic_cast<const Models::NavSuggestItemModel*>(model.Items[0].get()));

    // The request is timed in the search log, with the answer's identifier.
    ASSERT_EQ(log.events.size(), 2u);
    // Index 0 is the start and index 1 the completion. The logged URL must equal the host plus the
    // target the server received, and the completion must carry the identifier that the model
    // returned.
    const auto& started = log.At<Logs::RequestStartedEvent>(0);
    EXPECT_EQ(started.RequestType, Logs::RequestType::SUGGEST);
    EXPECT_EQ(started.Url, Testing::HostOf(server) + QString::fromStdString(sent[0].target));
    const auto& completed = log.At<Logs::RequestCompletedEvent>(1);
    EXPECT_EQ(completed.Result, Logs::RequestResult::SUCCEEDED);
    EXPECT_EQ(completed.RequestId, model.RequestId);
    EXPECT_TRUE(completed.AppRequestId.isNull());
}

TEST_F(SuggestManagerTest, ACancelledOrFailedRequestLogsOnlyItsStart)
{
    Answer slow = Answer::Json(R"({"request_id":"r","suggests":[]})");
    // The long delay keeps the answer outstanding, so the cancellation below meets a request that
    // is already under way.
    slow.delay = 30s;
    server.ScriptOnce("GET", std::string(SuggestPath), slow);
    auto cancelled = manager.GetSuggestAsync(u"pizza"_qs);
    clock.Advance(SuggestManager::RequestDelay);
    // Without this wait the next call could cancel the first before its request went out, and
    // there would be no start in the log to check.
    ASSERT_TRUE(WaitUntil([&] { return RequestsTo(SuggestPath).size() == 1; }));
    // A null text cancels the running call but sends and logs nothing itself, so the log still
    // holds one event.
    Await(manager.GetSuggestAsync(QString()));
    EXPECT_THROW(Await(std::move(cancelled)), OperationCanceledException);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.At<Logs::RequestStartedEvent>(0).RequestType, Logs::RequestType::SUGGEST);

    server.ScriptOnce("GET", std::string(SuggestPath), Answer::Text(500, "down"));
    EXPECT_THROW(Suggest(u"pizza"_qs), Platform::HttpException);
    // Two events after two calls mean two starts: the failed request added no completion either.
    ASSERT_EQ(log.events.size(), 2u);
    // The lookup is itself the check: the test relies on At throwing when the event at that index
    // has another type.
    EXPECT_NO_THROW(log.At<Logs::RequestStartedEvent>(1));
}

TEST_F(SuggestManagerTest, AnEmptyTextGivesTheHistoryAtOnceAndEndsTheRunningCall)
{
    // The query saved last comes first in the answer, so pizza is expected at index 0 and weather
    // after it.
    history.SaveQuery(u"weather"_qs);
    history.SaveQuery(u"pizza"_qs);
    // The clock has not moved since this call began, so it is still in its debounce delay when the
    // empty text cancels it.
    auto running = manager.GetSuggestAsync(u"wea"_qs);

    const auto model = Await(manager.GetSuggestAsync(u""_qs));
    ASSERT_EQ(model.Items.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const Models::HistorySuggestItemModel*>(model.Items[0].get()));
    EXPECT_EQ(model.Items[0]->Text, u"pizza");
    EXPECT_TRUE(model.RequestId.isNull());
    EXPECT_THROW(Await(std::move(running)), OperationCanceledException);
    // A null QString must behave like the empty one above and give the same two entries.
    EXPECT_EQ(Await(manager.GetSuggestAsync(QString())).Items.size(), 2u);

    // Gives a delay that had survived the cancellation time to run out. The server must still have
    // seen nothing, not even a handshake, which is why the start-up state stays Stopped.
    clock.Advance(1s);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(startup.State(), ServiceState::Stopped);
}

TEST_F(SuggestManagerTest, BlanksAndOtherLettersAreSentEscaped)
{
    // Three blanks do not count as an empty text. They are sent, each as a plus sign, and not
    // answered from the history.
    Suggest(u"   "_qs);
    Suggest(u"пог & co"_qs);
    Suggest(u"a~b'c"_qs);
    const auto sent = RequestsTo(SuggestPath);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[0].target.ends_with("&version=2&part=+++")) << sent[0].target;
    EXPECT_TRUE(sent[1].target.ends_with("&version=2&part=%D0%BF%D0%BE%D0%B3+%26+co")) << sent[1].target;
    // The tilde and the apostrophe are escaped as well. QUrl::toPercentEncoding with its defaults
    // leaves the tilde alone, so it could not simply replace the present encoding.
    EXPECT_TRUE(sent[2].target.ends_with("&version=2&part=a%7Eb%27c")) << sent[2].target;
    // The search log has each URL as it was requested.
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(log.At<Logs::RequestStartedEvent>(2 * i).Url,
                  Testing::HostOf(server) + QString::fromStdString(sent[i].target));
}

TEST_F(SuggestManagerTest, TheLastPositionFollowsThePart)
{
    // No position was ever obtained: no position keys.
    Suggest(u"pizza"_qs);
    facts.geolocator.position = Platform::Geoposition{55.7558, 37.6173, 1500.0, {}};
    // Asking the location service once is what makes a position known to it. Setting the
    // geolocator alone would leave the second request without position keys.
    ASSERT_TRUE(Await(facts.location.GetPositionAsync(3min, 5s)));
    // The builder asks for no new position: a later one of the device does not show.
    facts.geolocator.position = Platform::Geoposition{48.2082, 16.3738, 30.0, {}};
    Suggest(u"pizza"_qs);

    const auto sent = RequestsTo(SuggestPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].target.ends_with("&part=pizza")) << sent[0].target;
    // The accuracy of 1500 is written with a thousands separator, as 1,500.000000, whose comma is
    // escaped to %2C. The coordinates have six decimals, and the position keys follow part.
    EXPECT_TRUE(
        sent[1].target.ends_with("&part=pizza&lat=55.755800&lon=37.617300&location_accuracy=1%2C500.000000"))
        << sent[1].target;
}

TEST_F(SuggestManagerTest, AnswersTheAppCannotUseFailTheCall)
{
    // With nothing scripted the server gives a usable answer, which shows that the failures below
    // come from the scripted answers.
    EXPECT_TRUE(Suggest(u"pizza"_qs).RequestId.size() > 0);

    // A JSON null is not a failure: it gives a model without items.
    server.ScriptOnce("GET", std::string(SuggestPath), Answer::Json("null"));
    const auto fromNull = Suggest(u"pizza"_qs);
    EXPECT_TRUE(fromNull.Items.empty());

    // The body is complete, valid JSON, so the two answers made from it can fail only through
    // their transport fault. The truncated text in the list below covers the parsing failure.
    Answer cut = Answer::Json(R"({"request_id":"r","suggests":[{"query":"pizza"}]})");
    cut.fault = Standin::Fault::CloseMidBody;
    Answer garbage = cut;
    garbage.fault = Standin::Fault::Garbage;
    for (const auto& answer : {Answer::Json(R"({"request_id":"r","suggests":[{"query":)"),
                               Answer::Text(500, "down"), cut, garbage}) {
        server.Script("GET", std::string(SuggestPath), answer);
        EXPECT_ANY_THROW(Suggest(u"pizza"_qs));
    }
    // Removes the last failing answer before the network is taken away, so the exception checked
    // next can come only from the missing connection.
    server.ClearScripts();
    services.network.available = false;
    EXPECT_THROW(Suggest(u"pizza"_qs), Http::NoConnectionException);
}

TEST_F(SuggestManagerTest, AfterAFailedHandshakeTheCallWaitsUntilANewerOne)
{
    server.Script("GET", std::string(StartupPath), Answer::Text(500, "down"));
    auto waiting = manager.GetSuggestAsync(u"pizza"_qs);
    // Takes the call past its debounce delay, so from here it is held back only by the handshake.
    clock.Advance(SuggestManager::RequestDelay);
    ASSERT_TRUE(WaitUntil([&] { return startup.State() == ServiceState::Fail; }));
    EXPECT_TRUE(RequestsTo(SuggestPath).empty());

    // The next call cancels the waiting one and, with the backend back, starts a new handshake.
    server.ClearScripts();
    // Suggest advances the clock again for this second call. The first one never sent its request,
    // so only one suggest request is counted below.
    const auto model = Suggest(u"pizza"_qs);
    EXPECT_THROW(Await(std::move(waiting)), OperationCanceledException);
    EXPECT_FALSE(model.Items.empty());
    // One request belongs to the successful new handshake, so the failed one accounts for the
    // other five. Changing how often the handshake is retried changes this number.
    EXPECT_EQ(RequestsTo(StartupPath).size(), 6u);
    EXPECT_EQ(RequestsTo(SuggestPath).size(), 1u);
}

} // namespace
} // namespace Tovrin::Search::Suggest
