/*
 * Reads search answers from JSON, converts them to page models and checks both the resulting
 * verticals and the errors logged on the way. The tests pin down how far damage spreads: a
 * malformed answer fails the read, a bad view costs that view, a bad card costs that card, and an
 * unreadable fact leaves its document in place. Errors reach LogRecorder through the global thread
 * pool, so the helpers drain the pool before anything is counted. The recorder is shared by all
 * tests, which is why the fixture clears it first and the table tests clear it for each row.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QThreadPool>

#include "backend/serp/Converters/SerpResponseConverter.h"
#include "backend/serp/Dto/SerpResponse.h"
#include "backend/serp/Models/ConverterVerticalModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Maps/MapsVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "backend/serp/Models/Weather/WeatherVerticalModel.h"
#include "base/LogRecorder.h"

namespace Tovrin::Search::Serp {
namespace {

using namespace Models;
using Converters::SerpResponseConverter;
using Testing::LogRecorder;

// Reads from the Qt resources built into the test program. If the file can't be opened, the
// expectation fails and the text is empty.
std::string Fixture(const char* name)
{
    QFile file(u":/serp/"_qs + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

/// Reads and converts an answer, then waits until the logger has delivered what it was given.
SerpResultModel Convert(const std::string& json)
{
    const auto response = Serialization::ReadJson<Dto::SerpResponse>(json);
    EXPECT_TRUE(response);
    auto model = SerpResponseConverter::Convert(*response);
    QThreadPool::globalInstance()->waitForDone();
    return model;
}

// Takes the message of an entry where there is one and the exception's text otherwise, so a report
// and a bare error can both be compared as strings.
std::vector<std::string> LoggedTexts()
{
    QThreadPool::globalInstance()->waitForDone();
    std::vector<std::string> texts;
    for (const auto& error : LogRecorder::Instance().Errors())
        texts.push_back(error.message ? error.message->toStdString() : Testing::WhatOf(error.exception));
    return texts;
}

// Throws on a null pointer as well as on another kind, since the cast gives null for both; the
// test then ends with a message instead of a crash. The reference points into the page, which has
// to outlive it.
template <class T> const T& As(const std::shared_ptr<VerticalBaseModel>& vertical)
{
    const auto* typed = dynamic_cast<const T*>(vertical.get());
    if (!typed)
        throw std::runtime_error("the vertical has another kind");
    return *typed;
}

// An index past the end throws std::out_of_range from at. The returned reference lives only as
// long as the vertical that owns the item.
template <class T> const T& Item(const Sites::SitesVerticalModel& sites, std::size_t index)
{
    const auto* typed = dynamic_cast<const T*>(sites.Items.at(index).get());
    if (!typed)
        throw std::runtime_error("item " + std::to_string(index) + " has another kind");
    return *typed;
}

class SerpConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Waits before clearing, so that an error still on its way from the previous test can't
        // arrive afterwards and be counted in this one.
        QThreadPool::globalInstance()->waitForDone();
        LogRecorder::Instance().Clear();
    }
};

TEST_F(SerpConversionTest, SitesViewFollowsItsLayoutAndDropsOnlyBadCards)
{
    const auto page = Convert(Fixture("sites.json"));
    EXPECT_EQ(page.RequestId, u"r-sites");
    EXPECT_EQ(page.AppRequestId, u"app-1");
    EXPECT_EQ(page.RequestText, u"weather vienna");
    EXPECT_EQ(page.OriginalRequestText, u"wheather vienna");
    ASSERT_EQ(page.Verticals.size(), 1u);
    const auto& sites = As<Sites::SitesVerticalModel>(page.Verticals[0]);
    EXPECT_EQ(sites.NextPageUrl, u"/searchapi?text=weather&p=1");

    // Misspell, doc 0, map, doc 1, banner, event, events, place, auto, category, product, jobs,
    // timetable; doc 2 lacks its visible address, doc 3 has a null link, and a third banner is absent.
    ASSERT_EQ(sites.Items.size(), 13u);
    const auto& misspell = Item<Sites::MisspellModel>(sites, 0);
    EXPECT_EQ(misspell.AjaxUrl, u"https://127.0.0.1/search/searchapi?text=wheather&noreask=1");
    EXPECT_EQ(misspell.Text->Value, u"weather vienna");
    // The page's request identifier is handed on to the cards.
    EXPECT_EQ(misspell.RequestId, u"r-sites");

    const auto& first = Item<Sites::WebDocumentModel>(sites, 1);
    EXPECT_EQ(first.ViewUrl, u"https://one.example/"); // the first of two "view" actions
    EXPECT_EQ(first.AjaxUrl, u"/searchapi?text=weather&snippet=0");
    EXPECT_EQ(first.Title->Value, u"Weather in Vienna");
    EXPECT_EQ(first.Title->Id, u"w1");
    EXPECT_EQ(first.Date->Value.time(), QTime(22, 13, 20));
    ASSERT_EQ(first.Links.size(), 4u);
    EXPECT_EQ(first.Links[3].Title->Value, u"4");
    EXPECT_EQ(first.Fact->Value->Value, u"21");
    EXPECT_EQ(first.Organization->Address->Value, u"Ring 2");
    ASSERT_EQ(first.Organization->Phones.size(), 1u);
    EXPECT_EQ(first.Organization->Phones[0].Phone->Phone, u"+43 1 777");
    EXPECT_EQ(first.MapUrl, u"https://maps.example/o");
    ASSERT_TRUE(first.Video);
    EXPECT_EQ(first.Video->Thumb->Url, u"http://pics.example/t.png");
    EXPECT_EQ(first.Video->Duration->Value, std::chrono::seconds(61));
    EXPECT_FALSE(first.Video->Title);
    // Unlike the cards, the video inside a document gets no request identifier. isNull is stricter
    // than a comparison with an empty string, which would accept both null and empty.
    EXPECT_TRUE(first.Video->RequestId.isNull());

    EXPECT_EQ(Item<Sites::MapWizardModel>(sites, 2).Image->Url, u"http://127.0.0.1:8080/pictures/map/v.png");
    const auto& second = Item<Sites::WebDocumentModel>(sites, 3);
    EXPECT_EQ(second.Title->Value, u"Second");
    EXPECT_FALSE(second.Fact); // unreadable, logged, the document kept
    EXPECT_EQ(Item<Sites::BannerModel>(sites, 4).Warning->Value, u"Advert");

    const auto& event = Item<Sites::OvaltaEventWizardModel>(sites, 5);
    EXPECT_EQ(event.Title->Value, u"Header title");
    EXPECT_EQ(event.ViewUrl, QString()); // the event block's own actions
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(event.Showtimes, (std::vector<QString>{u"18:00"_qs, u"20:30"_qs}));
    EXPECT_FALSE(event.Year);
    const auto& events = Item<Sites::OvaltaEventsWizardModel>(sites, 6);
    ASSERT_EQ(events.Items.size(), 2u);
    EXPECT_EQ(events.Items[1].Title->Value, u"Second");
    const auto& place = Item<Sites::OvaltaPlaceWizardModel>(sites, 7);
    EXPECT_EQ(place.Organization->Address->Value, u"Ring 1, Vienna");
    EXPECT_EQ(place.Organization->Phones.at(0).Phone->Phone, u"+43 1 555");
    EXPECT_EQ(Item<Sites::AutoWizardModel>(sites, 8).Links.size(), 1u);
    EXPECT_EQ(Item<Sites::MarketProductWizardModel>(sites, 10).Price->Value, u"12 EUR");
    EXPECT_EQ(Item<Sites::LaboroWizardModel>(sites, 11).Links.at(0).Title->Value, u"Drivers");

    const auto& timetable = Item<Sites::TimetableWizardModel>(sites, 12);
    EXPECT_EQ(timetable.Type, Sites::TimetableType::SuburbanDirections);
    // The group that opens first is named by the answer and must match the title of one of the
    // groups.
    EXPECT_EQ(timetable.DefaultRouteGroup, u"A");
    ASSERT_EQ(timetable.RouteGroups.size(), 2u);
    // Routes arrive as one list and are sorted into their groups, keeping their order: route 2
    // goes to the first group, routes 1 and 3 to the second.
    ASSERT_EQ(timetable.RouteGroups[0].Routes.size(), 1u);
    EXPECT_EQ(timetable.RouteGroups[0].Routes[0].Number->Value, u"2");
    ASSERT_EQ(timetable.RouteGroups[1].Routes.size(), 2u);
    EXPECT_EQ(timetable.RouteGroups[1].Routes[0].Number->Value, u"1");
    EXPECT_EQ(timetable.RouteGroups[1].Routes[0].Duration->Value, std::chrono::seconds(90));
    // One second after midnight in the zone of the machine, so the departure has to be read as
    // local time for this to hold in every zone.
    EXPECT_EQ(timetable.RouteGroups[1].Routes[0].DepartureTime->Value,
              QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1), Qt::LocalTime));
    EXPECT_EQ(timetable.RouteGroups[1].Routes[1].Number->Value, u"3");

    // The unreadable fact and the document with a null link; nothing for the silent drops.
    EXPECT_EQ(LoggedTexts().size(), 2u);
}

TEST_F(SerpConversionTest, EveryOtherViewKindBecomesItsVertical)
{
    // The nine verticals keep the order of their views in the answer; views that can't be
    // converted leave no gap, so the indexes below simply count up.
    const auto page = Convert(Fixture("verticals.json"));
    EXPECT_TRUE(page.IsPorno);
    ASSERT_EQ(page.Verticals.size(), 9u);

    const auto& weather = As<Weather::WeatherVerticalModel>(page.Verticals[0]);
    EXPECT_EQ(weather.City->Value, u"Vienna");
    EXPECT_EQ(weather.Image->Value, u"skc_d");
    EXPECT_EQ(weather.Image->Id, u"i0");
    // Compared as text, which shows that the decimal keeps its digits exactly; a binary
    // floating-point value could come out rounded.
    EXPECT_EQ(weather.Temperature->Value.ToString(), "21.5");
    ASSERT_EQ(weather.Forecast.size(), 2u);
    // A part of the forecast may lack a date and is kept all the same.
    EXPECT_FALSE(weather.Forecast[0].Date);
    EXPECT_EQ(weather.Forecast[1].Type, Common::Models::WeatherDayPartType::NightShort);
    EXPECT_EQ(weather.Forecast[1].Date->Value.date(), QDate(1970, 1, 2));
    // Null, not merely empty: this view has no further page.
    EXPECT_TRUE(weather.NextPageUrl.isNull());

    const auto& translation = As<Translation::TranslationVerticalModel>(page.Verticals[1]);
    EXPECT_EQ(translation.ToLanguageCode->Value, u"de");
    EXPECT_EQ(translation.Languages.at(0).NameFrom->Value, u"German");
    EXPECT_EQ(translation.Translations.at(0).Translations, (std::vector<QString>{u"dog"_qs, u"hound"_qs}));
    EXPECT_EQ(translation.Translations.at(0).Synonyms.size(), 1u);
    EXPECT_TRUE(translation.Translations.at(0).Examples.empty());

    const auto& converter = As<ConverterVerticalModel>(page.Verticals[2]);
    EXPECT_EQ(converter.DataUrl, u"//127.0.0.1:8080/converter/rates?group=currency");
    EXPECT_EQ(converter.ToValue->Value.ToString(), "1.0842");
    EXPECT_EQ(converter.ToValue->Unit, u"USD");

    const auto& maps = As<Maps::MapsVerticalModel>(page.Verticals[3]);
    EXPECT_EQ(maps.Map->Title->Value, u"Pizza");
    EXPECT_DOUBLE_EQ(maps.Addresses.at(0).Coordinate->Latitude, 48.2);
    const auto& organization = maps.Organizations.at(0);
    EXPECT_EQ(organization.Address->Value, u"Main St 1");
    EXPECT_EQ(organization.Categories, (std::vector<QString>{u"Pizza"_qs, u"Cafe"_qs}));
    EXPECT_EQ(organization.Phones.size(), 2u);
    EXPECT_EQ(organization.VisibleUrl->Value, u"uno.example");

    EXPECT_EQ(As<News::NewsRubricVerticalModel>(page.Verticals[4]).Items.at(0).Image->Url,
              u"http://n.example/r.png");
    const auto& articles = As<News::NewsArticlesVerticalModel>(page.Verticals[5]);
    EXPECT_EQ(articles.Items.at(0).Source->Value, u"Daily");
    EXPECT_EQ(articles.NextPageUrl, u"/searchapi?text=all&type=news&p=1");
    const auto& story = As<News::NewsStoryVerticalModel>(page.Verticals[6]);
    EXPECT_EQ(story.Title->Value, u"Big story");
    // The top articles are required for a story, the other articles are not, so a story with an
    // empty Items list is still complete.
    EXPECT_EQ(story.TopItems.size(), 1u);
    EXPECT_TRUE(story.Items.empty());

    const auto& images = As<Images::ImagesVerticalModel>(page.Verticals[7]);
    ASSERT_EQ(images.Items.size(), 2u); // the card without a thumbnail is dropped
    EXPECT_EQ(images.Items[0].Sources.size(), 2u);
    EXPECT_EQ(images.Items[0].Sources[0].Image->Url, u"http://p.example/1.png");
    EXPECT_EQ(images.Items[1].Sources.size(), 2u); // its own block has no picture, both duplicates do
    EXPECT_EQ(images.NextPageUrl, u"/searchapi?text=all&type=images&p=1");

    const auto& video = As<Video::VideoVerticalModel>(page.Verticals[8]);
    // An empty list of videos still makes a vertical, here one that only carries the address of
    // the next page.
    EXPECT_TRUE(video.Items.empty());
    EXPECT_EQ(video.NextPageUrl, u"/searchapi?text=all&type=video&p=1");

    // The unreadable video view (its error, then the report), the extra snippet, the null and the
    // two unknown kinds.
    const auto texts = LoggedTexts();
    // One text is the video view's own error. Four reports have empty brackets, for that view, the
    // null and the two unknown kinds, where there is no view type to name. The sixth names the
    // extra snippet, which was read but has no vertical: 1 + 4 + 1 = 6.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Could not convert view []"), 4);
    EXPECT_EQ(std::count(texts.begin(), texts.end(),
                         "Could not convert view [Tovrin.Search.Serp.Dto.ExtraSnippetView]"),
              1);
}

TEST_F(SerpConversionTest, ABadViewCostsThatViewOnly)
{
    // Two entries mean that the view was broken: its own error comes first, then the report that
    // it could not be converted. Zero means that nothing was wrong but there was nothing to show
    // either, as with a map without addresses; such a view is left out silently. The last row
    // differs: a layout without cards still gives a vertical.
    const struct
    {
        const char* view;
        std::size_t logged; // its own errors and the report
    } cases[] = {
        {R"({"@type":"VideoView"})", 2},                          // no items
        {R"({"@type":"VideoView","items":[null]})", 2},           // a null card
        {R"({"@type":"NewsStoryView","story":{"story":{}}})", 2}, // no top articles
        {R"({"@type":"NewsArticlesView","items":[{}]})", 2},      // no article
        {R"({"@type":"WeatherView","weather":{"header":{},"currentWeather":{"image":{}},"forecast":[)"
         R"({"dayPart":{"text":"Morning"},"image":{}}]}})",
         2}, // day part in capitals
        {R"({"@type":"WeatherView","weather":{"header":{},"currentWeather":{},"forecast":[]}})",
         2}, // no icon
        {R"({"@type":"TranslationView","translation":{"header":{},"languages":[],"translations":[{}]}})", 2},
        {R"({"@type":"TranslationView","translation":{"header":{}}})", 2}, // no languages
        {R"({"@type":"ConverterView","converter":{"converter":{}}})", 2},  // no data address
        {R"({"@type":"MapView","header":{"header":{}},"addresses":[null]})", 2},
        {R"({"@type":"MapView","header":{"header":{}}})", 0},              // nothing to show
        {R"({"@type":"MapView","addresses":[{"address":{}}]})", 0},        // no header
        {R"({"@type":"ImagesView","items":[{"image":{"image":{}}}]})", 0}, // no thumbnails
        {R"({"@type":"ImagesView","items":{"not":"a list"}})", 2},         // unreadable
        {R"({"@type":"SitesView","@layout":""})", 0},
    };
    for (const auto& c : cases) {
        // The recorder adds up over the rows, so it has to be emptied for the count of each one.
        LogRecorder::Instance().Clear();
        // A valid view follows the one under test. It shows that the conversion goes on after a
        // failure, and it has to be the last vertical whatever happens to the first.
        const auto page = Convert(std::string(R"({"info":{"requestId":"r"},"viewports":[)") + c.view +
                                  R"(,{"@type":"VideoView","items":[]}]})");
        // Comparing with a string_view compares the characters; two char pointers would compare
        // addresses. Only the empty sites view survives next to the valid one, so its row expects
        // two verticals.
        ASSERT_EQ(page.Verticals.size(),
                  c.view == std::string_view(R"({"@type":"SitesView","@layout":""})") ? 2u : 1u)
            << c.view;
        EXPECT_NE(dynamic_cast<const Video::VideoVerticalModel*>(page.Verticals.back().get()), nullptr)
            << c.view;
        EXPECT_EQ(LoggedTexts().size(), c.logged) << c.view;
    }
}

TEST_F(SerpConversionTest, ABadCardCostsThatCardOnly)
{
    // Each name in the layout asks for one card. Lists are used up in turn: three BannerCard names
    // over a null and one banner give a dropped card, an item and an absent card, so one item and
    // no error. A single card is reused: naming MisspellCard twice gives two items. A broken card
    // logs one error, not the two of a broken view, while an unknown timetable type such as
    // "trains" is dropped silently.
    const struct
    {
        // Members of the sites view as JSON text, spliced in behind the layout; they come without
        // outer braces.
        const char* cards;
        // Card kinds separated by dots, in the order in which they are to appear.
        const char* layout;
        std::size_t items;
        std::size_t logged;
    } cases[] = {
        {R"("webDocuments":[{"body":{"title":{},"visibleUrl":{}}},{"body":{"title":{},"visibleUrl":{}}}])",
         "WebDocumentCard.WebDocumentCard.WebDocumentCard", 2, 0},
        {R"("misspell":{"misspell":{}})", "MisspellCard.MisspellCard", 2, 0},
        {R"("misspell":{})", "MisspellCard", 0, 1}, // no block
        {R"("timetable":{"header":{"type":{"text":"trains"}}})", "TimetableCard", 0, 0},
        {R"("timetable":{"header":{"type":{"text":"transports"},"defaultRouteGroup":{}},"routeGroups":[{}],)"
         R"("routes":[]})",
         "TimetableCard", 0, 1}, // a group without a title
        {R"("timetable":{"header":{"type":{"text":"directions"},"defaultRouteGroup":{}},)"
         R"("routeGroups":[{"title":{"text":"A"}}]})",
         "TimetableCard", 0, 1}, // a group but no routes
        {R"("timetable":{"header":{"type":{"text":"directions"},"defaultRouteGroup":{}},"routeGroups":[]})",
         "TimetableCard", 1, 0}, // no groups need no routes
        {R"("timetable":{"header":{"type":{"text":"directions"},"defaultRouteGroup":{}}})", "TimetableCard",
         0, 1}, // no groups at all
        {R"("ovaltaEvent":{"event":{"nearestTimes":[null]},"header":{}})", "OvaltaEventCard", 0, 1},
        {R"("ovaltaEvent":{"event":{}})", "OvaltaEventCard", 0, 1},        // no header
        {R"("ovaltaEvents":{"events":[null]})", "OvaltaEventsCard", 0, 0}, // no header: nothing
        {R"("ovaltaEvents":{"header":{},"events":[null]})", "OvaltaEventsCard", 0, 1},
        {R"("banners":[null,{"banner":{}}])", "BannerCard.BannerCard.BannerCard", 1, 0},
        {R"("auto":"not a card","map":{"header":{}})", "AutoCard.MapCard", 1, 1}, // unreadable, then skipped
        {R"("laboro":{"laboro":{},"links":[{},{},{},{},null]})", "LaboroCard", 1,
         0}, // only four links are read
    };
    for (const auto& c : cases) {
        LogRecorder::Instance().Clear();
        // The row's layout and cards become one sites view, for example
        // {"@type":"SitesView","@layout":"MisspellCard","misspell":{}}.
        const auto page =
            Convert(std::string(R"({"info":{"requestId":"r"},"viewports":[{"@type":"SitesView",)") +
                    R"("@layout":")" + c.layout + R"(",)" + c.cards + "}]}");
        // The vertical stays even when its only card was dropped; it then has no items.
        ASSERT_EQ(page.Verticals.size(), 1u) << c.cards;
        EXPECT_EQ(As<Sites::SitesVerticalModel>(page.Verticals[0]).Items.size(), c.items) << c.cards;
        EXPECT_EQ(LoggedTexts().size(), c.logged) << c.cards;
    }
}

// The first action with the wanted intent decides, even if it turns out to be useless: with empty
// data there is no address, although a later action of the same intent has one. Null actions and
// actions without an intent are passed over, and "View" does not match "view".
TEST(SerpActionTest, TheFirstActionOfAnIntentGivesTheUri)
{
    // The schema goes in front with a colon, so "tel" and "123" give "tel:123". An empty schema
    // before "//x.example/a" gives an https address, and without a schema "/searchapi?p=1" stays
    // relative as it is.
    const struct
    {
        const char* block;
        const char* intent;
        const char* uri; // nullptr: none
    } cases[] = {
        {R"({"actions":[{"schema":"tel","data":"123","intent":"view"}]})", "view", "tel:123"},
        {R"({"actions":[{"schema":"tel","data":"//x","intent":"view"}]})", "view", "tel://x"},
        {R"({"actions":[{"schema":"","data":"//x.example/a","intent":"view"}]})", "view",
         "https://x.example/a"},
        {R"({"actions":[{"data":"/searchapi?p=1","intent":"ajax"}]})", "ajax", "/searchapi?p=1"},
        {R"({"actions":[{"schema":"tel","data":"","intent":"view"}]})", "view", nullptr},
        {R"({"actions":[{"schema":"tel","intent":"view"}]})", "view", nullptr},
        {R"({"actions":[{"data":"a","intent":"View"},{"data":"b","intent":"view"}]})", "view", "b"},
        {R"({"actions":[{"data":"a"},null,{"data":"b","intent":"view"},{"data":"c","intent":"view"}]})",
         "view", "b"},
        {R"({"actions":[{"data":"","intent":"view"},{"data":"b","intent":"view"}]})", "view", nullptr},
        {R"({"actions":[{"data":"a","intent":"view"}]})", "ajax", nullptr},
        {R"({})", "view", nullptr},
    };
    for (const auto& c : cases) {
        const auto block = Serialization::ReadJson<Dto::Block>(c.block);
        // Ends the test here if the row can't be read, since the block is dereferenced next.
        ASSERT_TRUE(block) << c.block;
        const QString uri = block->GetActionUri(QString::fromLatin1(c.intent));
        // A row without an address demands a null string. Comparing with an empty one would also
        // let through an address that is present but empty.
        if (c.uri)
            EXPECT_EQ(uri, QString::fromLatin1(c.uri)) << c.block;
        else
            EXPECT_TRUE(uri.isNull()) << c.block << " gave " << uri.toStdString();
    }
}

TEST_F(SerpConversionTest, AnswersWithoutViewsOrRequestIdentifier)
{
    // An answer without a list of views is a valid page with no verticals.
    auto page = Convert(R"({"info":{"requestId":"r","requestText":"q"}})");
    EXPECT_EQ(page.RequestText, u"q");
    EXPECT_TRUE(page.Verticals.empty());

    // With an empty request identifier the converters refuse every view, even the empty video view
    // that converts without trouble in the other tests.
    page = Convert(R"({"info":{"requestId":""},"viewports":[{"@type":"VideoView","items":[]},)"
                   R"({"@type":"ConverterView"}]})");
    EXPECT_TRUE(page.Verticals.empty());
    // The first answer logged nothing, so the count is two entries for each of the two views of
    // the second.
    EXPECT_EQ(LoggedTexts().size(), 4u); // each view: the converter's refusal and the report

    // A response without its info block is an error of the whole answer and throws, unlike the
    // faults inside a view, which are only logged.
    EXPECT_THROW(SerpResponseConverter::Convert(Dto::SerpResponse{}), ArgumentNullException);
}

TEST_F(SerpConversionTest, MalformedAnswersFailTheRead)
{
    // The faults here are in the frame of the answer: a view that is no object, a kind that is an
    // object or a list, views that are no list, and text that breaks off. None of them can be
    // pinned on a single view, so the whole read throws.
    for (const char* answer : {
             R"({"info":{},"viewports":[5]})",
             R"({"info":{},"viewports":[{"@type":{"a":1}}]})",
             R"({"info":{},"viewports":[{"@type":["SitesView"]}]})",
             R"({"info":{},"viewports":{}})",
             R"({"info":{},"viewports":[{"@type":"SitesView")",
         })
        EXPECT_THROW(Serialization::ReadJson<Dto::SerpResponse>(answer), Serialization::JsonReadException)
            << answer;
    // A JSON null is no error: the read succeeds and yields no value, so callers have to check the
    // result before using it.
    EXPECT_FALSE(Serialization::ReadJson<Dto::SerpResponse>("null"));
}

TEST_F(SerpConversionTest, TheKindMayComeAnywhereInTheView)
{
    // The same members are placed once behind the kind and once before it. A reader that chose the
    // view type from the first member alone would fail on the second form.
    const std::string members =
        R"("items":[{"video":{"title":{"text":"A"},"duration":{"value":61}}}],"pager":{"nextPageLoader":{)"
        R"("actions":[{"data":"/p2","intent":"ajax"}]}})";
    const auto first =
        Convert(R"({"info":{"requestId":"r"},"viewports":[{"@type":"VideoView",)" + members + "}]}");
    const auto last =
        Convert(R"({"info":{"requestId":"r"},"viewports":[{)" + members + R"(,"@type":"VideoView"}]})");
    ASSERT_EQ(first.Verticals.size(), 1u);
    // The written JSON stands in for comparing the two models member by member. It covers the
    // items, their durations and the next page.
    EXPECT_EQ(Serialization::WriteJson(first), Serialization::WriteJson(last));
    EXPECT_EQ(LoggedTexts().size(), 0u);

    // A bad view costs itself either way; a kind that is an object fails the answer either way.
    const auto bad = Convert(R"({"info":{"requestId":"r"},"viewports":[{"items":{},"@type":"VideoView"},)"
                             R"({"@type":"VideoView","items":{}},{"@type":"VideoView","items":[]}]})");
    // Both bad views have items that are no list, one with the kind last and one with it first.
    // Each logs its error and its report, which makes four, and only the valid third view is left.
    EXPECT_EQ(bad.Verticals.size(), 1u);
    EXPECT_EQ(LoggedTexts().size(), 4u);
    EXPECT_THROW(Serialization::ReadJson<Dto::SerpResponse>(R"({"viewports":[{"items":[],"@type":{}}]})"),
                 Serialization::JsonReadException);
}

TEST_F(SerpConversionTest, StoredPagesKeepTheirVerticalKinds)
{
    const auto page = Convert(Fixture("sites.json"));
    const auto other = Convert(Fixture("verticals.json"));
    // Two pages together hold site cards and the other verticals, so many derived types pass
    // through one write and read.
    const std::vector<SerpResultModel> pages{page, other};
    const std::string json = Serialization::WriteJson(pages);
    // The type name written next to each derived object is what lets the reader create the right
    // class again. Pages already stored depend on these names, so renaming one breaks reading
    // them.
    EXPECT_NE(
        json.find(R"("$type":"Tovrin.Search.Serp.Models.Sites.TimetableWizardModel, Tovrin.Search.Serp")"),
        std::string::npos);
    const auto back = Serialization::ReadJson<std::vector<SerpResultModel>>(json);
    ASSERT_TRUE(back);
    // Writing the pages read back must give the same text, so no serialized member is lost or
    // changed on the way.
    EXPECT_EQ(Serialization::WriteJson(*back), json);
    const auto& sites = As<Sites::SitesVerticalModel>(back->at(0).Verticals.at(0));
    // The casts prove that the concrete types came back and not just their members: As and Item
    // throw if a vertical or a card is of another class. Position 12 is the timetable, as in the
    // test of the sites view.
    EXPECT_EQ(Item<Sites::TimetableWizardModel>(sites, 12).RouteGroups.size(), 2u);
    EXPECT_EQ(As<Weather::WeatherVerticalModel>(back->at(1).Verticals.at(0)).Forecast.size(), 2u);
}

} // namespace
} // namespace Tovrin::Search::Serp
