/*
 * Builds the view models of the home page's blocks from small hand-filled models and checks the
 * values they offer for display: texts, colours, sizes, numbering and which items remain. The
 * fixture's fakes supply the surroundings, such as the screen, the stored model and the manual
 * clock. Date tests run in steps: the alert hands an action to the fake scheduler, the test moves
 * the clock and runs that action itself, then checks the new date and the next scheduled time.
 * Cultures are either passed in or set as the current one, and one test tells the two apart.
 */
#include <gtest/gtest.h>

#include <QThread>

#include "app/ViewModels/FocusSearchBarMessage.h"
#include "app/ViewModels/Kavlo/AlertViewModel.h"
#include "app/ViewModels/Kavlo/InformersViewModel.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/Kavlo/MoviesViewModel.h"
#include "app/ViewModels/Kavlo/NewsViewModel.h"
#include "app/ViewModels/Kavlo/PoiViewModel.h"
#include "app/ViewModels/Kavlo/QuotesViewModel.h"
#include "app/ViewModels/Kavlo/ServicesViewModel.h"
#include "app/ViewModels/Kavlo/TvViewModel.h"
#include "app/ViewModels/Kavlo/WeatherViewModel.h"
#include "base/Globalization/Format.h"
#include "platform/mvvm/EventAggregator.h"
#include "support/Await.h"

namespace Tovrin::Search::Testing::Kavlo {
namespace {

using namespace App::ViewModels;
using Tovrin::Testing::Await;

class KavloBlocksTest : public KavloFixture
{
protected:
    // The date matches the fixture's clock, 19 December 2026, so the alert counts as today's.
    // Colours are written alpha first: {255, 0, 90, 100} is the opaque QColor(0, 90, 100).
    static AlertModel Alert(int lines)
    {
        AlertModel model;
        model.City = u"Lindenburg"_qs;
        model.Date = QDateTime(QDate(2026, 12, 19), QTime(10, 0), Qt::LocalTime);
        model.BackgroundColor = {255, 0, 90, 100};
        model.Color = {255, 255, 255, 255};
        for (int i = 0; i < lines; ++i)
            model.Items.push_back({{}, u"Line %1"_qs.arg(i), u"<p>Details</p>"_qs});
        return model;
    }
    // An informer without a count is a case of its own, not the same as a count of zero.
    static InformerModel Informer(const char* type, std::optional<std::int32_t> count = std::nullopt)
    {
        InformerModel informer;
        informer.Type = QString::fromLatin1(type);
        informer.Count = count;
        informer.Text = informer.Type;
        return informer;
    }
};

TEST_F(KavloBlocksTest, AlertLinesGetRisingShadesThatThenAlternate)
{
    AlertViewModel alert(Alert(6), Globalization::Culture::ForName(u"en"));

    std::vector<int> alphas;
    for (int i = 0; i < alert.Items()->Count(); ++i)
        alphas.push_back((*alert.Items())[i].BackgroundColor().alpha());
    // The values are 30, 40, 50 and 60 percent of 255, rounded down: 76.5 gives 76 and 127.5 gives
    // 127. From the fifth line on the last two shades take turns, so a long alert does not grow
    // ever more opaque.
    EXPECT_EQ(alphas, (std::vector<int>{76, 102, 127, 153, 127, 153}));
    EXPECT_EQ((*alert.Items())[0].Color(), QColor(255, 255, 255));
    EXPECT_TRUE(alert.HasItems());
    EXPECT_FALSE(AlertViewModel(Alert(0), Globalization::Culture::ForName(u"en")).HasItems());
}

TEST_F(KavloBlocksTest, AlertShowsItsDateAndTurnsAtEachMidnight)
{
    AlertViewModel alert(Alert(0), Globalization::Culture::ForName(u"en"));
    EXPECT_EQ(alert.Date(), u"19 December, SAT"_qs);
    ASSERT_EQ(scheduler->actions.size(), 1u);
    // The first turn is due at the next local midnight, not 24 hours after the alert was made.
    EXPECT_EQ(scheduler->actions[0].time, QDateTime(QDate(2026, 12, 20), QTime(0, 0), Qt::LocalTime));

    // The scheduler may run a due action on another thread: the date still turns on the view
    // model's own thread.
    int changes = 0;
    QThread* changedOn = nullptr;
    // Connected without a receiver object, the lambda runs on whichever thread emits the signal,
    // and that is what lets it record the thread of the change.
    QObject::connect(&alert, &AlertViewModel::dateChanged, [&] {
        ++changes;
        changedOn = QThread::currentThread();
    });
    // The clock has to reach midnight before the action runs, because the alert takes the new day
    // from it.
    clock.SetUtcNow(QDateTime(QDate(2026, 12, 20), QTime(0, 0), Qt::LocalTime).toUTC());
    // After the join the action has returned, but the change is handed over to the view model's
    // thread and may still be pending, hence the wait.
    std::thread([action = scheduler->actions[0].action] { action(); }).join();
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return changes == 1; }));
    EXPECT_EQ(changedOn, alert.thread());
    EXPECT_EQ(alert.Date(), u"20 December, SUN"_qs);
    // Turning the date books the following midnight, so there is one new entry per turn and the
    // chain goes on day by day.
    ASSERT_EQ(scheduler->actions.size(), 2u);
    EXPECT_EQ(scheduler->actions[1].time, QDateTime(QDate(2026, 12, 21), QTime(0, 0), Qt::LocalTime));
}

// A date from 1990 must not be shown or stepped through day by day: the alert jumps to the clock's
// today and books a single action, for tomorrow.
TEST_F(KavloBlocksTest, AlertDatedInThePastShowsTodayAndSchedulesOnce)
{
    auto model = Alert(0);
    model.Date = QDateTime(QDate(1990, 1, 1), QTime(10, 0), Qt::LocalTime);
    AlertViewModel alert(model, Globalization::Culture::ForName(u"ru"));

    const QDate today = Now().toLocalTime().date();
    // Day and month keep the culture's own case and only the weekday is put in capitals, so the
    // expected text is formatted in two parts.
    EXPECT_EQ(alert.Date(), Globalization::FormatDateTime(Globalization::Culture::ForName(u"ru"),
                                                          QDateTime(today, QTime(0, 0)), u"d MMMM, ") +
                                Globalization::FormatDateTime(Globalization::Culture::ForName(u"ru"),
                                                              QDateTime(today, QTime(0, 0)), u"ddd")
                                    .toUpper());
    ASSERT_EQ(scheduler->actions.size(), 1u);
    EXPECT_EQ(scheduler->actions[0].time.date(), today.addDays(1));
}

TEST_F(KavloBlocksTest, ReplacedAlertStopsTurningItsDate)
{
    auto alert = std::make_unique<AlertViewModel>(Alert(0), Globalization::Culture::ForName(u"en"));
    // The scheduler still holds the action after its alert is gone. Running it must do nothing:
    // processEvents delivers whatever it may have posted, and no second entry may appear.
    alert.reset();
    scheduler->actions[0].action();
    QCoreApplication::processEvents();
    EXPECT_EQ(scheduler->actions.size(), 1u);
}

TEST_F(KavloBlocksTest, AlertBackgroundIsItsPictureOnlyForAnAbsoluteAddress)
{
    auto model = Alert(0);
    model.ImageUrl = u"images/winter.jpg"_qs;
    // A relative path counts as no picture. The background colour stays available beside a
    // picture, as the last check shows.
    EXPECT_FALSE(AlertViewModel(model, Globalization::Culture::ForName(u"en")).HasImage());
    model.ImageUrl = u"https://img.tovrin.example/winter.jpg"_qs;
    AlertViewModel withImage(model, Globalization::Culture::ForName(u"en"));
    EXPECT_TRUE(withImage.HasImage());
    EXPECT_EQ(withImage.ImageUrl(), model.ImageUrl);
    EXPECT_EQ(withImage.BackgroundColor(), QColor(0, 90, 100));
}

TEST_F(KavloBlocksTest, AlertShortcutsFocusTheSearchBarAndStartVoiceSearch)
{
    // The event aggregator delivers the message to this local subscriber during the call, so the
    // count can be read straight after it.
    struct Focus final : QObject, Mvvm::IHandle<FocusSearchBarMessage>
    {
        void Handle(const FocusSearchBarMessage&) override { ++count; }
        int count = 0;
    } focus;
    Search::App::Container::Get<Mvvm::EventAggregator>()->Subscribe(&focus);
    AlertViewModel alert(Alert(0), Globalization::Culture::ForName(u"en"));
    alert.FocusSearchBar();
    EXPECT_EQ(focus.count, 1);
    alert.LaunchSpeechRecognizer();
    EXPECT_EQ(speech->launches, 1);
    // Availability changes after the alert was built, so the alert has to ask the launcher at the
    // time of the call instead of keeping an earlier answer.
    speech->available = false;
    EXPECT_FALSE(alert.IsSpeechRecognizerAvailable());
}

TEST_F(KavloBlocksTest, InformersLeaveOutMoreWithoutServicesAndFormatTheirCounts)
{
    InformersModel model;
    model.Items = {Informer("weather", -3), Informer("traffic", 12345), Informer("more"), Informer("mail")};
    InformersViewModel without(model);
    // With no services, "more" is dropped and the others keep their order, which puts "mail" at
    // index 2. Only the weather count gets a degree sign; 12345 stays without digit grouping, and
    // a missing count gives an empty text.
    ASSERT_EQ(without.Items()->Count(), 3);
    EXPECT_EQ((*without.Items())[0].Count(), u"-3°"_qs);
    EXPECT_EQ((*without.Items())[1].Count(), u"12345"_qs);
    EXPECT_EQ((*without.Items())[2].Count(), QString());

    model.Services = {Informer("music")};
    InformersViewModel with(model);
    ASSERT_EQ(with.Items()->Count(), 4);
    EXPECT_EQ((*with.Items())[2].Type(), u"more"_qs);
}

TEST_F(KavloBlocksTest, WeatherTakesItsFirstEntrysColourOrWhite)
{
    WeatherModel model;
    model.Title = u"Weather"_qs;
    // White is the fallback when there is no entry to take a colour from.
    EXPECT_EQ(WeatherViewModel(model).Color(), QColor(255, 255, 255));
    model.Items = {{{255, 30, 60, 90}, u"https://img.tovrin.example/sun.png"_qs, 7, u"Morning"_qs},
                   {{255, 1, 1, 1}, {}, -2, u"Night"_qs}};
    WeatherViewModel weather(model);
    EXPECT_EQ(weather.Color(), QColor(30, 60, 90));
    EXPECT_EQ((*weather.Items())[0].Temperature(), u"7°"_qs);
    EXPECT_EQ((*weather.Items())[1].Text(), u"Night"_qs);
}

TEST_F(KavloBlocksTest, TvRubricShowsAtMostSevenProgrammesThatHaveNotEnded)
{
    TvRubricModel rubric;
    rubric.Title = u"Evening"_qs;
    TvEventModel ended;
    // One second past its end is enough to hide a programme.
    ended.TimeToHide = Now().addSecs(-1);
    ended.Title = u"Ended"_qs;
    rubric.Items.push_back(ended);
    // Ten programmes remain beside the ended one, more than the limit, so both the filter and the
    // cut are exercised. "Show 0" in first place proves that the ended one takes up none of the
    // places.
    for (int i = 0; i < 10; ++i) {
        TvEventModel event;
        event.TimeToHide = Now().addSecs(i * 60); // the first ends right now and still shows
        event.Title = u"Show %1"_qs.arg(i);
        event.Channel = i == 0 ? QString() : u"One"_qs;
        rubric.Items.push_back(event);
    }
    TvRubricViewModel page(rubric);
    EXPECT_EQ(page.Title(), u"EVENING"_qs);
    ASSERT_EQ(page.Items()->Count(), TvRubricViewModel::MaxItemsCount);
    EXPECT_EQ((*page.Items())[0].Title(), u"Show 0"_qs);
    // The channel text has a leading space even when there is no name.
    EXPECT_EQ((*page.Items())[0].Channel(), u" "_qs);
    EXPECT_EQ((*page.Items())[1].Channel(), u" One"_qs);
}

TEST_F(KavloBlocksTest, QuoteChangesTakeTheirColourFromTheirSign)
{
    // Fully transparent, and therefore not equal to opaque black.
    const QColor none = QColor::fromRgba(0);
    const struct
    {
        QString change;
        QString value;
        QColor color;
    } cases[] = {
        {u"+0.25"_qs, u"+0.25"_qs, QColor(13, 151, 0)},
        {u"\u22120.25"_qs, u"\u22120.25"_qs, QColor(203, 8, 0)},
        {u"0.00"_qs, {}, none},
        {{}, {}, none},
    };
    for (const auto& c : cases) {
        QuoteModel quote;
        quote.Change = c.change;
        QuoteValueChangeViewModel change(quote);
        EXPECT_EQ(change.Value(), c.value) << c.change.toStdString();
        EXPECT_EQ(change.Color(), c.color) << c.change.toStdString();
    }
}

TEST_F(KavloBlocksTest, QuoteGroupsHaveFourColumnsAndOnlyTheLastNoSeparator)
{
    QuotesModel model;
    QuoteModel quote;
    quote.Name = u"USD"_qs;
    quote.Value1 = u"92.10"_qs;
    quote.Value2 = u"92.40"_qs;
    quote.Change = u"+0.10"_qs;
    model.Items = {{u"Rates"_qs, u"Today"_qs, u"Tomorrow"_qs, {quote, quote}}, {{}, {}, {}, {quote}}};
    QuotesViewModel quotes(model);
    ASSERT_EQ(quotes.Items()->Count(), 2);
    auto& first = (*quotes.Items())[0];
    EXPECT_TRUE(first.IsNotLast());
    EXPECT_FALSE((*quotes.Items())[1].IsNotLast());
    // The columns are parallel lists: index i in Names, Values1, Values2 and ValueChanges belongs
    // to the same quote, so their order must stay in step.
    EXPECT_EQ(first.Names()->Count(), 2);
    EXPECT_EQ((*first.Names())[0].Text(), u"USD"_qs);
    EXPECT_EQ((*first.Values1())[0].Text(), u"92.10"_qs);
    EXPECT_EQ((*first.Values2())[0].Text(), u"92.40"_qs);
    EXPECT_EQ((*first.ValueChanges())[1].Value(), u"+0.10"_qs);
}

TEST_F(KavloBlocksTest, NewsNumbersItsLinesAndLeadsOnlyTheFirstGroupWithTheSpecialItem)
{
    NewsModel model;
    model.SpecialItem = NewsItemModel{{}, u"Top story"_qs};
    model.Items = {{u"Main"_qs, {{{}, u"A"_qs}, {{}, u"B"_qs}}}, {u"Sport"_qs, {{{}, u"C"_qs}}}};
    NewsViewModel news(model);
    ASSERT_EQ(news.Items()->Count(), 2);
    auto& first = (*news.Items())[0];
    EXPECT_EQ(first.Title(), u"MAIN"_qs);
    ASSERT_NE(first.SpecialItem(), nullptr);
    // The special item takes number 0, so ordinary lines begin at 1 with or without it, and the
    // numbering starts again in the next group.
    EXPECT_EQ(first.SpecialItem()->Index(), u"0."_qs);
    EXPECT_EQ((*first.Items())[0].Index(), u"1."_qs);
    EXPECT_EQ((*first.Items())[1].Index(), u"2."_qs);
    auto& second = (*news.Items())[1];
    EXPECT_EQ(second.SpecialItem(), nullptr);
    EXPECT_EQ((*second.Items())[0].Index(), u"1."_qs);
}

TEST_F(KavloBlocksTest, CapitalsFollowTheInterfacesLanguage)
{
    // A Turkish "i" is a dotted capital; the alert's day follows the rules of its own language.
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"tr"));
    NewsModel news;
    news.Items = {{u"ekonomi"_qs, {}}};
    TvModel tv;
    tv.Items = {{u"dizi ve film"_qs, {}}};
    auto alert = Alert(0);
    alert.Date = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::LocalTime); // a Friday
    // An alert shows the clock's day, so the clock moves along with the date. Friday is chosen for
    // its "i": under Turkish rules the day would become "FRİ" instead of "FRI".
    clock.SetUtcNow(alert.Date.toUTC());
    const auto& english = Globalization::Culture::ForName(u"en");
    EXPECT_EQ((*NewsViewModel(news).Items())[0].Title(), u"EKONOMİ"_qs);
    EXPECT_EQ((*TvViewModel(tv).Items())[0].Title(), u"DİZİ VE FİLM"_qs);
    EXPECT_EQ(AlertViewModel(alert, english).Date(), u"18 December, FRI"_qs);
    // The same model now gives "EKONOMI", so capitals follow the culture that is current when the
    // view model is built. It also takes the shared setting off Turkish again.
    Globalization::Culture::SetCurrent(english);
    EXPECT_EQ((*NewsViewModel(news).Items())[0].Title(), u"EKONOMI"_qs);
}

TEST_F(KavloBlocksTest, SizesFollowTheScreensWidth)
{
    // The height is 1.25 times the width without its fraction: 330 gives 412.5 and so 412. Three
    // tiles leave 40 to 42 units of the width free: 360 - 3 * 106 = 42, 400 - 3 * 120 = 40.
    const struct
    {
        double width;
        int poiHeight;
        int tileWidth;
    } cases[] = {{360, 450, 106}, {480, 600, 146}, {400, 500, 120}, {330, 412, 96}};
    for (const auto& c : cases) {
        device->screen = QSizeF(c.width, 640);
        EXPECT_EQ(PoiViewModel(PoiModel()).Height(), c.poiHeight) << c.width;
        EXPECT_EQ(ServiceViewModel(Informer("music")).Width(), c.tileWidth) << c.width;
    }
}

TEST_F(KavloBlocksTest, MoviePremiereStartsUpperCase)
{
    MovieModel movie;
    movie.Premiere = u"премьера 24 декабря"_qs;
    // Only the first letter is raised, here a Cyrillic one, and the rest of the text stays as it
    // was.
    EXPECT_EQ(MovieViewModel(movie).Premiere(), u"Премьера 24 декабря"_qs);
}

TEST_F(KavloBlocksTest, ServicesPageListsTheStoredInformersServices)
{
    // A stored model without an informers block gives an empty page, not a failed load.
    ServicesViewModel empty(repository, *container.Get<Mvvm::NavigationService>());
    Await(empty.LoadAsync());
    EXPECT_EQ(empty.Items()->Count(), 0);

    auto informers = std::make_shared<InformersModel>();
    informers->Services = {Informer("music"), Informer("disk"), Informer("market")};
    // The informers come second, so the page has to find them by their kind and not by position.
    repository.model->Items = {std::make_shared<WeatherModel>(), informers};
    ServicesViewModel services(repository, *container.Get<Mvvm::NavigationService>());
    Await(services.LoadAsync());
    ASSERT_EQ(services.Items()->Count(), 3);
    EXPECT_EQ((*services.Items())[2].Type(), u"market"_qs);
}

} // namespace
} // namespace Tovrin::Search::Testing::Kavlo
