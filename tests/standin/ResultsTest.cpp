/*
 * Runs HTTP requests for search results against a server that the fixture starts, and checks the
 * JSON that comes back. A request is either a first page, built by FirstPage, or a follow-up,
 * whose address is read out of an earlier answer with Ajax and sent with Follow. Answers share one
 * shape: "info" tells how the query was understood, and "viewports" lists the views, which View
 * and Types pick apart. The tests go from the choice of views through paging, spelling, tabs and
 * currency rates to requests that must fail. The order of keys in a target matters, because the
 * server refuses some keys that come too late.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StandinClient.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin::Tests {

namespace {

using Json = nlohmann::json;

/// The six app and device keys that follow an address taken from an answer.
const std::string AppKeys =
    "&app_version=502&app_platform=wp&app_id=Tovrin.Search&pid=a1b2&pid2=7%3Aa1b2&scalefactor=1.4";

// The text must arrive percent-escaped, since the client sends targets exactly as written. What is
// passed in `more` starts with its own "&" and lands after app_req_id, so keys that must come
// earlier in the target cannot be added through it.
std::string FirstPage(const std::string& escapedText, const std::string& type = "sites",
                      const std::string& more = "")
{
    return "/search/searchapi?" + CommonQuery() + "&text=" + escapedText + "&type=" + type +
           "&query_source=type&app_req_id=r1" + more;
}

class ResultsTest : public testing::Test
{
protected:
    // Any status but 200 records a failure and gives null JSON, on which the next at() throws, so
    // a test does not run on with an answer it never got.
    Json Get(const std::string& target) { return GetJson(server, target); }
    /// A follow-up request for an address that an answer gave, as the client sends it.
    Json Follow(const std::string& address) { return Get("/search" + address + AppKeys); }

    // The pointer leads into `answer`, which must therefore be a named object that outlives it.
    // The first view of the type wins, and null means there is none.
    static const Json* View(const Json& answer, const std::string& type)
    {
        for (const auto& view : answer.at("viewports")) {
            if (view.at("@type") == type)
                return &view;
        }
        return nullptr;
    }
    // Keeps the order of the answer, so comparing the result with a list checks which views came,
    // how many and in what order.
    static std::vector<std::string> Types(const Json& answer)
    {
        std::vector<std::string> types;
        for (const auto& view : answer.at("viewports"))
            types.push_back(view.at("@type"));
        return types;
    }
    // Gives the data of the first "ajax" action, an address such as "/searchapi?text=...", to
    // which Follow adds the "/search" in front and the app keys behind. It is empty when the block
    // has no such action, which fails the callers' prefix checks.
    static std::string Ajax(const Json& block)
    {
        for (const auto& action : block.at("actions")) {
            if (action.at("intent") == "ajax")
                return action.at("data");
        }
        return {};
    }

    // Built anew with the fixture for each test, so nothing one test sends is seen by the next.
    Server server;
};

// One query and what it must bring.
struct QueryCase
{
    // The query as it stands in the target, with "+" for a space.
    const char* escaped;
    // The same query decoded. It has to be in lower case, because it is looked up in case-folded
    // text.
    const char* text;
    // The complete list of views, in order.
    std::vector<std::string> views;
    // A card expected in the layout of the web results, or null where the row asks for none.
    const char* card;
};

TEST_F(ResultsTest, TheQueryChoosesTheViewsAndCards)
{
    // Views and cards are expected independently: "tram news" brings a news view ahead of the web
    // results and also a timetable card within them.
    const QueryCase cases[] = {
        {"weather+in+vienna", "weather in vienna", {"WeatherView", "SitesView"}, nullptr},
        {"%D0%BF%D0%BE%D0%B3%D0%BE%D0%B4%D0%B0", "погода", {"WeatherView", "SitesView"}, nullptr},
        {"translate+cat", "translate cat", {"TranslationView", "SitesView"}, nullptr},
        {"100+usd+in+eur", "100 usd in eur", {"ConverterView", "SitesView"}, nullptr},
        {"cafe+near+me", "cafe near me", {"MapView", "SitesView"}, "MapCard"},
        {"news", "news", {"NewsRubricView", "SitesView"}, nullptr},
        {"tram+news", "tram news", {"NewsArticlesView", "SitesView"}, "TimetableCard"},
        {"river+festival", "river festival", {"NewsStoryView", "SitesView"}, nullptr},
        {"mountain+pictures", "mountain pictures", {"ImagesView", "SitesView"}, nullptr},
        {"how+to+knit+video", "how to knit video", {"VideoView", "SitesView"}, nullptr},
        {"harbour+lights+showtimes", "harbour lights showtimes", {"SitesView"}, "OvaltaEventCard"},
        {"concerts", "concerts", {"SitesView"}, "OvaltaEventsCard"},
        {"cinema", "cinema", {"SitesView"}, "OvaltaPlaceCard"},
        {"used+cars", "used cars", {"SitesView"}, "AutoCard"},
        {"buy+laptops", "buy laptops", {"SitesView"}, "MarketCategoryCard"},
        {"lumen+x2+price", "lumen x2 price", {"SitesView"}, "MarketProductCard"},
        {"jobs", "jobs", {"SitesView"}, "LaboroCard"},
        {"trains+to+linz", "trains to linz", {"SitesView"}, "TimetableCard"},
        {"%D1%8D%D0%BB%D0%B5%D0%BA%D1%82%D1%80%D0%B8%D1%87%D0%BA%D0%B8",
         "электрички",
         {"SitesView"},
         "TimetableCard"},
        {"zanderfish", "zanderfish", {"SitesView"}, nullptr},
    };
    for (const auto& c : cases) {
        // A failed EXPECT does not end the loop, so the trace is what tells which query a message
        // belongs to.
        SCOPED_TRACE(c.text);
        const auto answer = Get(FirstPage(c.escaped));
        const auto& info = answer.at("info");
        // Both texts are the same here because no query in the table gets corrected; a misspelt
        // one makes them differ.
        EXPECT_EQ(info.at("requestText"), c.text);
        EXPECT_EQ(info.at("originalRequestText"), c.text);
        EXPECT_EQ(info.at("appRequestId"), "r1");
        EXPECT_FALSE(info.at("requestId").get<std::string>().empty());
        EXPECT_GT(info.at("timestamp").get<std::int64_t>(), 0);
        EXPECT_EQ(Types(answer), c.views);

        const auto& sites = *View(answer, "SitesView");
        const auto layout = sites.at("@layout").get<std::string>();
        // The layout joins card names with dots. Searching with a dot on both sides keeps a longer
        // name that merely contains this one from matching, and also means that a card at the very
        // start or end of the string does not count.
        if (c.card)
            EXPECT_NE(layout.find(std::string(".") + c.card + "."), std::string::npos) << layout;
        // Ten documents, each named in the layout, each made from the query and linking to a
        // page of the stand-in's own.
        ASSERT_EQ(sites.at("webDocuments").size(), 10u);
        std::size_t named = 0;
        // Each search resumes one character past the last hit, so every occurrence is counted
        // once.
        for (auto at = layout.find("WebDocumentCard"); at != std::string::npos;
             at = layout.find("WebDocumentCard", at + 1))
            ++named;
        EXPECT_EQ(named, 10u);
        for (const auto& document : sites.at("webDocuments")) {
            const auto& body = document.at("body");
            // Title and text are joined so that the query may stand in either, and folded because
            // documents may capitalise it, as in "Weather in vienna.".
            const auto text = Text::FoldCase(body.at("title").at("text").get<std::string>() + " " +
                                             body.at("text").at("text").get<std::string>());
            EXPECT_NE(text.find(c.text), std::string::npos) << text;
            EXPECT_TRUE(body.at("visibleUrl").at("text").get<std::string>().find(".example/") !=
                        std::string::npos);
            // rfind with position 0 can match only at the start, so a result of 0 means "begins
            // with". The shown address is under .example, while the link itself leads back to this
            // server.
            EXPECT_EQ(
                body.at("actions").at(0).at("data").get<std::string>().rfind(server.Address() + "/sites/", 0),
                0u);
        }
        EXPECT_EQ(sites.at("webDocuments").at(0).at("links").size(), 6u);
    }
}

// Walks pages 0, 1 and 2 through the pager. Page 0 must point to p=1 and page 1 to p=2, while page
// 2 is the last and has no pager; asking for p=3 is refused.
TEST_F(ResultsTest, NextPagesFollowTheAddressOfThePager)
{
    for (const std::string type : {"sites", "images", "video", "news"}) {
        SCOPED_TRACE(type);
        // The query matches no special view, so a sites request brings the web results alone. The
        // other types are sent with noreask=1, as a tab asked for later, and bring just their own
        // view.
        auto answer = Get(FirstPage("zanderfish", type, type == "sites" ? "" : "&noreask=1"));
        // Starts empty, which no dumped list equals, so the first page passes the comparison
        // below.
        std::string previous;
        for (int page = 0; page < 3; ++page) {
            ASSERT_EQ(answer.at("viewports").size(), 1u);
            const auto& view = answer.at("viewports").at(0);
            // Web results keep their entries under "webDocuments", the other views under "items".
            const auto& items = view.contains("webDocuments") ? view.at("webDocuments") : view.at("items");
            ASSERT_FALSE(items.empty());
            // Each page brings items of its own.
            EXPECT_NE(items.dump(), previous);
            previous = items.dump();
            if (page == 2) {
                EXPECT_FALSE(view.contains("pager"));
                break;
            }
            const auto next = Ajax(view.at("pager").at("nextPageLoader"));
            EXPECT_EQ(
                next.rfind("/searchapi?text=zanderfish&type=" + type + "&p=" + std::to_string(page + 1), 0),
                0u)
                << next;
            // Replaces the JSON that `view` and `items` refer to, so neither may be used after
            // this. `previous` and `next` are copies and stay valid.
            answer = Follow(next);
        }
    }
}

TEST_F(ResultsTest, AViewThatComesWithTheWebResultsPagesOnAsItsOwnTab)
{
    // The next page of a news, image or video view among the web results asked for the web
    // results' next page, which holds no such view: the tab ended after its first page.
    const struct
    {
        const char* escaped;
        const char* view;
        const char* type;
    } cases[] = {{"tram+news", "NewsArticlesView", "news"},
                 {"mountain+pictures", "ImagesView", "images"},
                 {"how+to+knit+video", "VideoView", "video"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        const auto first = Get(FirstPage(c.escaped));
        const auto* view = View(first, c.view);
        ASSERT_NE(view, nullptr);
        const auto next = Ajax(view->at("pager").at("nextPageLoader"));
        // The pager must name the view's own type and repeat the query in its escaped form:
        // "tram+news" gives "/searchapi?text=tram+news&type=news&p=1", not type=sites.
        EXPECT_EQ(next.rfind(std::string("/searchapi?text=") + c.escaped + "&type=" + c.type + "&p=1", 0), 0u)
            << next;
        EXPECT_EQ(Types(Follow(next)), std::vector<std::string>{c.view});
    }
}

TEST_F(ResultsTest, ExtraSnippetsAndTheQueryAsTypedFollowTheirAddresses)
{
    // Two words are misspelt. The server searches for the corrected text but still reports what
    // was typed.
    const auto answer = Get(FirstPage("wheather+in+vienan"));
    EXPECT_EQ(answer.at("info").at("requestText"), "weather in vienna");
    EXPECT_EQ(answer.at("info").at("originalRequestText"), "wheather in vienan");
    const auto& sites = *View(answer, "SitesView");
    // The notice about the correction comes first in the layout, hence no dot in front of its
    // name.
    EXPECT_EQ(sites.at("@layout").get<std::string>().rfind("MisspellCard.", 0), 0u);
    const auto& misspell = sites.at("misspell").at("misspell");
    EXPECT_EQ(misspell.at("text").at("text"), "wheather in vienan");

    // This address asks for the query exactly as typed, so the text stays uncorrected and the
    // notice must be gone.
    const auto asTyped = Follow(Ajax(misspell));
    EXPECT_EQ(asTyped.at("info").at("requestText"), "wheather in vienan");
    EXPECT_EQ(View(asTyped, "SitesView")->at("@layout").get<std::string>().find("MisspellCard"),
              std::string::npos);

    // The document's own action loads a longer snippet, answered as a single view. Its text opens
    // with the corrected query, not the typed one.
    const auto snippet = Follow(Ajax(sites.at("webDocuments").at(0).at("body")));
    ASSERT_EQ(snippet.at("viewports").size(), 1u);
    const auto& view = snippet.at("viewports").at(0);
    EXPECT_EQ(view.at("@type"), "ExtraSnippetView");
    const auto text = view.at("snippet").at("snippet").at("text").at("text").get<std::string>();
    EXPECT_EQ(text.rfind("Weather in vienna.", 0), 0u) << text;
}

TEST_F(ResultsTest, OnDemandVerticalsAnswerWithTheirViewAlone)
{
    // "zanderfish" by itself brings web results only, so the view in each answer can come only
    // from the requested type.
    const std::pair<const char*, const char*> cases[] = {{"images", "ImagesView"},
                                                         {"video", "VideoView"},
                                                         {"news", "NewsArticlesView"},
                                                         {"maps", "MapView"},
                                                         {"translation", "TranslationView"}};
    for (const auto& [type, view] : cases) {
        SCOPED_TRACE(type);
        const auto answer = Get(FirstPage("zanderfish", type, "&noreask=1"));
        EXPECT_EQ(Types(answer), std::vector<std::string>{view});
    }
    // The language keys are accepted for a translation; the same keys on a sites request are
    // refused.
    const auto translation = Get(FirstPage("cat", "translation", "&noreask=1&from=en&to=de"));
    const auto& card = translation.at("viewports").at(0).at("translation");
    EXPECT_EQ(card.at("header").at("fromLanguageCode").at("text"), "en");
    EXPECT_EQ(card.at("header").at("toLanguageCode").at("text"), "de");
    EXPECT_EQ(card.at("translations").at(0).at("translations").at(0).at("text"), "кошка");

    // Maps are drawn around the position the request carries.
    const auto maps =
        Get(FirstPage("cafe", "maps", "&lat=41.008200&lon=28.978400&location_accuracy=30.000000"));
    // The first address is the centre of the map, so its latitude must be the one sent: 41.008200
    // and 41.0082 parse to the same number.
    const auto& point = maps.at("viewports").at(0).at("addresses").at(0).at("address").at("coordinate");
    EXPECT_DOUBLE_EQ(point.at("latitude").get<double>(), 41.0082);
    EXPECT_EQ(maps.at("viewports").at(0).at("organizations").size(), 4u);

    // A search sent without the app's identifier is given one, and a tab asked for later with it
    // is answered.
    const auto typed =
        Get("/search/searchapi?" + CommonQuery() + "&text=zanderfish&type=sites&query_source=type");
    // The identifier is read from the answer and sent back as app_req_id, as the app does with its
    // own.
    const auto id = typed.at("info").at("appRequestId").get<std::string>();
    ASSERT_FALSE(id.empty());
    const auto tab = Get("/search/searchapi?" + CommonQuery() +
                         "&text=zanderfish&type=maps&query_source=type&app_req_id=" + id + "&noreask=1");
    EXPECT_EQ(Types(tab), std::vector<std::string>{"MapView"});
}

// Checks the converted amount against the rates document that the same block links to. That
// document needs a rate for both directions of a pair, so 3 units would make 3 * 2 = 6 rates.
TEST_F(ResultsTest, TheConverterAgreesWithItsRatesDocument)
{
    const auto answer = Get(FirstPage("100+usd+in+eur"));
    const auto& block = View(answer, "ConverterView")->at("converter").at("converter");
    EXPECT_EQ(block.at("fromValue").at("unit"), "USD");
    EXPECT_EQ(block.at("toValue").at("unit"), "EUR");
    const auto address = block.at("dataUrl").at("text").get<std::string>();
    // The link is absolute while Get takes a target, so the server's address is cut off below.
    // That is right only if the link really begins with it, hence the ASSERT.
    ASSERT_EQ(address.rfind(server.Address(), 0), 0u);
    const auto rates = Get(address.substr(server.Address().size()));
    int usd = 0;
    int eur = 0;
    // Rates are keyed by the units' indexes and not by their codes, so both indexes are looked up
    // first.
    for (const auto& unit : rates.at("uv")) {
        if (unit.at("sn1") == "USD")
            usd = unit.at("i");
        if (unit.at("sn1") == "EUR")
            eur = unit.at("i");
    }
    // With indexes 3 and 5 the key would be "f3t5", from the first unit to the second. The rate is
    // stored as text.
    const auto rate = std::stod(
        rates.at("rel").at("f" + std::to_string(usd) + "t" + std::to_string(eur)).at("v").get<std::string>());
    // 100 is the amount in the query. It multiplies any rounding of the rate too, so the rate has
    // to be good to about 0.00001 to stay within 0.001.
    EXPECT_NEAR(block.at("toValue").at("value").get<double>(), 100 * rate, 1e-3);
    // Every ordered pair of units has its rate.
    EXPECT_EQ(rates.at("rel").size(), rates.at("uv").size() * (rates.at("uv").size() - 1));
}

TEST_F(ResultsTest, NoResultsAndAFailingBackend)
{
    const auto empty = Get(FirstPage("qwxzvbn"));
    // A query without results has no views at all, not a web view with an empty list, and "info"
    // is still filled in.
    EXPECT_TRUE(empty.at("viewports").empty());
    EXPECT_EQ(empty.at("info").at("requestText"), "qwxzvbn");
    // Sent through the client directly, because Get would count the 500 as a failure. The ASSERT
    // below separates an error status from a connection that gave no answer.
    const auto failed = ClientFor(server)->Get(FirstPage("server+error"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
}

// One refused request. `reason` is a fragment that the body of the answer must contain, so
// rewording the server's messages can break these rows.
struct Violation
{
    const char* name;
    std::string target;
    const char* reason;
};

TEST_F(ResultsTest, ARequestThatBreaksTheProtocolGets400WithTheReason)
{
    // For the targets that FirstPage cannot build, with a key left out or put in another place.
    const std::string start = "/search/searchapi?";
    // Follow-ups carry AppKeys, which has no lang, where first pages carry CommonQuery, which
    // does; this is why adding lang to a follow-up is an error.
    const Violation cases[] = {
        {"languages without translation", FirstPage("cat", "sites", "&from=en&to=ru"),
         "belong to a translation"},
        {"unknown type", FirstPage("cat", "music"), "must be images, maps, news"},
        {"no query source", start + CommonQuery() + "&text=cat&type=sites", "'query_source' is missing"},
        {"noreask not 1", FirstPage("cat", "sites", "&noreask=0"), "'noreask' = '0': must be '1'"},
        {"noreask before the position",
         FirstPage("cat", "sites", "&noreask=1&lat=1.000000&lon=1.000000&location_accuracy=1.000000"),
         "belongs before it"},
        {"clid after the text", start + CommonQuery() + "&text=cat&clid=7&type=sites&query_source=type",
         "belongs before it"},
        {"follow-up with lang", "/search/searchapi?text=cat&type=sites&p=1" + AppKeys + "&lang=en",
         "not part of this request"},
        {"follow-up without app keys", "/search/searchapi?text=cat&type=sites&p=1",
         "'app_version' is missing"},
        {"page past the last", "/search/searchapi?text=cat&type=sites&p=3" + AppKeys, "there are 3 pages"},
        {"snippet on a page", "/search/searchapi?text=cat&type=sites&p=1&snippet=0" + AppKeys,
         "type 'sites', no 'p'"},
        {"pages of maps", "/search/searchapi?text=cat&type=maps&p=1" + AppKeys, "no further pages"},
        {"lower-case escape", FirstPage("a%2cb"), "upper-case hexadecimal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT that fails inside the helper returns from the helper alone, so the remaining
        // cases still run.
        ExpectBadRequest(server, c.target, c.reason);
    }
}

} // namespace

} // namespace Tovrin::Standin::Tests
