#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <stop_token>

#include "StandinClient.h"
#include "standin/picture/Canvas.h"
#include "standin/picture/Drawings.h"

namespace Tovrin::Standin::Tests {

namespace {

using Json = nlohmann::json;

/// The width and height of a PNG file, or nothing when it is none.
std::optional<std::pair<int, int>> PngSize(const std::string& bytes)
{
    // The 24 bytes are the 8-byte signature, 4 of chunk length, the 4 letters of the chunk type,
    // then width and height at 4 bytes each. The length is tested first, so the reads up to byte
    // 23 stay inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const auto number = [&](std::size_t at) {
        int value = 0;
        // Big-endian, highest byte first: 00 00 01 90 gives 1 * 256 + 144 = 400. Without the cast
        // a byte above 127 would count as negative where char is signed.
        for (std::size_t i = 0; i < 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

// Walks the JSON depth first and adds to the set it is given, so several answers can share one set
// and a picture linked twice is fetched once. Strings, numbers and null end the recursion. A 'src'
// that is no string makes get throw.
void CollectPictures(const Json& value, std::set<std::string>& sources)
{
    if (value.is_object()) {
        if (value.contains("src"))
            sources.insert(value.at("src").get<std::string>());
        for (const auto& item : value)
            CollectPictures(item, sources);
    } else if (value.is_array()) {
        for (const auto& item : value)
            CollectPictures(item, sources);
    }
}

class LinkedContentTest : public testing::Test
{
protected:
    /// The path of a link to the stand-in, with or without its scheme.
    std::string PathOf(const std::string& link) const
    {
        const auto address = server.Address();
        // Keeps the address from its two slashes on, so that a link without a scheme can be
        // matched by its prefix too.
        const auto bare = address.substr(address.find("//"));
        if (link.rfind(address, 0) == 0)
            return link.substr(address.size());
        // A link to another host is recorded as a failure here, but EXPECT does not leave the
        // method.
        EXPECT_EQ(link.rfind(bare, 0), 0u) << link;
        return link.substr(bare.size());
    }

    Server server;
};

TEST_F(LinkedContentTest, EveryPictureOfTheAnswersIsAPngOfTheAskedSize)
{
    std::set<std::string> sources;
    const std::string common =
        "app_version=502&app_platform=wp&app_id=Tovrin.Search&pid=&pid2=&scalefactor=1&lang=en";
    for (const auto* text : {"cafe", "weather", "harbour+lights+showtimes", "lumen+x2+price"}) {
        const auto answer = ClientFor(server)->Get("/search/searchapi?" + common + "&text=" + text +
                                                   "&type=sites&query_source=type");
        CollectPictures(Json::parse(answer->body), sources);
    }
    const auto home = ClientFor(server)->Get(
        "/search/vps?" + common + "&vp_ids=KavloV3View&vp_format=pojo&scr_w=400&scr_h=720&scr_h2=500");
    CollectPictures(Json::parse(home->body), sources);
    // Guards the loop below, which would pass without checking anything if the answers held no
    // pictures.
    ASSERT_GT(sources.size(), 30u);
    for (const auto& source : sources) {
        SCOPED_TRACE(source);
        const auto result = ClientFor(server)->Get(PathOf(source));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
        const auto size = PngSize(result->body);
        ASSERT_TRUE(size);
        if (source.find("/weather/") != std::string::npos)
            EXPECT_EQ(*size, std::pair(110, 110));
        // stoi stops at the first character that is no digit, so '?w=300&h=200' gives 300. Links
        // whose first parameter is not w skip this check.
        if (const auto w = source.find("?w="); w != std::string::npos)
            EXPECT_EQ(size->first, std::stoi(source.substr(w + 3)));
    }
    // Every weather icon is there in both shades, and the same name draws the same picture.
    for (const auto& name : Picture::WeatherIconNames()) {
        for (const auto* shade : {"white", "black"})
            EXPECT_EQ(ClientFor(server)
                          ->Get("/weather/i/icons/110x110/" + std::string(shade) + "/" + name + ".png")
                          ->status,
                      200);
    }
    EXPECT_EQ(Picture::Landscape("lake", 64, 48), Picture::Landscape("lake", 64, 48));
    EXPECT_NE(Picture::Landscape("lake", 64, 48), Picture::Landscape("lakes", 64, 48));
    // Each kind gives its drawing up once the stop is asked for: a stopping server waits for none.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(Picture::Landscape("lake", 64, 48, stop.get_token()), Picture::Abandoned);
    EXPECT_THROW(Picture::Map("lake", 64, 48, stop.get_token()), Picture::Abandoned);
    EXPECT_THROW(Picture::Poster("lake", 64, 48, stop.get_token()), Picture::Abandoned);
    EXPECT_THROW(Picture::Icon("bus", 64, stop.get_token()), Picture::Abandoned);
}

TEST_F(LinkedContentTest, ResultLinksOpenPagesThatShowTheirTitleSafely)
{
    // The title arrives encoded: plus signs stand for spaces, %3C and %3E for angle brackets, %26
    // for an ampersand. The page must show them as entities, or a title could bring its own markup
    // into the page.
    const auto page = ClientFor(server)->Get("/sites/wikifolio.example/ab12?t=Fish+%3Cb%3E%26+chips&q=fish");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("<h1>Fish &lt;b&gt;&amp; chips</h1>"), std::string::npos);
    EXPECT_NE(page->body.find("<header>wikifolio.example</header>"), std::string::npos);

    // A request of the wrong form gets 400, a well-formed one for an unknown name 404: the shade
    // 'grey' is refused, while 'hail' is merely no icon that exists.
    const std::pair<const char*, int> cases[] = {
        {"/sites/real-site.com/x", 400},
        {"/sites/wikifolio.example/x?script=1", 400},
        {"/pictures/photo/a.png?w=5", 400},
        {"/pictures/photo/a.jpg", 400},
        {"/pictures/icon/rocket.png", 404},
        {"/pictures/sketch/a.png", 404},
        {"/weather/i/icons/110x110/grey/rain.png", 400},
        {"/weather/i/icons/110x110/white/hail.png", 404},
    };
    for (const auto& [target, status] : cases) {
        SCOPED_TRACE(target);
        EXPECT_EQ(ClientFor(server)->Get(target)->status, status);
    }
}

TEST_F(LinkedContentTest, TheRegionServiceFindsRegionsByTheirNames)
{
    // Puts part into the URL as it is, so callers pass it percent-encoded; the answer echoes it
    // decoded.
    const auto lookup = [&](const std::string& part, const std::string& lang, const std::string& size = "6") {
        const auto result = ClientFor(server)->Get("/api/search/2/search.xml?part=" + part +
                                                   "&types=6%2C7&response_size=" + size + "&lang=" + lang);
        EXPECT_EQ(result->status, 200) << result->body;
        return Json::parse(result->body);
    };
    EXPECT_EQ(lookup("vie", "en"), Json::parse(R"(["vie", [["Vienna", 10379]]])"));
    EXPECT_EQ(lookup("vie", "ru"), Json::parse(R"(["vie", [["Вена", 10379]]])"));
    // A word inside the name counts; the Russian names answer in Russian.
    EXPECT_EQ(lookup("%D0%BD%D0%BE%D0%B2%D0%B3", "ru"),
              Json::parse(R"(["новг", [["Нижний Новгород", 47]]])"));
    // An empty part filters nothing out, and response_size bounds the list: 6 gives six regions, 2
    // gives two.
    EXPECT_EQ(lookup("", "en").at(1).size(), 6u);
    EXPECT_EQ(lookup("", "en", "2").at(1), Json::parse(R"([["Moscow", 213], ["Saint Petersburg", 2]])"));
    EXPECT_EQ(lookup("zzz", "en").at(1), Json::array());

    // Each target departs from the good request in one point: a raw comma, a three-letter
    // language, a single type, or the parameters in another order.
    const std::pair<const char*, const char*> cases[] = {
        {"/api/search/2/search.xml?part=a&types=6,7&response_size=6&lang=en", "',' unescaped"},
        {"/api/search/2/search.xml?part=a&types=6%2C7&response_size=6&lang=eng", "two-letter language code"},
        {"/api/search/2/search.xml?part=a&types=7&response_size=6&lang=en", "must be '6,7'"},
        {"/api/search/2/search.xml?types=6%2C7&part=a&response_size=6&lang=en",
         "'part' is missing before 'types'"},
    };
    for (const auto& [target, reason] : cases)
        ExpectBadRequest(server, target, reason);
    EXPECT_EQ(ClientFor(server)->Get("/converter/rates?group=time")->status, 404);
    EXPECT_EQ(ClientFor(server)->Get("/converter/rates")->status, 400);
}

} // namespace

} // namespace Tovrin::Standin::Tests
