/*
 * Feeds page JSON through the reader and the converter and checks the typed blocks that come out.
 * Page assembles the text, Convert runs it with the clock held at Noon, and Block picks one block
 * by index and kind. The tests go from the layout and the page facts through each card kind to
 * size bounds, number ranges, damaged elements and the stored form. Most expectations show what is
 * dropped and what survives, since an incomplete element usually costs itself and not the page.
 */
#include "backend/kavlo/Converters/KavloConverter.h"

#include <gtest/gtest.h>
#include <limits>

#include "base/Globalization/Decimal.h"
#include "base/Serialization/JsonMapping.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::Kavlo {
namespace {

using Converters::KavloConverter;
using namespace Models;
using Serialization::ReadJson;
using Serialization::WriteJson;

// The fixed present of every conversion here. In epoch terms it is 1709640000 seconds, the same
// second as the date 1709640000999 in AlertCard, which is in milliseconds.
const QDateTime Noon(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);

// Cards that convert, written as the backend sends them.
constexpr std::string_view AlertCard =
    R"({"badge": {"city": {"text": "Vienna"}, "date": {"date": 1709640000999}, "bgcolor": {"text": "#102030"},
                  "image": {"src": "//pictures.example/a.png"}},
        "alerts": [{"title": {"text": "Storm"}, "description": {"text": "Stay in"}}]})";
// Has no meta of its own, so its update and hide times come from the defaults. The fractional
// temperature is there to show the rounding: -3.7 must become -3.
constexpr std::string_view WeatherCard =
    R"({"title": {"title": {"text": "Weather"}},
        "weatherForecasts": [{"icon": {"src": "//w.example/sun.png"}, "time": {"text": "now"},
                              "temperature": {"value": -3.7}}]})";

// Returns the model by value with its times already computed, so it can be used after the clock
// scope ends.
KavloModel Convert(std::string_view json)
{
    Async::ManualClock clock(Noon);
    // Must stay in effect until the conversion returns: update and hide times are counted from the
    // present, and with the real clock the exact comparisons with Noon would fail.
    const Async::ClockScope scope(clock);
    return KavloConverter::Convert(ReadJson<Dto::KavloResponse>(json));
}

// The reference points into the model, so callers keep the model in a named variable. A wrong kind
// throws with its index and a missing index throws from at(), which fails the test rather than
// dereferencing a null pointer.
template <class M> const M& Block(const KavloModel& model, std::size_t index)
{
    const auto* block = dynamic_cast<const M*>(model.Items.at(index).get());
    if (!block)
        throw std::runtime_error("block " + std::to_string(index) + " is of another kind");
    return *block;
}

// Joins the pieces without escaping. The cards are members such as "alert": {...} without outer
// braces, and the comma before them is written when there are any: Page("alert", "") gives
// {"layout": "alert", "meta": []}.
std::string Page(std::string_view layout, std::string_view cards, std::string_view meta = "[]")
{
    return std::string(R"({"layout": ")") + std::string(layout) + R"(", "meta": )" + std::string(meta) +
           (cards.empty() ? "" : ", ") + std::string(cards) + "}";
}

TEST(KavloConverterTest, LayoutChoosesBlocksAndTheirOrder)
{
    const auto cards = "\"weather\": " + std::string(WeatherCard) + ", \"alert\": " + std::string(AlertCard);
    // Five names are given: weather, alert, sports, an empty one and alert again. Two convert to
    // nothing and the repeated one makes a second block, which leaves three.
    const KavloModel model = Convert(Page("weather:alert:sports::alert", cards));

    ASSERT_EQ(model.Items.size(), 3u); // the unknown and the empty name are skipped, a repeat counts twice
    // -3.7 is cut toward zero. Rounding to the nearest or downward would give -4.
    EXPECT_EQ(Block<WeatherModel>(model, 0).Items.at(0).Temperature, -3);
    EXPECT_EQ(Block<AlertModel>(model, 1).City, u"Vienna");
    EXPECT_NE(dynamic_cast<const AlertModel*>(model.Items[2].get()), nullptr);
}

TEST(KavloConverterTest, PageFactsComeFromMetaAndTheAlertBadge)
{
    const auto cards = "\"alert\": " + std::string(AlertCard);
    // The null entry must be passed over without ending the search, and the spaces around 42 must
    // not keep it from being read as a number.
    const std::string meta = R"([null, {"name": "geo", "value": " 42 "}, {"name": "lang", "value": "ru"}])";
    std::string withoutLayout = Page("", cards, meta);
    // Cuts the 13 characters of the empty layout member, its comma included, so the page has no
    // layout member at all rather than an empty one.
    withoutLayout.replace(withoutLayout.find(R"("layout": "",)"), 13, "");

    const KavloModel model = Convert(withoutLayout);
    // Without a layout no card becomes a block, although the alert card is present. The region
    // name below still comes from that card's badge, so the page facts do not depend on the
    // layout.
    EXPECT_TRUE(model.Items.empty());
    EXPECT_EQ(model.RegionId, 42);
    EXPECT_EQ(model.RegionName, u"Vienna");
    EXPECT_EQ(model.Lang, u"ru");

    // "21x" is not taken as 21. Without a region id the badge's city is not used as the region
    // name either, while the alert block itself still converts.
    const KavloModel withoutGeo = Convert(Page("alert", cards, R"([{"name": "geo", "value": "21x"}])"));
    EXPECT_FALSE(withoutGeo.RegionId);
    EXPECT_TRUE(withoutGeo.RegionName.isEmpty());
    EXPECT_EQ(withoutGeo.Items.size(), 1u);
}

// A card is due for an update ttl seconds after the present, and is hidden ttv seconds after that
// update time, not after the present.
TEST(KavloConverterTest, CardTimesFollowTtlAndTtv)
{
    struct Case
    {
        std::string_view meta;
        QTime update, hide;
    };
    // From 12:00, no meta gives 12:05 and 12:30, so the defaults are 300 and 1500 seconds. A ttl
    // of 60 moves both times, to 12:01 and 12:26. With a ttv of 60 as well, the hide time is 12:01
    // plus one minute, 12:02.
    const Case cases[] = {
        {R"([])", QTime(12, 5), QTime(12, 30)},
        {R"([{"name": "ttl", "value": "60"}])", QTime(12, 1), QTime(12, 26)},
        {R"([{"name": "ttl", "value": "60"}, {"name": "ttv", "value": "60"}])", QTime(12, 1), QTime(12, 2)},
    };
    for (const auto& c : cases) {
        std::string card(WeatherCard);
        // Position 1 is just after the opening brace, so meta becomes the card's first member. The
        // trailing comma is valid because WeatherCard has members after it.
        card.insert(1, "\"meta\": " + std::string(c.meta) + ", ");
        const KavloModel model = Convert(Page("weather", "\"weather\": " + card));
        const auto& weather = Block<WeatherModel>(model, 0);
        // Both times are compared as UTC, the zone of the clock that Convert sets.
        EXPECT_EQ(weather.TimeToUpdate, QDateTime(Noon.date(), c.update, Qt::UTC)) << c.meta;
        EXPECT_EQ(weather.TimeToHide, QDateTime(Noon.date(), c.hide, Qt::UTC)) << c.meta;
    }
}

TEST(KavloConverterTest, AlertTakesItsBadgeAndDefaultColours)
{
    const KavloModel model = Convert(Page("alert", "\"alert\": " + std::string(AlertCard)));
    const auto& alert = Block<AlertModel>(model, 0);
    EXPECT_EQ(alert.Date, QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::LocalTime)); // milliseconds dropped
    // The components stand as alpha, red, green, blue. "#102030" carries no alpha, so it counts as
    // opaque, 255.
    EXPECT_EQ(alert.BackgroundColor, (Models::Color{255, 0x10, 0x20, 0x30}));
    // The badge gives no text colour, so the default applies: opaque black. The default
    // background, checked further down, is opaque white.
    EXPECT_EQ(alert.Color, (Models::Color{255, 0, 0, 0}));
    // An address that starts with // has no scheme and gets https.
    EXPECT_EQ(alert.ImageUrl, u"https://pictures.example/a.png");
    ASSERT_EQ(alert.Items.size(), 1u);
    EXPECT_EQ(alert.Items[0].Description, u"Stay in");

    // A date of 0 is a date like another. The last group of this test shows that a null date is
    // what makes the badge incomplete.
    const KavloModel plain =
        Convert(Page("alert", R"("alert": {"badge": {"city": {"text": "Graz"}, "date": {"date": 0}}})"));
    const auto& bare = Block<AlertModel>(plain, 0);
    EXPECT_EQ(bare.BackgroundColor, (Models::Color{255, 255, 255, 255}));
    EXPECT_TRUE(bare.Items.empty()); // an alert without lines is kept

    // An empty city, a null date and a missing badge each drop the whole block. The third card has
    // a good alert line, which does not save it.
    for (const auto* incomplete :
         {R"("alert": {"badge": {"city": {"text": ""}, "date": {"date": 0}}})",
          R"("alert": {"badge": {"city": {"text": "Graz"}, "date": {"date": null}}})",
          R"("alert": {"alerts": [{"title": {"text": "x"}}]})"})
        EXPECT_TRUE(Convert(Page("alert", incomplete)).Items.empty()) << incomplete;
}

// The link of a news line is taken from the first action whose intent is exactly "view"; later
// ones are not consulted, even when that first one yields nothing.
TEST(KavloConverterTest, ActionLinks)
{
    struct Case
    {
        std::string_view actions;
        QString uri;
    };
    // The schema is put before the data, so "123" with "tel" gives tel:123, but empty data gives
    // no link, not "tel:". "View" with a capital does not match, so b is chosen, and c comes too
    // late. In the last case the first view action has no data and the link stays empty, although
    // the next one offers b.
    const Case cases[] = {
        {R"([{"intent": "view", "data": {"data": "//a.example/x"}}])", u"https://a.example/x"_qs},
        {R"([{"intent": "view", "data": {"data": "123", "schema": "tel"}}])", u"tel:123"_qs},
        {R"([{"intent": "view", "data": {"data": "", "schema": "tel"}}])", {}},
        {R"([{"intent": "View", "data": {"data": "a"}}, {"intent": "view", "data": {"data": "b"}},
             {"intent": "view", "data": {"data": "c"}}])",
         u"b"_qs},
        {R"([null, {"intent": "ajax", "data": {"data": "a"}}])", {}},
        {R"([{"intent": "view"}, {"intent": "view", "data": {"data": "b"}}])", {}},
    };
    for (const auto& c : cases) {
        // A minimal news card with one titled rubric and one line, so the actions are the single
        // thing that differs between the cases.
        const std::string card =
            R"("news": {"rubrics": [{"title": {"text": {"text": "Top"}}, "news": [{"text": {"text": "n"},
                                    "actions": )" +
            std::string(c.actions) + "}]}]}";
        const KavloModel model = Convert(Page("news", card));
        const auto& news = Block<NewsModel>(model, 0);
        EXPECT_EQ(news.Items.at(0).Items.at(0).ActionUri, c.uri) << c.actions;
    }
}

TEST(KavloConverterTest, QuotesMarkTheMinusAndFallBackToTheFirstDate)
{
    // Three groups: one with a header, one without a header whose first quote has no value, and
    // one whose only quote has no value.
    const auto model =
        Convert(Page("quotes", R"("quotes": {"title": {"title": {"text": "Rates"}}, "quoteGroups": [
        {"header": {"name": {"text": "Currency"}, "value": {"text": "Today"}, "valueAlt": {"text": "Tomorrow"}},
         "quotes": [{"name": {"text": "EUR"}, "value": {"text": "1.08"}, "change": {"text": "-0.25"}}]},
        {"quotes": [{"name": {"text": "no value"}}, {"name": {"text": "Oil"}, "value": {"text": "80"},
                     "date": {"text": "05.03"}}]},
        {"quotes": [{"name": {"text": "Gold"}}]}]})"));
    const auto& quotes = Block<QuotesModel>(model, 0);
    ASSERT_EQ(quotes.Items.size(), 2u); // a group without a complete quote is left out
    // The ASCII hyphen of "-0.25" is replaced by the minus sign U+2212; the digits stay as sent.
    EXPECT_EQ(quotes.Items[0].Items[0].Change, QString(QChar(0x2212)) + u"0.25"_qs);
    EXPECT_EQ(quotes.Items[0].Text2, u"Tomorrow");
    EXPECT_EQ(quotes.Items[1].Name, QString());
    // The group has no header to give it a first text, so the date "05.03" of its complete quote
    // stands there.
    EXPECT_EQ(quotes.Items[1].Text1, u"05.03");
}

TEST(KavloConverterTest, NewsNeedsARubricWithNews)
{
    // Used in both pages below: a special line is kept beside a rubric with news, but cannot keep
    // a block alive on its own.
    const auto special = R"("special": {"text": {"text": "Breaking"}})";
    const auto good =
        Convert(Page("news", std::string(R"("news": {"rubrics": [{"title": {"text": {"text": "Top"}},
        "news": [{"text": {"text": "one"}}, {"text": {"text": ""}}]}], )") +
                                 special + "}"));
    const auto& news = Block<NewsModel>(good, 0);
    ASSERT_TRUE(news.SpecialItem);
    EXPECT_EQ(news.SpecialItem->Text, u"Breaking");
    // Two lines were sent. The one with empty text is dropped and its rubric stays.
    EXPECT_EQ(news.Items.at(0).Items.size(), 1u);

    // The first rubric has a line but no title, and the second has a title but no line with text.
    // Neither converts, so the block goes, and the special line with it.
    const auto none =
        Convert(Page("news", std::string(R"("news": {"rubrics": [{"news": [{"text": {"text": "a"}}]},
        {"title": {"text": {"text": "Empty"}}, "news": [{"text": {}}]}], )") +
                                 special + "}"));
    EXPECT_TRUE(none.Items.empty());
}

TEST(KavloConverterTest, APageKeepsItsFirstBlocksAndEntriesWithinTheBounds)
{
    // Forty rubrics of forty lines, some that convert to nothing among them, named forty times.
    std::string rubrics;
    for (int r = 0; r < 40; ++r) {
        // Each rubric begins with a line that converts to nothing, so it has 41 entries. If the
        // bound were applied before conversion, that line would use up a place.
        std::string lines = R"({"text": {"text": ""}})";
        for (int i = 0; i < 40; ++i)
            lines += R"(, {"text": {"text": "line )" + std::to_string(i) + R"("}})";
        rubrics += (r ? ", " : "") + std::string(R"({"title": {"text": {"text": "rubric )") +
                   std::to_string(r) + R"("}}, "news": [)" + lines + "]}";
    }
    // The same card is named forty times, which gives more blocks than the bound without any
    // further JSON.
    std::string layout = "news";
    for (int i = 1; i < 40; ++i)
        layout += ":news";
    KavloModel model = Convert(Page(layout, R"("news": {"rubrics": [)" + rubrics + "]}"));

    ASSERT_EQ(model.Items.size(), KavloConverter::MaxBlocks);
    const auto& news = Block<NewsModel>(model, 0);
    ASSERT_EQ(news.Items.size(), KavloConverter::MaxEntries);
    // The rubrics are numbered from 0, so rubric 23 as the last one means 24 were kept, the first
    // ones in their order.
    EXPECT_EQ(news.Items.back().Title, u"rubric 23");
    ASSERT_EQ(news.Items[0].Items.size(), KavloConverter::MaxEntries);
    EXPECT_EQ(news.Items[0].Items.front().Text, u"line 0") << "an entry that converts to nothing counts not";
    // The result tells whether anything was cut, so a page fresh from the converter gives false
    // and is left as it is.
    EXPECT_FALSE(KavloConverter::KeepWithinBounds(model)) << "a converted page is within the bounds";

    // A page stored larger, by an earlier version, is cut to the same bounds and says so.
    auto& stored = dynamic_cast<NewsModel&>(*model.Items[1]);
    // Oversizes a list two levels down, in the third rubric of the second block, so the cut has to
    // reach nested lists and not just the top one.
    stored.Items[2].Items.resize(1000, stored.Items[2].Items.front());
    // The added entries are copies of the pointer to the first block, so they share one object.
    // The second block, whose list was enlarged, stays within the part that is kept.
    model.Items.resize(30, model.Items[0]);
    EXPECT_TRUE(KavloConverter::KeepWithinBounds(model));
    EXPECT_EQ(model.Items.size(), KavloConverter::MaxBlocks);
    EXPECT_EQ(dynamic_cast<NewsModel&>(*model.Items[1]).Items[2].Items.size(), KavloConverter::MaxEntries);

    // A movie's genres are a list of its block too.
    std::string genres;
    for (int i = 0; i < 40; ++i)
        genres += (i ? ", " : "") + std::string(R"({"text": "genre )") + std::to_string(i) + R"("})";
    const KavloModel movies = Convert(Page("movie", R"("movie": {"title": {"title": {"text": "Cinema"}},
        "movies": [{"poster": {"src": "//p.example/1.png"}, "title": {"text": "One"}, "genres": [)" +
                                                        genres + "]}]}"));
    // The genres are stored as one joined string, so the test splits it again to count them. Forty
    // were sent and "genre 23" is the last, which makes 24.
    const QStringList shown = Block<MoviesModel>(movies, 0).Items.at(0).Genres.split(u", "_qs);
    ASSERT_EQ(std::size_t(shown.size()), KavloConverter::MaxEntries);
    EXPECT_EQ(shown.back(), u"genre 23");
}

TEST(KavloConverterTest, TvMoviesAndWeatherDropIncompleteElements)
{
    // Each list mixes complete elements with one that lacks a required part: a programme without
    // ttl, a film without poster and a forecast without temperature.
    const auto model = Convert(Page("tv:movie:weather", R"(
        "tv": {"title": {"title": {"text": "TV"}}, "rubrics": [{"title": {"text": {"text": "Now"}}, "events": [
            {"time": {"text": "20:15"}, "event": {"text": "Film"}, "meta": [{"name": "ttl", "value": "600"}]},
            {"time": {"text": "21:00"}, "event": {"text": "No ttl"}}]}]},
        "movie": {"title": {"title": {"text": "Cinema"}}, "movies": [
            {"poster": {"src": "//p.example/1.png"}, "title": {"text": "One"}},
            {"poster": {"src": "//p.example/2.png"}, "title": {"text": "Two"},
             "genres": [{"text": "drama"}, null, {"text": "comedy"}]},
            {"title": {"text": "No poster"}}]},
        "weather": {"title": {"title": {"text": "Weather"}}, "weatherForecasts": [
            {"icon": {"src": "//w.example/1.png"}, "time": {"text": "now"}, "temperature": {"value": 5},
             "bgColor": {"text": "80FF0000"}},
            {"icon": {"src": "//w.example/2.png"}, "time": {"text": "later"}, "temperature": {"value": 2},
             "bgColor": {"text": "#GG0000"}},
            {"icon": {"src": "//w.example/4.png"}, "time": {"text": "none"}}]})"));

    const auto& tv = Block<TvModel>(model, 0);
    ASSERT_EQ(tv.Items.at(0).Items.size(), 1u);
    // A programme is hidden its ttl after the present: 600 seconds after noon is 12:10. Without a
    // ttl there is no such time, and the 21:00 programme is dropped.
    EXPECT_EQ(tv.Items[0].Items[0].TimeToHide, Noon.addSecs(600));

    const auto& movies = Block<MoviesModel>(model, 1);
    ASSERT_EQ(movies.Items.size(), 2u);
    // A film without genres is kept with empty text. In the next one the null between drama and
    // comedy leaves no empty place or doubled comma.
    EXPECT_EQ(movies.Items[0].Genres, QString(""));
    EXPECT_EQ(movies.Items[1].Genres, u"drama, comedy");

    const auto& weather = Block<WeatherModel>(model, 2);
    ASSERT_EQ(weather.Items.size(), 2u);
    // Eight digits hold the alpha first, and the leading # may be missing: 80 is 128, then FF, 00
    // and 00.
    EXPECT_EQ(weather.Items[0].Color, (Models::Color{128, 255, 0, 0}));
    // GG is not hexadecimal. An unreadable colour falls back to the default and does not cost the
    // forecast.
    EXPECT_EQ(weather.Items[1].Color, KavloConverter::DefaultColor);
}

TEST(KavloConverterTest, InformersPlacesAndTransport)
{
    // The three cards differ in what they lack. The informer without image and the place rubric
    // without image are dropped singly, while the single transport line is incomplete and takes
    // its block with it.
    const auto model = Convert(Page("informer:poi:transit", R"(
        "informer": {"informers": [
            {"image": {"src": "//i.example/m.png"}, "key": {"text": "mail"}, "quantity": {"value": 7.9}},
            {"image": {"src": "//i.example/x.png"}, "quantity": {"value": -2147483648.5}},
            {"key": {"text": "no image"}}],
          "services": {"informers": [{"image": {"src": "https://i.example/s.png"}, "text": {"text": "Maps"}}]}},
        "poi": {"title": {"title": {"text": "Places"}}, "poiTitle": {"image": {"src": "//i.example/p.png"},
                "text": {"text": "Main St 1"}}, "poiRubrics": [{"image": {"src": "//i.example/c.png"},
                "text": {"text": "Cafes"}}, {"text": {"text": "No image"}}]},
        "transit": {"title": {"title": {"text": "Transport"}}, "transits": [{"text": {"text": "Bus 13A"}}]})"));

    ASSERT_EQ(model.Items.size(), 2u); // transport without a complete line is dropped
    const auto& informers = Block<InformersModel>(model, 0);
    ASSERT_EQ(informers.Items.size(), 2u);
    // The fraction is cut off, so 7.9 counts as 7.
    EXPECT_EQ(informers.Items[0].Count, 7);
    // -2147483648.5 lies below the 32-bit minimum until its fraction is cut, and then equals it.
    // The range is therefore applied to the whole part.
    EXPECT_EQ(informers.Items[1].Count, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(informers.Items[0].Type, u"mail");
    ASSERT_EQ(informers.Services.size(), 1u);
    // No quantity was sent, which gives an absent count and not 0.
    EXPECT_FALSE(informers.Services[0].Count);
    const auto& places = Block<PoiModel>(model, 1);
    EXPECT_EQ(places.Address, u"Main St 1");
    EXPECT_EQ(places.Items.size(), 1u);
}

// Unlike a missing part, a number too large for its field is not a reason to drop the element: the
// exception ends the conversion of the whole page.
TEST(KavloConverterTest, ACountOrTemperatureBeyond32BitsFailsTheConversion)
{
    // The % marks the place of the number. It occurs once in each template, and the loop replaces
    // that one occurrence in a copy.
    const std::string informer = R"("informer": {"informers": [{"image": {"src": "//i.example/m.png"},
                                                               "quantity": {"value": %}}]})";
    const std::string weather = R"("weather": {"title": {"title": {"text": "Weather"}}, "weatherForecasts": [
        {"icon": {"src": "//w.example/1.png"}, "time": {"text": "now"}, "temperature": {"value": %}}]})";
    // The largest 32-bit value is 2147483647 and the smallest -2147483648, so the second case
    // misses the range by exactly one.
    const struct
    {
        const char* layout;
        const std::string& card;
        const char* value;
    } cases[] = {{"informer", informer, "3000000000"},
                 {"informer", informer, "-2147483649"},
                 {"weather", weather, "1e12"}};
    for (const auto& c : cases) {
        std::string card = c.card;
        card.replace(card.find('%'), 1, c.value);
        EXPECT_THROW(Convert(Page(c.layout, card)), Globalization::OverflowException) << c.layout << c.value;
    }

    // An element that is dropped for what it lacks is not converted, so its value cannot fail.
    const auto model = Convert(Page("weather", R"("weather": {"title": {"title": {"text": "Weather"}},
        "weatherForecasts": [{"time": {"text": "no icon"}, "temperature": {"value": 1e12}},
                             {"icon": {"src": "//w.example/1.png"}, "time": {"text": "now"},
                              "temperature": {"value": 2147483647.9}}]})"));
    // 2147483647.9 is cut to 2147483647 and just fits. The forecast before it, with 1e12 but no
    // icon, is gone without an exception.
    EXPECT_EQ(Block<WeatherModel>(model, 0).Items.at(0).Temperature,
              std::numeric_limits<std::int32_t>::max());
}

TEST(KavloConverterTest, ABadElementOrCardCostsOnlyItself)
{
    // The errors sit at three depths. Among the alerts, null, a numeric title and an array are
    // dropped one by one. The weather card is a string and is dropped whole. In the news, actions
    // is a number, which costs the line, then its rubric and at last the block.
    const auto model = Convert(Page("alert:weather:news", R"(
        "alert": {"badge": {"city": {"text": "Linz"}, "date": {"date": 0}},
                  "alerts": [null, {"title": 5}, {"title": {"text": "kept"}}, [1, 2]]},
        "weather": "not a card",
        "news": {"rubrics": [{"title": {"text": {"text": "Top"}}, "news": [{"text": {"text": "a"}, "actions": 7}]}]})"));
    ASSERT_EQ(model.Items.size(), 1u);
    const auto& alert = Block<AlertModel>(model, 0);
    ASSERT_EQ(alert.Items.size(), 1u);
    EXPECT_EQ(alert.Items[0].Title, u"kept");

    // A missing response is an argument error of the converter, while JSON that breaks off fails
    // in the reader and never gets to the converter.
    EXPECT_THROW(KavloConverter::Convert(std::nullopt), ArgumentNullException);
    EXPECT_THROW(ReadJson<Dto::KavloResponse>(R"({"layout": "alert", "meta": {)"),
                 Serialization::JsonReadException);
}

TEST(KavloConverterTest, StoredModelKeepsTheKindsOfItsBlocks)
{
    const auto cards = "\"weather\": " + std::string(WeatherCard) + ", \"alert\": " + std::string(AlertCard);
    // The cards stand with weather first and the layout with alert first, so the order checked
    // below comes from the layout.
    const KavloModel model = Convert(Page("alert:weather", cards, R"([{"name": "geo", "value": "7"}])"));

    const std::string json = WriteJson(model);
    // Stored files depend on this exact beginning: the order of the members, an unset Lang written
    // as null, and $type as the first member of a block.
    EXPECT_EQ(json.find(R"({"Lang":null,"RegionId":7,"RegionName":"Vienna","Items":[{"$type":)"
                        R"("Tovrin.Search.Kavlo.Models.AlertModel, Tovrin.Search.Kavlo","TimeToUpdate":)"),
              0u)
        << json;
    EXPECT_NE(json.find(R"("$type":"Tovrin.Search.Kavlo.Models.WeatherModel, Tovrin.Search.Kavlo")"),
              std::string::npos);

    const auto restored = ReadJson<KavloModel>(json);
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->Items.size(), 2u);
    EXPECT_EQ(Block<AlertModel>(*restored, 0).Date, Block<AlertModel>(model, 0).Date);
    EXPECT_EQ(Block<AlertModel>(*restored, 0).BackgroundColor, Block<AlertModel>(model, 0).BackgroundColor);
    EXPECT_EQ(Block<WeatherModel>(*restored, 1).TimeToHide, Block<WeatherModel>(model, 1).TimeToHide);
    // Writing the restored model must give the same text, which also covers the members not
    // compared one by one above.
    EXPECT_EQ(WriteJson(*restored), json);

    // Without $type the reader cannot tell which kind of block to build, so it refuses the text
    // and does not skip the entry.
    EXPECT_THROW(ReadJson<KavloModel>(R"({"Items": [{"Title": "no kind"}]})"),
                 Serialization::JsonReadException);
}

} // namespace
} // namespace Tovrin::Search::Kavlo
