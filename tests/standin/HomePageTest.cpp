#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StandinClient.h"

namespace Tovrin::Standin::Tests {

namespace {

using Json = nlohmann::json;

// The default screen fits the rule that scr_h2 is scr_w times 1.25: 480 * 1.25 = 600. What is
// given in "more" goes to the very end, which matters because the server also checks the order of
// parameters.
std::string HomeTarget(const std::string& lang, const std::string& more = "",
                       const std::string& screen = "&scr_w=480&scr_h=853&scr_h2=600")
{
    return "/search/"
           "vps?app_version=502&app_platform=wp&app_id=Tovrin.Search&pid=a1b2&pid2=7%3Aa1b2&scalefactor=1.4&"
           "lang=" +
           lang + "&vp_ids=KavloV3View&vp_format=pojo" + screen + more;
}

class HomePageTest : public testing::Test
{
protected:
    Json Get(const std::string& target) { return GetJson(server, target); }
    static std::string Meta(const Json& answer, const std::string& name)
    {
        for (const auto& entry : answer.at("meta")) {
            if (entry.at("name") == name)
                return entry.at("value");
        }
        // A missing name gives an empty text, so a test for "not empty" catches both an absent and
        // an empty entry.
        return {};
    }

    Server server;
};

TEST_F(HomePageTest, AllNineBlocksAreThereAndDatedToday)
{
    const auto answer = Get(HomeTarget("en-US"));
    EXPECT_EQ(answer.at("layout"), "alert:informer:weather:news:quotes:tv:transit:poi:movie");
    for (const auto* block :
         {"alert", "informer", "weather", "news", "quotes", "tv", "transit", "poi", "movie"}) {
        SCOPED_TRACE(block);
        ASSERT_TRUE(answer.contains(block));
        EXPECT_FALSE(Meta(answer.at(block), "ttl").empty());
    }
    const auto& badge = answer.at("alert").at("badge");
    EXPECT_EQ(badge.at("city").at("text"), "Vienna");
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Allows a minute either way between the server's date and this clock, both in milliseconds.
    EXPECT_LT(std::abs(badge.at("date").at("date").get<std::int64_t>() - now), 60'000);
    EXPECT_EQ(Meta(answer, "geo"), "10379");
    EXPECT_EQ(Meta(answer, "lang"), "en");

    // Every TV event still runs or is yet to come: its time to live is positive.
    std::size_t events = 0;
    for (const auto& rubric : answer.at("tv").at("rubrics")) {
        for (const auto& event : rubric.at("events")) {
            EXPECT_GT(std::stoi(Meta(event, "ttl")), 0);
            // Five characters, as in "21:30": the hour keeps its leading zero.
            EXPECT_EQ(event.at("time").at("text").get<std::string>().size(), 5u);
            ++events;
        }
    }
    // Without this count, empty rubrics would pass the loops above unchecked.
    EXPECT_EQ(events, 5u);
    // Elements link to pages of the stand-in, their pictures too.
    const auto& informer = answer.at("informer").at("informers").at(0);
    // rfind with position 0 looks only at the start, so a result of 0 means that the address
    // begins with this prefix.
    EXPECT_EQ(informer.at("actions").at(0).at("data").at("data").get<std::string>().rfind(
                  server.Address() + "/sites/", 0),
              0u);
    EXPECT_EQ(
        informer.at("image").at("src").get<std::string>().rfind(server.Address() + "/pictures/icon/", 0), 0u);
    EXPECT_EQ(answer.at("informer").at("services").at("informers").size(), 6u);
    EXPECT_EQ(answer.at("quotes").at("quoteGroups").at(0).at("quotes").at(0).at("change").at("text"),
              "-0.25");
}

TEST_F(HomePageTest, TheRegionComesFromItsIdentifierThePositionOrTheLanguage)
{
    struct Case
    {
        const char* lang;
        std::string more;
        const char* geo;
        const char* city;
    };
    // With no further parameter the language decides, and an identifier overrides it. The city's
    // name follows the language of the request: region 2 is named in Russian for ru-RU and in
    // English for en-US.
    const Case cases[] = {
        {"ru-RU", "", "213", "Москва"},
        {"ru-RU", "&region_id=2", "2", "Санкт-Петербург"},
        {"en-US", "&region_id=2", "2", "Saint Petersburg"},
        {"tr-TR", "&lat=41.010000&lon=28.970000&location_accuracy=50.000000", "11162", "Istanbul"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const auto answer = Get(HomeTarget(c.lang, c.more));
        EXPECT_EQ(Meta(answer, "geo"), c.geo);
        EXPECT_EQ(answer.at("alert").at("badge").at("city").at("text"), c.city);
    }
}

TEST_F(HomePageTest, ARequestThatBreaksTheProtocolGets400WithTheReason)
{
    // Each request breaks one rule. The first sends 1066 where 480 * 1.25 asks for 600; the fourth
    // has a valid region, but after the position. The last keeps the screen rule with 4 * 1.25 =
    // 5, so only 'vp_ids' is wrong.
    const std::pair<std::string, const char*> cases[] = {
        {HomeTarget("en", "", "&scr_w=480&scr_h=853&scr_h2=1066"), "must be scr_w times 1.25, 600"},
        {HomeTarget("en", "", "&scr_w=480&scr_h2=600"), "'scr_h' is missing"},
        {HomeTarget("en", "&region_id=abc"), "must be a whole number"},
        {HomeTarget("en", "&lat=1.000000&lon=2.000000&location_accuracy=3.000000&region_id=2"),
         "belongs before it"},
        {"/search/vps?app_version=502&app_platform=wp&app_id=x&pid=&pid2=&scalefactor=1&lang=en&vp_ids=Other"
         "&vp_format=pojo&scr_w=4&scr_h=5&scr_h2=5",
         "'vp_ids' = 'Other': must be 'KavloV3View'"},
    };
    for (const auto& [target, reason] : cases)
        ExpectBadRequest(server, target, reason);
    // A well-formed number that names no known region is "not found", not a breach of the
    // protocol.
    EXPECT_EQ(ClientFor(server)->Get(HomeTarget("en", "&region_id=99999"))->status, 404);
}

} // namespace

} // namespace Tovrin::Standin::Tests
