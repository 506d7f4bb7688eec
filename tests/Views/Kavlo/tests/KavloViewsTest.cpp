/*
 * Shows the home page and the services page over their view models and checks blocks, taps,
 * scrolling, failed loads and navigation. A page built in code goes to the view model or the
 * repository, and QML reaches the view models through context properties. The tests then find
 * items by object name or text, click them, and read the outcome from the view models, the pages
 * or the recorded launches. Items and data may arrive late, so tests wait for them before use.
 * Requests to the fake manager stay pending until a test fails them.
 */
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/tests/QmlScene.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/Kavlo/KavloViewModel.h"
#include "platform/async/Detach.h"
#include "platform/async/TaskCompletionSource.h"

// Plugins linked statically must be imported by name, or the linker may drop them and the QML
// imports in the tests would not resolve.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_KavloPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)

namespace Tovrin::Search::Testing::Kavlo {
namespace {

using namespace App::ViewModels;
using Controls::Testing::QmlScene;
using Tovrin::Testing::WaitUntil;

// Each request is counted and then waits on a completion source of its own. No request is ever
// answered with a model: a test can fail it or leave it pending.
class CountingKavloManager final : public Search::Kavlo::IKavloManager
{
public:
    QCoro::Task<std::shared_ptr<KavloModel>> RequestAsync() override
    {
        ++requests;
        // The frame keeps no copy: a fake destroyed with the request pending cancels it.
        co_return co_await _pending.emplace_back().Task();
    }
    // Fails the oldest pending request. There must be one, since front() on an empty deque is
    // undefined, so a test waits for PendingCount() first.
    void Fail()
    {
        auto pending = _pending.front();
        // The entry leaves the queue before it is completed, because completion can resume the
        // waiting code, which may go on to make a new request and change the queue.
        _pending.pop_front();
        pending.TrySetException(std::make_exception_ptr(std::runtime_error("HTTP 503")));
    }
    std::size_t PendingCount() const { return _pending.size(); }
    int requests = 0;

private:
    std::deque<Async::TaskCompletionSource<std::shared_ptr<KavloModel>>> _pending;
};

/// The home page in a real window over the real view model with every kind of block.
class KavloViewsTest : public QmlScene, public KavloServices
{
protected:
    // The name has to be set before a page is loaded, as the QML text binds its view model to
    // `home`.
    KavloViewsTest() { _engine.rootContext()->setContextProperty(QStringLiteral("home"), &viewModel); }
    // The views of blocks that a refresh replaced go by deferred deletion: with their window.
    void TearDown() override
    {
        // Deferred deletions are normally left to a running event loop. They are delivered here by
        // hand, while the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QmlScene::TearDown();
    }

    // Blocks are due for an update in an hour and for hiding in two, so none expires during a
    // test.
    template <class T> static std::shared_ptr<T> Block()
    {
        auto block = std::make_shared<T>();
        block->TimeToUpdate = Now().addSecs(3600);
        block->TimeToHide = Now().addSecs(7200);
        return block;
    }
    static std::shared_ptr<KavloModel> Page()
    {
        auto model = std::make_shared<KavloModel>();
        model->Lang = u"en"_qs;
        auto alert = Block<AlertModel>();
        alert->Date = Now();
        alert->City = u"Lindenburg"_qs;
        alert->Color = {255, 255, 255, 255};
        alert->BackgroundColor = {255, 14, 90, 90};
        alert->Items = {{{u"https://roads.tovrin.example/ice"_qs}, u"Ice on the roads"_qs, {}}};
        auto informers = Block<InformersModel>();
        InformerModel weather;
        weather.Type = u"traffic"_qs;
        // The count and the text appear together as one button text, "4 Traffic", by which the tap
        // test finds it.
        weather.Count = 4;
        weather.Text = u"Traffic"_qs;
        weather.ActionUri = u"https://traffic.tovrin.example/"_qs;
        informers->Items = {weather};
        auto news = Block<NewsModel>();
        news->SpecialItem = NewsItemModel{{}, u"Top story"_qs};
        // Two rubrics give the news two pages to turn between. The second is the one that the
        // pivot test taps.
        news->Items = {{u"Main"_qs, {{{u"https://news.tovrin.example/1"_qs}, u"First line"_qs}}},
                       {u"Sport"_qs, {{{}, u"Second page"_qs}}}};
        auto quotes = Block<QuotesModel>();
        QuoteModel usd;
        usd.Name = u"USD"_qs;
        usd.Value1 = u"92.10"_qs;
        usd.Change = u"+0.10"_qs;
        quotes->Title = u"Rates"_qs;
        // The second group has a lone date and no name. Its "December 28" is the caption checked
        // for being cut off.
        quotes->Items = {{u"Central bank"_qs, u"Today"_qs, u"Tomorrow"_qs, {usd}},
                         {{}, u"December 28"_qs, {}, {usd}}};
        auto tv = Block<TvModel>();
        TvEventModel show;
        // The show ends after ten minutes, sooner than its block but well beyond the length of a
        // test.
        show.TimeToHide = Now().addSecs(600);
        show.Time = u"20:00"_qs;
        show.Title = u"Evening news"_qs;
        tv->Title = u"On TV"_qs;
        tv->Items = {{u"Now"_qs, {show}}};
        auto movies = Block<MoviesModel>();
        MovieModel film;
        film.Title = u"The Lighthouse Keeper"_qs;
        film.ActionUri = u"https://films.tovrin.example/keeper"_qs;
        movies->Title = u"In cinemas"_qs;
        movies->Items = {film};
        auto poi = Block<PoiModel>();
        poi->Title = u"Nearby"_qs;
        poi->Items = {{{}, u"Cafés"_qs, {}}};
        auto transit = Block<TransitModel>();
        transit->Title = u"Transport"_qs;
        transit->Items = {{{}, u"Route planner"_qs, {}}};
        auto forecast = Block<WeatherModel>();
        forecast->Title = u"Weather"_qs;
        // The order is relied on: tests take the alert from position 0 and the informers from
        // position 1, with casts that throw if another block stands there.
        model->Items = {alert, informers, forecast, news, quotes, tv, movies, poi, transit};
        return model;
    }
    /// The first button among the item's visual descendants whose text is that.
    static QQuickItem* ButtonWithText(QQuickItem* parent, const QString& text)
    {
        return ItemWithText(parent, text, [](QQuickItem* item) { return QmlScene::IsButton(item); });
    }
    /// The first visual descendant that `is` takes whose text is that (a text item by default).
    static QQuickItem* ItemWithText(
        QQuickItem* parent, const QString& text,
        const std::function<bool(QQuickItem*)>& is = [](QQuickItem* item) {
            return item->inherits("QQuickText");
        })
    {
        // Goes depth first: a child is tested before its own descendants, and those before the
        // next sibling. The parent itself is not tested, the text must match exactly, including
        // case, and null means that nothing matched.
        for (auto* child : parent->childItems()) {
            if (is(child) && child->property("text").toString() == text)
                return child;
            if (auto* found = ItemWithText(child, text, is))
                return found;
        }
        return nullptr;
    }
    QQuickItem* LoadHome(QSize size = {360, 640})
    {
        return Load(R"(
            import QtQuick
            import Tovrin.Search.Views.Kavlo
            KavloView { objectName: "home"; viewModel: home; anchors.fill: parent }
        )",
                    size);
    }

    CountingKavloManager manager;
    // The manager must be declared before the view model that is built from it. Members are
    // destroyed in reverse order, so the view model also goes first.
    KavloViewModel viewModel{regions, manager, repository};
    // The page's view model outlives its page, as the navigation keeps it.
    ServicesViewModel services{repository, *container.Get<Mvvm::NavigationService>()};
};

TEST_F(KavloViewsTest, EveryBlockHasItsViewAndItsTapsReachTheirLinks)
{
    viewModel.Update(*Page());
    // The tall window lets more of the blocks fit at once, so that they can be found and clicked
    // without scrolling.
    LoadHome({360, 2400});
    QQuickItem* list = Find("kavloList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return Descendant(list, u"alertDate"_qs) != nullptr; }));
    // The alert in Page() is dated Now(), so this text holds as long as the test clock stands on
    // that day.
    EXPECT_EQ(Descendant(list, u"alertDate"_qs)->property("text").toString(), u"19 December, SAT"_qs);

    for (const auto* name : {"alertLines", "movies", "poiPicture", "blockPivotPages", "quoteChanges"})
        EXPECT_NE(Descendant(list, QString::fromLatin1(name)), nullptr) << name;
    // A date over a column of numbers is read in full at the narrowest width.
    QQuickItem* caption = ItemWithText(list, u"December 28"_qs);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->property("truncated").toBool());

    // The alert's line and the film are rows of their own.
    for (const auto& text : {u"Ice on the roads"_qs, u"The Lighthouse Keeper"_qs, u"4 Traffic"_qs}) {
        QQuickItem* row = ButtonWithText(list, text);
        ASSERT_NE(row, nullptr) << text.toStdString();
        Click(row);
    }
    // Launches are compared in the order of the clicks above: the alert's line, the film, the
    // traffic.
    EXPECT_EQ(launcher->launched,
              (QStringList{u"https://roads.tovrin.example/ice"_qs, u"https://films.tovrin.example/keeper"_qs,
                           u"https://traffic.tovrin.example/"_qs}));
}

TEST_F(KavloViewsTest, MainSearchBarShowsOnceTheAlertsBoxHasScrolledAway)
{
    viewModel.Update(*Page());
    LoadHome();
    auto* list = Find("kavloList");
    // True means that the box inside the page is in view. The main search bar takes over when the
    // value is false.
    ASSERT_TRUE(WaitUntil([&] { return viewModel.IsSearchBarVisible(); }));
    // The spy is set up after the value has become true, so that first change is not counted.
    QSignalSpy flips(&viewModel, &KavloViewModel::isSearchBarVisibleChanged);

    QQuickItem* box = Descendant(list, u"kavloSearchBox"_qs);
    ASSERT_NE(box, nullptr);
    // The position is taken within the list's content, so it does not depend on the scroll offset
    // and can be compared with contentY.
    const qreal boxTop =
        box->mapToItem(list->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const qreal margin = box->property("topMargin").toReal();
    const qreal start = list->property("contentY").toReal();

    // Exactly at the line the box counts as gone; step by step the value flips once each way.
    for (qreal y = start; y <= boxTop - margin; y += 4)
        list->setProperty("contentY", y);
    // Steps of 4 may stop short of the line: from 0 to a line at 50 the last step would be 48.
    // This sets the exact position.
    list->setProperty("contentY", boxTop - margin);
    EXPECT_FALSE(viewModel.IsSearchBarVisible());
    // Scrolling 40 further on must not flip the value again. One pixel before the line, the box
    // counts as visible once more.
    list->setProperty("contentY", boxTop - margin + 40);
    list->setProperty("contentY", boxTop - margin - 1);
    EXPECT_TRUE(viewModel.IsSearchBarVisible());
    list->setProperty("contentY", start);
    // One change on the way down and one on the way up; a flicker at the line would raise the
    // count.
    EXPECT_EQ(flips.count(), 2);

    // Without an alert there is no box: the main search bar shows; a new page's alert has one again.
    viewModel.Update(KavloModel());
    ASSERT_TRUE(WaitUntil([&] { return !viewModel.IsSearchBarVisible(); }));
    viewModel.Update(*Page());
    EXPECT_TRUE(WaitUntil([&] { return viewModel.IsSearchBarVisible(); }));
}

TEST_F(KavloViewsTest, AlertKeepsItsColourBehindItsTextsUntilItsPictureHasLoaded)
{
    auto page = Page();
    // Nothing listens there: the picture fails.
    dynamic_cast<AlertModel&>(*page->Items[0]).ImageUrl = u"http://127.0.0.1:9/alert.png"_qs;
    viewModel.Update(*page);
    LoadHome();
    auto* list = Find("kavloList");
    QQuickItem* picture = nullptr;
    // The condition also stores the item it finds, so `picture` is set once the wait succeeds.
    ASSERT_TRUE(WaitUntil([&] { return (picture = Descendant(list, u"alertImage"_qs)) != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return picture->property("failed").toBool(); }));
    EXPECT_FALSE(picture->isVisible()) << "no placeholder over the alert's own colour";
    EXPECT_EQ(picture->property("verticalAlignment").toInt(), int(Qt::AlignTop));
    // The failed picture is reported, and nothing else: now and then Qt's network reply also notes
    // that it was told of the refusal twice.
    for (const QString& warning : _warnings.Take())
        EXPECT_TRUE(warning.contains(u"Connection refused"_qs) ||
                    warning.contains(u"QNetworkReplyImplPrivate::error: Internal problem"_qs))
            << warning.toStdString();
}

TEST_F(KavloViewsTest, FailedFirstLoadOffersRetry)
{
    // The page is loaded with no content, so the failure meets an empty page and not one that
    // already shows blocks.
    LoadHome();
    viewModel.Retry();
    // Fail() needs a pending request, and this makes sure that the one started by Retry() has
    // reached the manager.
    ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; }));
    manager.Fail();
    ASSERT_TRUE(WaitUntil([&] { return viewModel.State() == RequestState::Error; }));
    QQuickItem* state = Find("kavloState");
    ASSERT_NE(state, nullptr);
    auto* retry = state->property("retryButton").value<QQuickItem*>();
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return retry->isVisible(); }));
    Click(retry);
    // The first request came from Retry() and the second from the click. The second is left
    // unanswered, so the state stays at loading.
    EXPECT_EQ(manager.requests, 2);
    EXPECT_EQ(viewModel.State(), RequestState::Loading);
}

TEST_F(KavloViewsTest, NewsPivotTurnsToTheTappedRubric)
{
    viewModel.Update(*Page());
    LoadHome({360, 2400});
    auto* list = Find("kavloList");
    ASSERT_TRUE(WaitUntil([&] { return Descendant(list, u"blockPivotHeader"_qs) != nullptr; }));
    QQuickItem* header = Descendant(list, u"blockPivotHeader"_qs);
    QQuickItem* pages = Descendant(list, u"blockPivotPages"_qs);
    ASSERT_TRUE(header->isVisible());
    // The header shows the rubric "Sport" in capitals, and the search is case-sensitive, so it has
    // to ask for "SPORT".
    QQuickItem* sport = ButtonWithText(header, u"SPORT"_qs);
    ASSERT_NE(sport, nullptr);
    Click(sport);
    // Pages count from 0, so the second rubric is page 1.
    EXPECT_TRUE(WaitUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
}

TEST_F(KavloViewsTest, ServicesPageShowsTheStoredServicesAsTilesThatOpenThem)
{
    auto page = Page();
    auto& informers = dynamic_cast<InformersModel&>(*page->Items[1]);
    for (const char* name : {"Maps", "Music", "Translate"}) {
        InformerModel service;
        // The lower-case name serves as the type and as part of the link. For "Music" it is
        // "music", which returns in the launched link and in the recorded event.
        service.Type = QString::fromLatin1(name).toLower();
        service.Text = QString::fromLatin1(name);
        service.ActionUri = u"https://%1.tovrin.example/"_qs.arg(service.Type);
        informers.Services.push_back(service);
    }
    // The services page takes its tiles from the stored model, so the page has to be in the
    // repository before LoadAsync() runs.
    repository.SetModel(page);
    device->screen = {400, 640};
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    // Navigating twice leaves an entry to go back to. After one step back the first entry is
    // current and nothing lies behind it, as the end of the test checks.
    navigation.NavigateTo<ServicesViewModel>();
    navigation.NavigateTo<ServicesViewModel>();
    _engine.rootContext()->setContextProperty(QStringLiteral("services"), &services);
    Load(R"(
        import QtQuick
        import Tovrin.Search.Views
        ServicesView { viewModel: services; anchors.fill: parent }
    )",
         {400, 640});
    // The load is started without being awaited; the wait for three tiles below stands in for its
    // end.
    Async::Detach(services.LoadAsync());
    QQuickItem* grid = Find("servicesGrid");
    ASSERT_TRUE(WaitUntil([&] { return grid->property("count").toInt() == 3; }));

    // Three to a row, each as wide as the view model makes it for the screen.
    QQuickItem* music = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (music = ButtonWithText(grid, u"Music"_qs)) != nullptr; }));
    // Three tiles of 120 take 360 of the screen's 400, which leaves 40 over.
    EXPECT_EQ(music->width(), 120);
    Click(music);
    EXPECT_EQ(launcher->launched, QStringList{u"https://music.tovrin.example/"_qs});
    EXPECT_EQ(EventsAfter(1), QStringList{u"Kavlo: music service tap"_qs});

    // The way back, as on the other inner pages: the first Tab stop, and a click.
    auto* back = Find("back");
    // Both entries are of the same type, so the current one is kept here and compared after the
    // key press to show that navigation has moved.
    const auto shown = navigation.Current();
    Key(Qt::Key_Tab);
    EXPECT_TRUE(back->hasActiveFocus());
    Key(Qt::Key_Return);
    EXPECT_NE(navigation.Current(), shown);
    EXPECT_FALSE(navigation.CanGoBack());
}

} // namespace
} // namespace Tovrin::Search::Testing::Kavlo
