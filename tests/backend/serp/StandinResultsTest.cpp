/*
 * Runs the real query builder, communicator, JSON serializer and SerpManager against a
 * Standin::Server, so requests and answers pass through the whole search path. Each test sends a
 * search through the manager and then checks the converted page, the request target the server
 * received, or the events and timestamps caught by the recording services. The fixture owns the
 * entire object graph, and its startup manager is ready from the beginning, so no search waits for
 * a handshake. Logging is process-wide, so the recorder is cleared before each test and the thread
 * pool is drained before errors are counted.
 */
#include <gtest/gtest.h>

#include <QThreadPool>

#include "backend/BackendTesting.h"
#include "backend/serp/Models/ConverterVerticalModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"
#include "backend/serp/SerpCommunicator.h"
#include "backend/serp/SerpManager.h"
#include "backend/serp/SerpQueryBuilder.h"
#include "base/Http/HttpCommunicator.h"
#include "base/Http/InvalidResponseException.h"
#include "base/LogRecorder.h"
#include "base/Serialization/JsonSerializer.h"
#include "support/Await.h"

namespace Tovrin::Search::Serp {
namespace {

using namespace Models;
using Patterns::ServiceState;
using Tovrin::Testing::Await;
using Tovrin::Testing::LogRecorder;

// Reports Ready at once, which lets every search go straight on to the communicator.
class ReadyStartup final : public Common::IStartupManager
{
public:
    ServiceState State() const override { return ServiceState::Ready; }
    QCoro::Task<> InitializeAsync() override { co_return; }
    QCoro::Task<> ReinitializeAsync() override { co_return; }
};

// The value starts as a null string and can be changed between requests of one test.
class FixedClid final : public Common::IClidProvider
{
public:
    QString Clid() const override { return clid; }
    QString clid;
};

// Keeps the events in the order they were reported, so tests can tell the start of a request from
// its outcome by index.
class RecordingLog final : public Logs::ILogsService
{
public:
    QCoro::Task<> SendLogsAsync() override { co_return; }
    QCoro::Task<> FlushAsync() override { co_return; }
    void ReportEvent(std::shared_ptr<Logs::Event> event) override { events.push_back(std::move(event)); }
    std::vector<std::shared_ptr<Logs::Event>> events;
};

class RecordingTimeSync final : public Logs::ITimeSyncEventService
{
public:
    void Report(std::int64_t serverTimestamp) override { timestamps.push_back(serverTimestamp); }
    std::vector<std::int64_t> timestamps;
};

class StandinResultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pool work left over from an earlier test could still write to the shared recorder, so it
        // must finish before the clear; otherwise its errors would be counted against this test.
        QThreadPool::globalInstance()->waitForDone();
        LogRecorder::Instance().Clear();
    }

    // Sends a search with only text and type set and blocks until the page is converted. A failure
    // leaves as the exception thrown by the manager.
    SerpResultModel Search(const char* text, RequestType type = RequestType::sites)
    {
        SerpParameters parameters;
        parameters.Text = QString::fromUtf8(text);
        parameters.Type = type;
        return Await(manager.RequestAsync(parameters));
    }

    std::size_t LoggedErrors()
    {
        // Errors may be logged from pool threads, so the count is read only once the pool is idle.
        QThreadPool::globalInstance()->waitForDone();
        return LogRecorder::Instance().ErrorCount();
    }

    // Waits up to five seconds for the search request and returns its path and query. The recorded
    // requests are then cleared, so the next call cannot return this one again. When nothing
    // arrives, the expectation fails and an empty string is returned, which lets the caller's own
    // checks run on.
    std::string SentTarget()
    {
        const auto request = server.WaitForRequest("GET", "/search/searchapi", std::chrono::seconds(5));
        EXPECT_TRUE(request);
        server.ClearRequests();
        return request ? request->target : std::string();
    }

    // Members are constructed in declaration order and each of the later ones takes earlier ones:
    // server, then facts, builder, communicator and manager. Keep that order when adding a member;
    // destruction runs the other way, so the manager goes first.
    Standin::Server server;
    Search::Testing::AppFacts facts{server};
    Search::Testing::CommunicatorServices services;
    FixedClid clid;
    ReadyStartup startup;
    SerpQueryBuilder builder{facts.application, facts.deviceInfo, facts.hosts, facts.locale,
                             facts.location,    facts.uuids,      clid};
    RecordingLog log;
    RecordingTimeSync timeSync;
    SerpCommunicator communicator{services.counter,
                                  services.network,
                                  std::make_shared<Serialization::JsonSerializer<Dto::SerpResponse>>(),
                                  builder,
                                  services.userAgent,
                                  log,
                                  timeSync};
    SerpManager manager{communicator, startup, services.network};
};

// Gives false for a null pointer as well as for another type. Being a plain function template, it
// can be stored in a table as a function pointer, as in &Is<Video::VideoVerticalModel>.
template <class T> bool Is(const std::shared_ptr<VerticalBaseModel>& vertical)
{
    return dynamic_cast<const T*>(vertical.get()) != nullptr;
}

TEST_F(StandinResultsTest, EveryAnswerConvertsWhole)
{
    using Check = bool (*)(const std::shared_ptr<VerticalBaseModel>&);
    // Each row names the vertical expected at the front of the page. The "zanderfish" rows share
    // one text, so there the request type alone selects the result.
    const struct
    {
        const char* text;
        RequestType type;
        Check first;
    } cases[] = {
        {"weather in vienna", RequestType::sites, &Is<Weather::WeatherVerticalModel>},
        {"translate cat", RequestType::sites, &Is<Translation::TranslationVerticalModel>},
        {"100 usd in eur", RequestType::sites, &Is<ConverterVerticalModel>},
        {"cafe near me", RequestType::sites, &Is<Maps::MapsVerticalModel>},
        {"news", RequestType::sites, &Is<News::NewsRubricVerticalModel>},
        {"tram news", RequestType::sites, &Is<News::NewsArticlesVerticalModel>},
        {"river festival", RequestType::sites, &Is<News::NewsStoryVerticalModel>},
        {"mountain pictures", RequestType::sites, &Is<Images::ImagesVerticalModel>},
        {"how to boil an egg video", RequestType::sites, &Is<Video::VideoVerticalModel>},
        {"zanderfish", RequestType::images, &Is<Images::ImagesVerticalModel>},
        {"zanderfish", RequestType::video, &Is<Video::VideoVerticalModel>},
        {"zanderfish", RequestType::news, &Is<News::NewsArticlesVerticalModel>},
        {"zanderfish", RequestType::maps, &Is<Maps::MapsVerticalModel>},
    };
    for (const auto& c : cases) {
        const auto page = Search(c.text, c.type);
        // An assertion and not an expectation, because front() and back() on an empty vector are
        // undefined.
        ASSERT_FALSE(page.Verticals.empty()) << c.text;
        EXPECT_TRUE(c.first(page.Verticals.front())) << c.text;
        // A sites search keeps its web results in the last vertical, behind any special one; for
        // the other types only the front is checked.
        if (c.type == RequestType::sites)
            EXPECT_TRUE(Is<Sites::SitesVerticalModel>(page.Verticals.back())) << c.text;
    }
    // Catches problems that were logged while the search itself still returned a page.
    EXPECT_EQ(LoggedErrors(), 0u);
}

TEST_F(StandinResultsTest, RichCardsPagesAndTheExtraSnippet)
{
    using namespace Sites;
    using HasCard = bool (*)(const SiteItemModel*);
    // Each row pairs a query with a test for one kind of card among the web results. "buy laptops"
    // appears twice because its page must hold both a banner and a market category. The lambdas
    // capture nothing, so they convert to the plain function pointer type.
    const struct
    {
        const char* text;
        HasCard card;
    } cases[] = {
        {"harbour lights showtimes",
         [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaEventWizardModel*>(i); }},
        {"concerts this week",
         [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaEventsWizardModel*>(i); }},
        {"cinema", [](const SiteItemModel* i) { return !!dynamic_cast<const OvaltaPlaceWizardModel*>(i); }},
        {"used cars", [](const SiteItemModel* i) { return !!dynamic_cast<const AutoWizardModel*>(i); }},
        {"buy laptops", [](const SiteItemModel* i) { return !!dynamic_cast<const BannerModel*>(i); }},
        {"buy laptops",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MarketCategoryWizardModel*>(i); }},
        {"lumen x2 price",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MarketProductWizardModel*>(i); }},
        {"jobs in vienna",
         [](const SiteItemModel* i) { return !!dynamic_cast<const LaboroWizardModel*>(i); }},
        {"cafe near me", [](const SiteItemModel* i) { return !!dynamic_cast<const MapWizardModel*>(i); }},
        {"wheather in vienan",
         [](const SiteItemModel* i) { return !!dynamic_cast<const MisspellModel*>(i); }},
        {"trains to linz",
         [](const SiteItemModel* i) {
             // The card type alone is not enough here: the first route group must also hold a
             // route. The emptiness check comes first to keep the index valid.
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && !t->RouteGroups.empty() && !t->RouteGroups[0].Routes.empty();
         }},
        {"bus to the airport",
         [](const SiteItemModel* i) {
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && t->Type == TimetableType::Transports;
         }},
        {"suburban trains",
         [](const SiteItemModel* i) {
             const auto* t = dynamic_cast<const TimetableWizardModel*>(i);
             return t && t->Type == TimetableType::SuburbanDirections;
         }},
    };
    for (const auto& c : cases) {
        const auto page = Search(c.text);
        ASSERT_FALSE(page.Verticals.empty()) << c.text;
        ASSERT_TRUE(Is<SitesVerticalModel>(page.Verticals.back())) << c.text;
        // The reference points into page, which has to outlive it. The assertion above has already
        // confirmed the type, so the cast cannot throw.
        const auto& items = dynamic_cast<const SitesVerticalModel&>(*page.Verticals.back()).Items;
        // A card may stand at any position in the list.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return c.card(item.get());
        })) << c.text;
    }

    // Must stay alive to the end of the test, since sites refers into it.
    const auto first = Search("zanderfish");
    const auto& sites = dynamic_cast<const Sites::SitesVerticalModel&>(*first.Verticals.back());
    ASSERT_FALSE(sites.NextPageUrl.isEmpty());
    // The next page is requested with nothing but the URL taken from the first one, and it must
    // again end in web results.
    const auto next = Await(manager.RequestAsync(SerpParameters(sites.NextPageUrl)));
    ASSERT_FALSE(next.Verticals.empty());
    EXPECT_TRUE(Is<Sites::SitesVerticalModel>(next.Verticals.back()));

    // Picks the first web document whose AjaxUrl asks for a snippet; the isEmpty test keeps later
    // documents from replacing it.
    QString snippetUrl;
    for (const auto& item : sites.Items)
        if (const auto* document = dynamic_cast<const Sites::WebDocumentModel*>(item.get());
            document && snippetUrl.isEmpty() && document->AjaxUrl.contains(u"snippet="))
            snippetUrl = document->AjaxUrl;
    ASSERT_FALSE(snippetUrl.isEmpty());
    EXPECT_FALSE(Await(manager.RequestExtraSnippetAsync(snippetUrl)).isEmpty());
    EXPECT_EQ(LoggedErrors(), 0u);
}

TEST_F(StandinResultsTest, RequestsCarryTheirKeysInOrder)
{
    // Stops right after "app_id=", so the order of the leading keys is checked but not the id
    // itself.
    const std::string common = "app_version=502&app_platform=wp&app_id=";
    SerpParameters parameters;
    parameters.Text = u"cats & dogs"_qs;
    parameters.Type = RequestType::images;
    parameters.RequestId = u"r1"_qs;
    Await(manager.RequestAsync(parameters));
    auto target = SentTarget();
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(target.rfind("/search/searchapi?" + common, 0), 0u) << target;
    // Spaces become plus signs and the ampersand becomes %26; left as it is, it would end the text
    // value after "cats ".
    EXPECT_NE(target.find("&lang=en-US&text=cats+%26+dogs&type=images&query_source=type&app_req_id=r1"),
              std::string::npos)
        << target;
    // A value that is not set drops its key altogether and is not sent as an empty one. The clid
    // and both languages are still unset at this point.
    for (const char* key : {"clid=", "noreask=", "from=", "to=", "lat="})
        EXPECT_EQ(target.find(key), std::string::npos) << key << " in " << target;

    // Changed after the builder was constructed, so the check below also shows that the clid is
    // read anew for each request.
    clid.clid = u"1000001"_qs;
    parameters.Type = RequestType::translation;
    parameters.NoReask = true;
    parameters.FromLanguageCode = u"en"_qs;
    parameters.ToLanguageCode = u"ru"_qs;
    // A null id leaves out app_req_id, which stood last in the first request.
    parameters.RequestId = QString();
    Await(manager.RequestAsync(parameters));
    target = SentTarget();
    EXPECT_NE(target.find("&lang=en-US&clid=1000001&text=cats+%26+dogs&type=translation&query_source=type&"
                          "noreask=1&from=en&to=ru"),
              std::string::npos)
        << target;
    // "&to=ru" is 6 characters long, so a distance of 6 from its start to the end means that
    // nothing follows it.
    EXPECT_EQ(target.size() - target.rfind("&to=ru"), 6u) << target;

    // The languages are still set from the translation request, yet a sites search must not send
    // them.
    parameters.Type = RequestType::sites;
    Await(manager.RequestAsync(parameters));
    target = SentTarget();
    EXPECT_EQ(target.find("from="), std::string::npos) << target;

    // A request made from a ready URL keeps that URL's own query in front and gets the common
    // application keys appended. The keys listed below belong to searches built from parameters
    // and stay out.
    Await(manager.RequestAsync(SerpParameters(u"/searchapi?text=cats&type=sites&p=1"_qs)));
    target = SentTarget();
    EXPECT_EQ(target.rfind("/search/searchapi?text=cats&type=sites&p=1&" + common, 0), 0u) << target;
    for (const char* key : {"uuid=", "lang=", "clid=", "lat=", "query_source="})
        EXPECT_EQ(target.find(key), std::string::npos) << key << " in " << target;
}

TEST_F(StandinResultsTest, EachRequestIsLoggedWithItsOutcome)
{
    const auto page = Search("zanderfish");
    // One search gives exactly two events, the start and then the completion.
    ASSERT_EQ(log.events.size(), 2u);
    const auto* started = dynamic_cast<const Logs::RequestStartedEvent*>(log.events[0].get());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->RequestType, Logs::RequestType::SERP);
    EXPECT_TRUE(started->Url.contains(u"/search/searchapi?app_version=502"));
    const auto* completed = dynamic_cast<const Logs::RequestCompletedEvent*>(log.events[1].get());
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->Result, Logs::RequestResult::SUCCEEDED);
    // The completion event carries the same ids as the returned page, so the two can be matched.
    EXPECT_EQ(completed->RequestId, page.RequestId);
    EXPECT_EQ(completed->AppRequestId, page.AppRequestId);
    ASSERT_EQ(timeSync.timestamps.size(), 1u);
    EXPECT_GT(timeSync.timestamps[0], 0);

    // A row with an error text expects InvalidResponseException with that message. A row with
    // nullptr expects some other exception: a 500 status or a malformed viewport must not be
    // reported as a missing property.
    const struct
    {
        Standin::Answer answer;
        const char* error;
    } failures[] = {
        {Standin::Answer::Json("null"), "[info] property is required"},
        {Standin::Answer::Json(R"({"viewports":[]})"), "[info] property is required"},
        {Standin::Answer::Text(500, "down"), nullptr},
        {Standin::Answer::Json(R"({"info":{},"viewports":[7]})"), nullptr},
    };
    for (const auto& failure : failures) {
        // Emptied on each pass so that index 1 below is the completion of this request.
        log.events.clear();
        server.ScriptOnce("GET", "/search/searchapi", failure.answer);
        try {
            Search("zanderfish");
            ADD_FAILURE() << failure.answer.body;
        } catch (const Http::InvalidResponseException& error) {
            // Reaching this handler in a nullptr row is itself a failure, and the check also
            // guards the string comparison below from a null argument.
            ASSERT_NE(failure.error, nullptr) << failure.answer.body;
            EXPECT_STREQ(error.what(), failure.error);
        } catch (const std::exception&) {
            EXPECT_EQ(failure.error, nullptr) << failure.answer.body;
        }
        ASSERT_EQ(log.events.size(), 2u) << failure.answer.body;
        // Casting to a reference throws when the event is of another type, so a wrong second event
        // fails the test too.
        EXPECT_EQ(dynamic_cast<const Logs::RequestCompletedEvent&>(*log.events[1]).Result,
                  Logs::RequestResult::FAILED);
    }
    // Still the one timestamp from the successful search: none of the four failures reported a
    // server time.
    EXPECT_EQ(timeSync.timestamps.size(), 1u);
}

TEST_F(StandinResultsTest, CancellingEndsTheRunningRequestWithoutACompletion)
{
    auto held = Standin::Answer::Json(R"({"info":{"requestId":"late"}})");
    held.delay = std::chrono::minutes(10); // ends only when the client gives up or the server stops
    server.ScriptOnce("GET", "/search/searchapi", held);
    SerpParameters parameters;
    parameters.Text = u"zanderfish"_qs;
    auto running = manager.RequestAsync(parameters);
    // Waits until the server has the request, so the cancellation hits one that is truly in flight
    // and not one that has yet to be sent.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return !server.Requests().empty(); }));
    manager.CancelRequests();
    EXPECT_THROW(Await(std::move(running)), OperationCanceledException);
    ASSERT_EQ(log.events.size(), 1u); // the start alone
    EXPECT_NE(dynamic_cast<const Logs::RequestStartedEvent*>(log.events[0].get()), nullptr);
    // A cancelled request reports no server time either.
    EXPECT_TRUE(timeSync.timestamps.empty());

    // The next search takes the new token and runs.
    EXPECT_NE(Search("zanderfish").RequestId, u"late");
    // The list was not cleared: one start from the cancelled request plus a start and a completion
    // from this search make three.
    EXPECT_EQ(log.events.size(), 3u);
}

} // namespace
} // namespace Tovrin::Search::Serp
