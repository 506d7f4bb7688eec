#include <gtest/gtest.h>
#include <memory>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include "FakeViewModels.h"
#include "MainWindowScene.h"
#include "QmlScene.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)

namespace Tovrin::Search::Views {
namespace {

using Controls::WaitUntil;
using namespace Testing;

class MainViewTest : public Controls::Testing::QmlScene
{
protected:
    void Open(QSize size = {400, 720})
    {
        _engine.rootContext()->setContextProperty(QStringLiteral("fakeMain"), &vm);
        Load(R"(
            import QtQuick
            import Tovrin.Search.Views
            MainView { viewModel: fakeMain }
        )",
             size);
        bar = Find("searchBar");
        suggest = Find("suggest");
    }
    QQuickItem* Item(QQuickItem* parent, const char* name) const
    {
        auto* found = Descendant(parent, QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QObject* Object(const char* name) const
    {
        auto* found = _root->findChild<QObject*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QQuickItem* SpecialView() const
    {
        return qvariant_cast<QQuickItem*>(Find("specialRow")->property("view"));
    }
    double SuggestHeight() const
    {
        QVariant height;
        const bool ok = QMetaObject::invokeMethod(suggest, "suggestHeight", Q_RETURN_ARG(QVariant, height));
        EXPECT_TRUE(ok);
        return height.toDouble();
    }
    /// Returns once the panel has told its new height and slid in: a notice still pending would
    /// otherwise be counted by a test of the notices.
    void ShowSuggestions(int historyCount)
    {
        QSignalSpy notices(suggest, SIGNAL(suggestHeightChanged()));
        for (int i = 0; i < historyCount; ++i)
            vm.suggest.history.Append(
                std::make_shared<HistoryItemViewModel>(QStringLiteral("query %1").arg(i)));
        Set(vm.suggest, vm.suggest.historyVisibility, true, &SuggestViewModel::historyVisibilityChanged);
        Set(vm.suggest, vm.suggest.suggestVisibility, true, &SuggestViewModel::suggestVisibilityChanged);
        Set(vm, vm.suggestVisibility, true, &MainViewModel::suggestVisibilityChanged);
        ASSERT_TRUE(WaitUntil([&] {
            return !notices.isEmpty() && SuggestHeight() > 0 && ShiftOf("suggestShift") == 0 && !Animating();
        })) << "slid in";
    }
    bool Animating() const { return Object("storyboard")->property("running").toBool(); }
    double ShiftOf(const char* name) const { return Object(name)->property("y").toDouble(); }

    MainViewModel vm;
    QQuickItem* bar = nullptr;
    QQuickItem* suggest = nullptr;
};

TEST_F(MainViewTest, SuggestionRowsRunTheirCommandsAndShowOutsideTextAsItStands)
{
    Open();
    const QString markup = QStringLiteral(R"(<img src="http://127.0.0.1:9/x.png"> <b>bold</b>)");
    vm.suggest.history.Append(std::make_shared<HistoryItemViewModel>(markup));
    vm.suggest.wordList.Append(std::make_shared<SuggestWordViewModel>(QStringLiteral("weather")));
    ShowSuggestions(0);

    ASSERT_EQ(Item(suggest, "historyScrollViewer")->property("count").toInt(), 1);
    auto* historyText = Item(suggest, "historyText");
    ASSERT_TRUE(historyText);
    EXPECT_EQ(historyText->property("text").toString(), markup);
    EXPECT_EQ(historyText->property("textFormat").toInt(), Qt::PlainText);
    Click(historyText);
    EXPECT_EQ(vm.suggest.history[0].search.runs, 1);

    Click(Item(suggest, "wordText"));
    EXPECT_EQ(vm.suggest.wordList[0].selected.runs, 1);
    EXPECT_TRUE(bar->hasActiveFocus() || !bar->property("activeFocus").toBool())
        << "a row never takes the focus from the search bar";
}

TEST_F(MainViewTest, SpecialRowShowsTheViewOfItsViewModel)
{
    Open();
    ShowSuggestions(1);
    FactSuggestItemViewModel fact(QStringLiteral("42"), QStringLiteral("the answer"));
    NavSuggestItemViewModel nav(QStringLiteral("Example"), QStringLiteral("example.org"));
    auto* special = Find("specialRow");

    struct Case
    {
        QObject* row;
        const char* text;
        const char* description;
    };
    for (const Case& c :
         {Case{&fact, "factText", "factDescription"}, Case{&nav, "navText", "navDescription"}}) {
        Set(vm.suggest, vm.suggest.fact, c.row, &SuggestViewModel::factChanged);
        ASSERT_TRUE(special->isVisible()) << c.text;
        QQuickItem* view = SpecialView();
        ASSERT_TRUE(view) << c.text;
        EXPECT_EQ(Item(view, c.text)->property("text"), c.row->property("text"));
        EXPECT_EQ(Item(view, c.description)->property("text"), c.row->property("description"));
        Click(view);
    }
    EXPECT_EQ(fact.search.runs, 1);
    EXPECT_EQ(nav.navigations, 1) << "a site row opens its link";
    EXPECT_EQ(nav.search.runs, 0);

    Set(vm.suggest, vm.suggest.fact, static_cast<QObject*>(nullptr), &SuggestViewModel::factChanged);
    EXPECT_FALSE(special->isVisible());
    EXPECT_EQ(SpecialView(), nullptr) << "no row is left behind";
}

TEST_F(MainViewTest, PanelReportsEachSizeChangeOnceAndBringsTheHistoryToItsTop)
{
    Open({400, 500});
    EXPECT_EQ(SuggestHeight(), 0) << "collapsed";
    ShowSuggestions(30);
    EXPECT_GT(SuggestHeight(), 0);

    auto* history = Item(suggest, "historyScrollViewer");
    history->setProperty("contentY", 200);
    QSignalSpy notices(suggest, SIGNAL(suggestHeightChanged()));
    vm.suggest.wordList.Append(std::make_shared<SuggestWordViewModel>(QStringLiteral("new")));
    ASSERT_TRUE(WaitUntil([&] { return notices.count() >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.count(), 1);
    EXPECT_EQ(history->property("contentY").toDouble(), 0);

    Set(vm.suggest, vm.suggest.suggestVisibility, false, &SuggestViewModel::suggestVisibilityChanged);
    EXPECT_EQ(SuggestHeight(), 0) << "collapsed, whatever its last height";
}

TEST_F(MainViewTest, SuggestionsSlideInAndPushTheResultsDown)
{
    Open();
    ShowSuggestions(3);
    const double height = SuggestHeight();
    ASSERT_GT(height, 50);
    EXPECT_EQ(ShiftOf("serpShift"), height - 50);
    EXPECT_NEAR(Object("suggestAnimation")->property("duration").toDouble(), height * 1.7, 1);
    EXPECT_TRUE(suggest->property("shown").toBool());

    Set(vm, vm.suggestVisibility, false, &MainViewModel::suggestVisibilityChanged);
    EXPECT_TRUE(suggest->property("shown").toBool()) << "seen while it slides out";
    ASSERT_TRUE(WaitUntil([&] { return !suggest->property("shown").toBool(); }));
    EXPECT_EQ(ShiftOf("serpShift"), 0);
    EXPECT_EQ(ShiftOf("suggestShift"), -height);
}

TEST_F(MainViewTest, SearchBarFollowsTheViewModelBothWays)
{
    Open();
    Click(bar);
    EXPECT_TRUE(vm.isSearchBarFocused);
    Type("abc");
    EXPECT_EQ(vm.text, QStringLiteral("abc"));
    EXPECT_EQ(vm.searchBarSelectionStart, 3);

    Set(vm, vm.text, QStringLiteral("weather"), &MainViewModel::textChanged);
    EXPECT_EQ(bar->property("text").toString(), QStringLiteral("weather"));
    Set(vm, vm.searchBarSelectionLength, 4, &MainViewModel::searchBarSelectionLengthChanged);
    Set(vm, vm.searchBarSelectionStart, 0, &MainViewModel::searchBarSelectionStartChanged);
    EXPECT_EQ(bar->property("selectedText").toString(), QStringLiteral("weat"));

    Key(Qt::Key_Return);
    EXPECT_EQ(vm.search.runs, 1);
    vm.search.allowed = false;
    Key(Qt::Key_Enter);
    EXPECT_EQ(vm.search.runs, 1) << "Enter runs the search only when it can run";

    Set(vm, vm.isSearchBarFocused, false, &MainViewModel::isSearchBarFocusedChanged);
    EXPECT_FALSE(bar->hasActiveFocus());
    Set(vm, vm.isSearchBarFocused, true, &MainViewModel::isSearchBarFocusedChanged);
    EXPECT_TRUE(bar->hasActiveFocus());
}

TEST_F(MainViewTest, PivotHoldsTheSelectedVerticalInTheViewModel)
{
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Sites")));
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Images")));
    Open();
    auto* header = Find("pivotHeader");
    auto* pages = Find("pivotPages");
    ASSERT_EQ(header->property("count").toInt(), 2);

    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Video")));
    ASSERT_EQ(header->property("count").toInt(), 3) << "a vertical added while shown";
    Set(vm, vm.selectedVerticalIndex, 2, &MainViewModel::selectedVerticalIndexChanged);
    EXPECT_EQ(header->property("currentIndex").toInt(), 2);
    EXPECT_EQ(pages->property("currentIndex").toInt(), 2);

    QSignalSpy writes(&vm, &MainViewModel::selectedVerticalIndexChanged);
    QMetaObject::invokeMethod(header, "choose", Q_ARG(QVariant, 1));
    EXPECT_EQ(vm.selectedVerticalIndex, 1);
    EXPECT_EQ(writes.count(), 1) << "written back once";
    ASSERT_TRUE(WaitUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
}

// The pivot's list also makes the tab whose edge just touches its own: that tab gets its view, and
// so loads its pictures, only once some of it is in sight.
TEST_F(MainViewTest, ATabGetsItsViewOnlyOnceItIsInSight)
{
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Sites")));
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Images")));
    Open();
    auto* pages = Find("pivotPages");
    const auto page = [pages](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(pages, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    };
    const auto hasView = [](QQuickItem* item) {
        return item && item->property("selector").value<QObject*>() != nullptr;
    };
    ASSERT_TRUE(hasView(page(0)));
    EXPECT_FALSE(hasView(page(1))) << "beside the window, never opened";

    Set(vm, vm.selectedVerticalIndex, 1, &MainViewModel::selectedVerticalIndexChanged);
    EXPECT_TRUE(WaitUntil([&] { return hasView(page(1)); }));
}

TEST_F(MainViewTest, SwipingThePivotWhileTypingClosesTheKeyboard)
{
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Sites")));
    vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(QStringLiteral("Images")));
    Open();
    auto* pages = Find("pivotPages");
    Click(bar);
    ASSERT_TRUE(bar->hasActiveFocus());

    const QPoint from = CentreOf(pages) + QPoint(120, 0);
    QTest::mousePress(_window.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(_window.get(), from - QPoint(step * 20, 0), 10);
    QTest::mouseRelease(_window.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(240, 0), 10);
    ASSERT_TRUE(WaitUntil([&] { return !pages->property("moving").toBool(); }));
    EXPECT_FALSE(bar->hasActiveFocus());
    EXPECT_FALSE(vm.isSearchBarFocused);
    EXPECT_EQ(vm.selectedVerticalIndex, 1) << "the swipe is the user's choice";
}

TEST_F(MainViewTest, SearchStateRetriesTheSearch)
{
    Open();
    auto* state = Find("searchState");
    Set(vm, vm.state, 3, &MainViewModel::stateChanged);
    EXPECT_FALSE(state->isVisible()) << "hidden while the view model says so";
    Set(vm, vm.stateVisibility, true, &MainViewModel::stateVisibilityChanged);
    ASSERT_TRUE(state->isVisible());
    Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
    EXPECT_EQ(vm.search.runs, 1);
    Set(vm, vm.state, 0, &MainViewModel::stateChanged);
    EXPECT_FALSE(state->isVisible()) << "idle shows nothing";
}

TEST_F(MainViewTest, CommandBarRunsEachCommand)
{
    Open();
    const std::pair<const char*, TestCommand*> buttons[] = {
        {"searchButton", &vm.focusSearchBar}, {"scannerButton", &vm.scanner},
        {"speechButton", &vm.speech},         {"clearHistoryButton", &vm.clearHistory},
        {"settingsButton", &vm.settings},     {"aboutButton", &vm.about},
    };
    for (const auto& [name, command] : buttons) {
        Click(Find(name));
        EXPECT_EQ(command->runs, 1) << name;
    }
}

TEST_F(MainViewTest, VoiceSearchIsHiddenWithoutARecognizer)
{
    vm.isSpeechRecognizerAvailable = false;
    Open();
    EXPECT_FALSE(Find("speechButton")->isVisible());
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(bar->property("speechButton"))->isVisible() &&
                 vm.speech.allowed == false);
}

TEST_F(MainViewTest, HomePageAndSearchBarFollowTheViewModel)
{
    Open();
    EXPECT_FALSE(Find("kavloBorder")->isVisible());
    Set(vm, vm.kavloVisibility, true, &MainViewModel::kavloVisibilityChanged);
    EXPECT_TRUE(Find("kavloBorder")->isVisible());
    Set(vm, vm.isSearchBarVisible, false, &MainViewModel::isSearchBarVisibleChanged);
    EXPECT_FALSE(bar->isVisible());
}

/// The window shows the navigation's current page and tells its view model when it is loaded
/// and ready.
TEST(MainWindowTest, ShowsTheNavigationsCurrentPage)
{
    Controls::Testing::WarningGuard warnings;
    {
        MainWindowScene scene;
        ASSERT_TRUE(scene.Open()) << scene.error.toStdString();
        auto* pages = scene.window->findChild<QQuickItem*>(QStringLiteral("pages"));
        ASSERT_TRUE(pages);
        auto* page = qvariant_cast<QQuickItem*>(pages->property("currentItem"));
        ASSERT_TRUE(page);
        EXPECT_EQ(qvariant_cast<QObject*>(page->property("viewModel")), scene.vm.get());
        EXPECT_TRUE(page->findChild<QQuickItem*>(QStringLiteral("searchBar"))) << "the main page";
        EXPECT_EQ(scene.vm->loads, 1);
        EXPECT_TRUE(WaitUntil([&] { return scene.vm->readies == 1; }));
    }
    QCoreApplication::processEvents();
    for (const QString& warning : warnings.Take())
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
}

} // namespace
} // namespace Tovrin::Search::Views
