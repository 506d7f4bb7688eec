/*
 * Taps view models of the home page through ClickCommand and checks where the tap ends: at the
 * fake launcher, at the fake browser, on a navigation page or in the log. Two of the tests are
 * tables that pair a link, or the state of the weather app, with its expected outcome; their loops
 * clear earlier records, build a view model and tap it. Launches and opened pages are compared at
 * once, while log texts arrive from other threads and go through EventsAfter and ErrorsAfter,
 * which wait for a given count.
 */
#include <gtest/gtest.h>

#include "app/ViewModels/Kavlo/AlertViewModel.h"
#include "app/ViewModels/Kavlo/InformersViewModel.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/Kavlo/MoviesViewModel.h"

namespace Tovrin::Search::Testing::Kavlo {
namespace {

using namespace App::ViewModels;

class KavloActionsTest : public KavloFixture
{
protected:
    static MovieModel Movie(QString link)
    {
        MovieModel movie;
        movie.ActionUri = std::move(link);
        return movie;
    }
    // The type also shows up in the logged event: an informer of type "more" is expected to log
    // "Kavlo: more informer tap".
    static InformerModel Informer(const char* type, QString link = {})
    {
        InformerModel informer;
        informer.Type = QString::fromLatin1(type);
        informer.ActionUri = std::move(link);
        return informer;
    }
};

TEST_F(KavloActionsTest, EveryLinkKindEndsWhereItShould)
{
    // The launched list is compared in all cases, so an empty one means that the launcher must
    // stay untouched. An empty browser means that no page may open, while an empty error leaves
    // the error log unchecked.
    const struct
    {
        const char* name;
        // An address inside a link may be escaped twice: %253A decodes to %3A and then to a colon.
        // The colour %2523FF0000 becomes #FF0000 in the same way, and FFFFFF is accepted without
        // its hash.
        QString link;
        // An intent without a fallback expects one launch with an empty string, which is not the
        // same as an empty list: the launcher is still called.
        QStringList launched;
        // The expected values hold the secondary colour first and the primary one after it. Where
        // the link gives no usable colour they are white and black, so primary_color=zz still
        // opens the page, with black.
        std::optional<WebBrowserParameters> browser;
        // An in-app address that is missing, is no URL or has the javascript or file scheme ends
        // as this text, with neither launcher nor browser called.
        QString error;
    } cases[] = {
        {"web", u"https://news.tovrin.example/a?b=1"_qs, {u"https://news.tovrin.example/a?b=1"_qs}, {}, {}},
        {"plain http", u"http://tovrin.example"_qs, {u"http://tovrin.example"_qs}, {}, {}},
        {"in-app, escaped twice, with colours",
         u"amberhide://open?url=https%253A%252F%252Fm.tovrin.example%252Fpage%253Fq%253Dtea"
         "&primary_color=%2523FF0000&secondary_color=FFFFFF"_qs,
         {},
         WebBrowserParameters{
             u"https://m.tovrin.example/page?q=tea"_qs, {}, QColor(255, 255, 255), QColor(255, 0, 0), true},
         {}},
        {"in-app without colours",
         u"inner://open?url=https%3A%2F%2Fm.tovrin.example"_qs,
         {},
         WebBrowserParameters{
             u"https://m.tovrin.example"_qs, {}, QColor(255, 255, 255), QColor(0, 0, 0), true},
         {}},
        {"in-app, a bad colour",
         u"inner://open?url=https%3A%2F%2Fm.tovrin.example&primary_color=zz"_qs,
         {},
         WebBrowserParameters{
             u"https://m.tovrin.example"_qs, {}, QColor(255, 255, 255), QColor(0, 0, 0), true},
         {}},
        {"in-app, not an address", u"inner://open?url=nothing"_qs, {}, {}, u"Not a valid URL"_qs},
        {"in-app, no address", u"inner://open?title=x"_qs, {}, {}, u"Not a valid URL"_qs},
        {"in-app, a script", u"inner://open?url=javascript%3Aalert(1)"_qs, {}, {}, u"Not a valid URL"_qs},
        {"in-app, a local file",
         u"inner://open?url=file%3A%2F%2F%2Fetc%2Fpasswd"_qs,
         {},
         {},
         u"Not a valid URL"_qs},
        {"intent with a fallback",
         u"intent://scan/#Intent;scheme=tovrin;S.browser_fallback_url=http%253A%252F%252Fm.tovrin.example%252Fscan;end"_qs,
         {u"http://m.tovrin.example/scan"_qs},
         {},
         {}},
        {"intent without a fallback", u"intent://scan/#Intent;scheme=tovrin;end"_qs, {QString()}, {}, {}},
        {"mail", u"mailto:team@tovrin.example"_qs, {}, {}, {}},
        {"no link", QString(), {}, {}, {}},
        {"relative link", u"/path"_qs, {}, {}, {}},
    };
    int taps = 0;
    for (const auto& c : cases) {
        // The fakes and the log sink outlive one pass of the loop, so the previous case's records
        // would be counted here. The sink must be emptied before the tap, since the waits below
        // count from an empty list.
        launcher->launched.clear();
        browser->opened.clear();
        LoggedTexts::Instance().Clear();
        MovieViewModel movie(Movie(c.link));
        movie.ClickCommand()->Execute({});
        ++taps;
        EXPECT_EQ(launcher->launched, c.launched) << c.name;
        if (c.browser) {
            // Ends the test if nothing was opened, because the next check reads element 0.
            ASSERT_EQ(browser->opened.size(), 1u) << c.name;
            EXPECT_EQ(browser->opened[0], *c.browser) << c.name;
        } else {
            EXPECT_TRUE(browser->opened.empty()) << c.name;
        }
        // Every tap is counted, whatever its link.
        EXPECT_EQ(EventsAfter(1), QStringList{u"Kavlo: Movie tap"_qs}) << c.name;
        if (!c.error.isEmpty())
            EXPECT_EQ(ErrorsAfter(1), QStringList{c.error}) << c.name;
    }
    EXPECT_EQ(taps, int(std::size(cases)));
}

TEST_F(KavloActionsTest, WeatherInformerOpensTheWeatherAppOrFallsBackToItsLink)
{
    const QString key = App::WeatherAppLauncher::IsWeatherAppPromotedKey.toString();
    const struct
    {
        const char* name;
        bool installed;
        // Empty stands for a key that is not stored, which is different from a stored false.
        std::optional<bool> promoted;
        // Region 42 becomes geoid=42 in the app's address. Without a region the tap uses the
        // informer's own link, even with the app installed.
        bool hasRegion;
        QStringList launched;
        QString event;
        // The key turns true when the app is missing and was not offered before; that tap still
        // launches the app's address, and later ones use the link. With the app installed the key
        // stays absent.
        std::optional<bool> promotedAfter;
    } cases[] = {
        {"installed",
         true,
         {},
         true,
         {u"tovrin.weather:forecast?geoid=42"_qs},
         u"Kavlo: weather app URI"_qs,
         {}},
        {"missing, offered once",
         false,
         {},
         true,
         {u"tovrin.weather:forecast?geoid=42"_qs},
         u"Kavlo: weather app URI"_qs,
         true},
        {"missing, offered before",
         false,
         true,
         true,
         {u"https://weather.tovrin.example/"_qs},
         u"Kavlo: weather informer tap"_qs,
         true},
        {"no region",
         true,
         {},
         false,
         {u"https://weather.tovrin.example/"_qs},
         u"Kavlo: weather informer tap"_qs,
         {}},
    };
    for (const auto& c : cases) {
        launcher->launched.clear();
        LoggedTexts::Instance().Clear();
        // An earlier case may have left true behind, so the key goes first and is written again
        // only where the case gives a value.
        settings.Remove(key);
        if (c.promoted)
            settings.SetValue<bool>(key, *c.promoted);
        applications.weatherInstalled = c.installed;
        regions.region =
            c.hasRegion ? std::optional(Common::Models::RegionModel{42, u"Lindenburg"_qs, {}}) : std::nullopt;

        InformerViewModel weather(Informer("weather", u"https://weather.tovrin.example/"_qs));
        weather.ClickCommand()->Execute({});
        EXPECT_EQ(launcher->launched, c.launched) << c.name;
        EXPECT_EQ(EventsAfter(1), QStringList{c.event}) << c.name;
        EXPECT_EQ(settings.TryGetValue<bool>(key), c.promotedAfter) << c.name;
    }
}

TEST_F(KavloActionsTest, NativeLinksOpenTheServicesPageAndTheAlertsDescription)
{
    auto* navigation = Search::App::Container::Get<Mvvm::NavigationService>().get();
    InformerViewModel more(Informer("more", u"native://services"_qs));
    more.ClickCommand()->Execute({});
    EXPECT_NE(dynamic_cast<ServicesViewModel*>(navigation->CurrentObject()), nullptr);
    EXPECT_EQ(EventsAfter(1), QStringList{u"Kavlo: more informer tap"_qs});

    ServiceViewModel service(Informer("music", u"native://music"_qs));
    service.ClickCommand()->Execute({});
    // The music link is logged like the others but must leave the depth at 1, with no further page
    // on the stack.
    EXPECT_EQ(navigation->Depth(), 1);
    // The sink is not cleared between the two taps, hence a count of 2. Looking for the text
    // anywhere in the list keeps the check independent of the order of delivery.
    EXPECT_TRUE(EventsAfter(2).contains(u"Kavlo: music service tap"_qs));

    AlertItemModel line{{u"native://alert"_qs}, u"Ice on the roads"_qs, u"<h1>Ice</h1><p>Take care.</p>"_qs};
    AlertItemViewModel(line, Qt::white, Qt::black).ClickCommand()->Execute({});
    ASSERT_EQ(browser->opened.size(), 1u);
    // A description is shown as Content with an empty Url: the view model wraps the fragment in a
    // whole HTML document with its own styles and puts it unchanged into the body.
    EXPECT_FALSE(browser->opened[0].IsTitleVisible);
    EXPECT_TRUE(browser->opened[0].Url.isEmpty());
    EXPECT_TRUE(browser->opened[0].Content.startsWith(u"<!DOCTYPE html><html><head>"_qs));
    EXPECT_TRUE(browser->opened[0].Content.contains(u"<body><h1>Ice</h1><p>Take care.</p></body>"_qs));
    EXPECT_TRUE(browser->opened[0].Content.contains(u"h1 { font-family"_qs));

    // With no description there is nothing to show, so the same native link opens no second page
    // and the count stays at 1.
    line.Description.clear();
    AlertItemViewModel(line, Qt::white, Qt::black).ClickCommand()->Execute({});
    EXPECT_EQ(browser->opened.size(), 1u);
}

} // namespace
} // namespace Tovrin::Search::Testing::Kavlo
