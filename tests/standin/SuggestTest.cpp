/*
 * Asks the server for suggestions over HTTP and checks the JSON answer, or the 400 and its reason.
 * The fixture holds the server, and since GoogleTest builds a new fixture for each test, every
 * test starts with its own. Tests of the content go through Suggest, which checks status and
 * content type before it parses the body. The tests of the protocol send their targets directly,
 * because they look at the status or need a query that Suggest does not build.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StandinClient.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin::Tests {

namespace {

class SuggestTest : public testing::Test
{
protected:
    // Takes the text already escaped, as it stands in the URL, so the caller decides how it is
    // written.
    nlohmann::json Suggest(const std::string& escapedText)
    {
        const auto result = ClientFor(server)->Get(SuggestTarget(escapedText));
        EXPECT_TRUE(result);
        // The failure above is not fatal, as this function returns a value, so the result must not
        // be used without this check. The caller then gets a null JSON value, on which at() throws
        // and ends the test.
        if (!result)
            return {};
        EXPECT_EQ(result->status, 200) << result->body;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
        return nlohmann::json::parse(result->body);
    }

    Server server;
};

struct FollowCase
{
    const char* escaped;
    // The escaped text once decoded and folded to lower case: "How+to" becomes "how to". It has to
    // be lower case, since it is searched for in a folded query.
    const char* text;
    // The first suggestion without a description, which need not be the first in the list.
    const char* expectedFirstPlain;
};

TEST_F(SuggestTest, EverySuggestionFollowsFromTheText)
{
    const FollowCase cases[] = {
        {"wea", "wea", "weather"},
        {"How+to", "how to", "how to boil an egg"},
        {"%D0%BF%D0%BE%D0%B3", "пог", "погода"},
        // Upper-case Cyrillic folds to the sample queries' lower case.
        {"%D0%9A%D0%A3%D0%A0%D0%A1", "курс", "курс доллара"},
        // A text that no sample query knows is completed all the same.
        {"zanderfish", "zanderfish", "zanderfish near me"},
        // An unknown start with a last word begun: that word is completed from the sample words.
        {"big+wea", "big wea", "big weather"},
        {"%D1%89%D1%83%D0%BA%D0%B0", "щука", "щука рядом"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto answer = Suggest(c.escaped);
        EXPECT_FALSE(answer.at("request_id").get<std::string>().empty());
        const auto& suggests = answer.at("suggests");
        ASSERT_GE(suggests.size(), 3u);
        EXPECT_LE(suggests.size(), 10u);
        std::string firstPlain;
        for (const auto& item : suggests) {
            const auto query = item.at("query").get<std::string>();
            // Only the suggestion is folded here. The text may stand anywhere in it, so this
            // checks that it is contained and not that the query starts with it.
            EXPECT_NE(Text::FoldCase(query).find(c.text), std::string::npos) << query;
            // Skips entries with a description, and the test for empty keeps the first match. If
            // there is no plain entry, firstPlain stays empty and the comparison after the loop
            // fails.
            if (firstPlain.empty() && !item.contains("description"))
                firstPlain = query;
        }
        EXPECT_EQ(firstPlain, c.expectedFirstPlain);
    }
}

TEST_F(SuggestTest, NavigationAndFactSuggestionsComeFirst)
{
    const auto answer = Suggest("weath");
    const auto& suggests = answer.at("suggests");
    ASSERT_GE(suggests.size(), 3u);
    // The order checked is navigation with a link, then a fact with a description but no link,
    // then plain queries.
    EXPECT_EQ(suggests[0].at("query"), "weatherdeck");
    EXPECT_EQ(suggests[0].at("link"), "https://weatherdeck.example/");
    EXPECT_EQ(suggests[0].at("visibleLink"), "weatherdeck.example");
    EXPECT_TRUE(suggests[0].contains("description"));
    EXPECT_EQ(suggests[1].at("query"), "weather today");
    EXPECT_TRUE(suggests[1].contains("description"));
    EXPECT_FALSE(suggests[1].contains("link"));
    // Compares the whole object, so a plain suggestion must have no member besides query.
    EXPECT_EQ(suggests[2], nlohmann::json({{"query", "weather"}}));

    // Each answer has its own identifier.
    EXPECT_NE(Suggest("weath").at("request_id"), answer.at("request_id"));
}

TEST_F(SuggestTest, TextOfBlanksGetsTheMostAskedQueries)
{
    // Three plus signs decode to three blanks. That is a valid text, unlike the empty one, which
    // is refused with 400 below.
    const auto answer = Suggest("+++");
    ASSERT_EQ(answer.at("suggests").size(), 10u);
    EXPECT_EQ(answer.at("suggests")[0].at("query"), "weather");
}

TEST_F(SuggestTest, AcceptsAUserIdentifierAndAPosition)
{
    // Written out in full to put uuid in its place before lang and the position after part. The
    // accuracy is 1,500.000000 with its comma escaped: a group separator passes here, while
    // scalefactor=1%2C4 is refused below.
    const auto target = "/search/suggest?app_version=1000&app_platform=wp&app_id=Tovrin.Search&pid=&pid2="
                        "&scalefactor=2&uuid=6f3c2a9e&lang=en&version=2&part=tr&lat=55.755800&lon=37.617300"
                        "&location_accuracy=1%2C500.000000";
    const auto result = ClientFor(server)->Get(target);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
}

struct Violation
{
    const char* name;
    // Owns its text, because many targets are joined together while the table is built.
    std::string target;
    const char* reason;
};

TEST_F(SuggestTest, ARequestThatBreaksTheProtocolGets400WithTheReason)
{
    // The common keys without the request's own, so a case can leave out, repeat or move version
    // and part around them.
    const std::string common = CommonQuery();
    const std::string start = "/search/suggest?";
    // Each target has one fault, and the reason names it. For pid2, for example, pid=ab would need
    // pid2=7:ab, so a bare ab is refused.
    const Violation cases[] = {
        {"lower-case escape", SuggestTarget("a%2cb"), "upper-case hexadecimal"},
        {"raw comma", SuggestTarget("a,b"), "',' unescaped"},
        {"broken escape", SuggestTarget("a%2"), "ends inside a %-escape"},
        {"escaped letter", SuggestTarget("%41"), "travels unescaped"},
        {"not UTF-8", SuggestTarget("%C3%C3"), "not UTF-8"},
        {"empty text", SuggestTarget(""), "'part' = '': must not be empty"},
        {"missing part", start + common + "&version=2", "'part' is missing"},
        {"wrong version", start + common + "&version=3&part=a", "'version' = '3': must be '2'"},
        {"unknown key", start + common + "&version=2&part=a&colour=red",
         "'colour' is not part of this request"},
        {"twice", start + common + "&version=2&part=a&part=b", "'part' is given twice"},
        {"common key out of order",
         start + "app_version=500&app_platform=wp&app_id=x&pid=&pid2=&scalefactor=1&lang=en"
                 "&uuid=ab&version=2&part=a",
         "'uuid' comes after 'lang', but belongs before it"},
        {"own keys before the common ones", start + "version=2&" + common + "&part=a",
         "'app_version' is missing before 'version'"},
        {"lang missing",
         start + "app_version=500&app_platform=wp&app_id=x&pid=&pid2=&scalefactor=1&version=2&part=a",
         "'lang' is missing"},
        {"platform",
         start + "app_version=500&app_platform=wm&app_id=x&pid=&pid2=&scalefactor=1&lang=en&version=2&part=a",
         "must be 'wp'"},
        {"pid2 not following pid",
         start +
             "app_version=500&app_platform=wp&app_id=x&pid=ab&pid2=ab&scalefactor=1&lang=en&version=2&part=a",
         "'7:' followed by pid"},
        {"scale factor with a comma",
         start + "app_version=500&app_platform=wp&app_id=x&pid=&pid2=&scalefactor=1%2C4"
                 "&lang=en&version=2&part=a",
         "no group separators"},
        {"empty uuid",
         start + "app_version=500&app_platform=wp&app_id=x&pid=&pid2=&scalefactor=1&uuid=&lang=en"
                 "&version=2&part=a",
         "'uuid' = '': must not be empty"},
        {"position without six decimals",
         SuggestTarget("a") + "&lat=55.7558&lon=37.617300&location_accuracy=30.000000",
         "exactly six decimals"},
        {"half a position", SuggestTarget("a") + "&lat=55.755800&lon=37.617300", "all three or not at all"},
        {"latitude out of range",
         SuggestTarget("a") + "&lat=95.000000&lon=37.617300&location_accuracy=30.000000", "must lie between"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = ClientFor(server)->Get(c.target);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_NE(result->body.find(c.reason), std::string::npos) << result->body;
    }
    // The target is valid, so the 405 is due to the method alone.
    EXPECT_EQ(ClientFor(server)->Post(SuggestTarget("a"), "", "text/plain")->status, 405);
}

} // namespace

} // namespace Tovrin::Standin::Tests
