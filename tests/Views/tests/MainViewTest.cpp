/*
 * Drives the app's main page through key presses and mouse clicks and checks that the QML scene
 * and the main view model agree. A case on the fixture calls Open, which binds the page to the
 * view model and finds the search bar and suggestion panel, then acts on the scene and reads both
 * sides back. A search ends up in serp.requests and stays pending until the test calls Answer or
 * Fail, so loading, failure and results can be looked at one after another. What depends on
 * animation, layout or queued work is waited for with WaitUntil, while the rest is checked
 * directly after the action. The last test builds a window scene of its own to check the start of
 * the navigation.
 */
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include "MainWindowScene.h"
#include "QmlScene.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"

// A statically linked QML module is registered through its plugin class. These macros refer to the
// classes, so the linker keeps them and the QML imports find their types.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)

namespace Tovrin::Search::Views {
namespace {

using App::ViewModels::MainViewModel;
using App::ViewModels::RequestState;
using Search::Testing::Page;
using Search::Testing::SitesPage;
using Tovrin::Testing::WaitUntil;
using namespace Testing;
using namespace Suggest::Models;

std::shared_ptr<FactSuggestItemModel> Fact(QString text, QString description)
{
    auto fact = std::make_shared<FactSuggestItemModel>();
    fact->Text = std::move(text);
    fact->Description = std::move(description);
    return fact;
}

std::shared_ptr<NavSuggestItemModel> Nav(QString visibleLink, QString description, QString link)
{
    auto nav = std::make_shared<NavSuggestItemModel>();
    nav->Text = u"example"_qs;
    nav->VisibleLink = std::move(visibleLink);
    nav->Description = std::move(description);
    nav->Link = std::move(link);
    return nav;
}

/// The main page over the app's own main view model: its suggestions, results and searches
/// come from the test through the services of the view model.
class MainViewTest : public MainPage, protected Controls::Testing::QmlWindow
{
protected:
    // The order matters. The context property has to exist before Load, because the QML text names
    // mainViewModel in a binding. The children start after viewLoaded, and the two items can be
    // looked up once the scene is there. The context does not own the view model, so main has to
    // outlive the scene's use of it.
    void Open(QSize size = {400, 720})
    {
        _engine.rootContext()->setContextProperty(QStringLiteral("mainViewModel"), main.get());
        Load("import QtQuick\nimport Tovrin.Search.Views\nMainView { viewModel: mainViewModel }", size);
        // As the window does once the page is made.
        main->viewLoaded();
        StartChildren();
        bar = Find("searchBar");
        suggest = Find("suggest");
    }
    void TearDown() override { CloseAndCheckWarnings(); }

    // Looks through the visual tree below the given parent. A missing item is recorded as a
    // failure but the test runs on with null, so a caller that dereferences the result relies on
    // the name being there.
    QQuickItem* Item(QQuickItem* parent, const char* name) const
    {
        auto* found = Descendant(parent, QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Searches the QObject tree from the root instead of the visual tree, so it also reaches
    // objects that are not items, such as animations. Like Item, it records a miss and returns
    // null.
    QObject* Object(const char* name) const
    {
        auto* found = _root->findChild<QObject*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Null while no special row is shown, since the cast of an empty property gives a null
    // pointer. Tests use that to wait for the row to come and to see that it has gone.
    QQuickItem* SpecialView() const
    {
        return qvariant_cast<QQuickItem*>(Find("specialRow")->property("view"));
    }
    // suggestHeight is called by name because it belongs to the QML item, and its result comes
    // back as a QVariant. If the call fails, the empty variant converts to 0 and the failed
    // expectation tells this from a panel without rows.
    double SuggestHeight() const
    {
        QVariant height;
        const bool ok = QMetaObject::invokeMethod(suggest, "suggestHeight", Q_RETURN_ARG(QVariant, height));
        EXPECT_TRUE(ok);
        return height.toDouble();
    }
    bool Animating() const { return Object("storyboard")->property("running").toBool(); }
    // Vertical offset of a named shift object: 0 is the panel's place when it is in, and a
    // negative value lies above it.
    double ShiftOf(const char* name) const { return Object(name)->property("y").toDouble(); }
    /// Focuses the search bar, which brings the suggestion panel in, and returns once the panel
    /// has slid in, with rows (the history) or without: a size notice still pending would
    /// otherwise be counted by a test of the notices.
    void ShowSuggestions(bool withRows = true)
    {
        // The click gives the bar the focus, and the wait then needs all conditions at once: the
        // expected kind of height, the panel shown, no animation running and both shifts at their
        // end values. With a height of 300 the results must stand at 250; without rows the height
        // is 0 and they must stand at -50.
        Click(bar);
        ASSERT_TRUE(main->IsSearchBarFocused());
        ASSERT_TRUE(WaitUntil([&] {
            const double height = SuggestHeight();
            return (height > 0) == withRows && suggest->property("shown").toBool() && !Animating() &&
                   ShiftOf("suggestShift") == 0 && ShiftOf("serpShift") == height - 50;
        })) << "slid in";
    }
    /// The chip of the completion word at that place.
    QQuickItem* Word(int index) const
    {
        // Stays null if the call fails or there is no chip at that index, which the expectation
        // below reports. Callers wait for the row count first.
        QQuickItem* chip = nullptr;
        QMetaObject::invokeMethod(Object("wordRows"), "itemAt", Q_RETURN_ARG(QQuickItem*, chip),
                                  Q_ARG(int, index));
        EXPECT_TRUE(chip) << "word " << index;
        return chip;
    }
    /// Types the text at the end of the query.
    void TypeQuery(const QString& text)
    {
        // The keys go to whatever has the focus, so the bar must have it already. Suggestions
        // meant for the new text have to be set before this call; the events are then run so that
        // queued work can follow the typing.
        Type(text);
        QCoreApplication::processEvents();
    }
    /// Searches for "weather" and answers with a sites and an images tab; the More tab offers
    /// the video.
    void ShowResults()
    {
        // The features are switched on before the search. The answer holds two tabs, yet three are
        // awaited, the third being More. Dropping the bar's focus at the end takes the suggestion
        // panel away from the results.
        features.images = features.video = true;
        StartSearch(u"weather"_qs);
        serp.Answer(Page({SitesPage(2), std::make_shared<Serp::Models::Images::ImagesVerticalModel>()}));
        ASSERT_TRUE(WaitUntil([&] { return main->Verticals().Count() == 3; }));
        main->SetIsSearchBarFocused(false);
    }

    // Both are null until Open and belong to the loaded scene, so they must not be used after it
    // is closed.
    QQuickItem* bar = nullptr;
    QQuickItem* suggest = nullptr;
};

// Outside text must reach the row, the request and the bar character for character. The markup is
// chosen because rich text would swallow its tags and try to load its image, so any interpretation
// would show.
TEST_F(MainViewTest, HistoryRowsSearchAgainAndShowOutsideTextAsItStands)
{
    const QString markup = QStringLiteral(R"(<img src="http://127.0.0.1:9/x.png"> <b>bold</b>)");
    history.SaveQuery(u"weather"_qs);
    // Saved last, so it is the first row: the history lists the newest query first, and the lookup
    // of historyText below finds this one of the two rows.
    history.SaveQuery(markup);
    Open();
    ShowSuggestions();

    auto* list = Item(suggest, "historyScrollViewer");
    ASSERT_TRUE(list->isVisible()) << "the history shows while the query is empty";
    ASSERT_EQ(list->property("count").toInt(), 2);
    auto* historyText = Item(suggest, "historyText");
    ASSERT_TRUE(historyText);
    EXPECT_EQ(historyText->property("text").toString(), markup);
    // Equal text alone would not prove this, as the text property keeps its tags in rich text too.
    // The format is what decides how they are drawn.
    EXPECT_EQ(historyText->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(bar->hasActiveFocus());

    Click(historyText);
    ASSERT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(serp.requests[0].Text, markup);
    EXPECT_EQ(bar->property("text").toString(), markup);
}

TEST_F(MainViewTest, WordsPutTheirSuggestionIntoTheQueryAndLeaveTheFocusInTheBar)
{
    suggestions = {std::make_shared<SuggestItemModel>(u"weather forecast"_qs),
                   std::make_shared<SuggestItemModel>(u"weather radar"_qs)};
    Open();
    // No history is saved, so the panel comes in without rows although the suggestions are already
    // set. They show once a query is typed.
    ShowSuggestions(false);
    TypeQuery(u"weather"_qs);
    auto* words = Object("wordRows");
    ASSERT_TRUE(WaitUntil([&] { return words->property("count").toInt() == 2; }));
    EXPECT_FALSE(Item(suggest, "historyScrollViewer")->isVisible());

    QQuickItem* word = Word(0);
    ASSERT_TRUE(word);
    // Until the layout has run, both chips can share one position and a click would land on the
    // wrong one. Different positions and a resting panel show that the first chip is where it will
    // be clicked.
    ASSERT_TRUE(WaitUntil([&] { return !Animating() && Word(1)->position() != word->position(); }))
        << "laid out";
    // The chip shows what the suggestion adds to the typed text: "weather forecast" after
    // "weather" leaves "forecast".
    EXPECT_EQ(word->property("text").toString(), u"forecast"_qs);
    Click(word);
    // The whole suggestion replaces the query, with a space after it so that typing can go on with
    // the next word. The cursor has to be at the end, here position 17.
    EXPECT_EQ(main->Text(), u"weather forecast "_qs);
    EXPECT_EQ(bar->property("text").toString(), u"weather forecast "_qs);
    EXPECT_EQ(bar->property("cursorPosition").toInt(), main->Text().size());
    EXPECT_TRUE(bar->hasActiveFocus()) << "a row never takes the focus from the search bar";
    EXPECT_TRUE(serp.requests.empty());
}

// Takes the row through site, nothing and fact while one letter is typed at a time. Each change of
// the suggestions comes before its letter, because the new text is what brings the new row.
TEST_F(MainViewTest, SpecialRowShowsTheViewOfItsViewModel)
{
    Open();
    ShowSuggestions(false);
    auto* special = Find("specialRow");

    suggestions = {Nav(u"rail.example"_qs, u"Railway timetables"_qs, u"https://rail.example/"_qs)};
    TypeQuery(u"r"_qs);
    ASSERT_TRUE(WaitUntil([&] { return SpecialView() != nullptr; }));
    ASSERT_TRUE(special->isVisible());
    EXPECT_EQ(Item(SpecialView(), "navText")->property("text").toString(), u"rail.example"_qs);
    EXPECT_EQ(Item(SpecialView(), "navDescription")->property("text").toString(), u"Railway timetables"_qs);
    Click(SpecialView());
    ASSERT_EQ(links->launched.size(), 1U) << "a site row opens its link";
    EXPECT_EQ(links->launched[0], u"https://rail.example/"_qs);
    EXPECT_TRUE(serp.requests.empty()) << "and searches nothing";

    suggestions.clear();
    TypeQuery(u"a"_qs);
    ASSERT_TRUE(WaitUntil([&] { return !special->isVisible(); }));
    // Checked besides the visibility, as a hidden row could still hold the old view and its view
    // model.
    EXPECT_EQ(SpecialView(), nullptr) << "no row is left behind";

    suggestions = {Fact(u"42"_qs, u"the answer"_qs)};
    TypeQuery(u"i"_qs);
    ASSERT_TRUE(WaitUntil([&] { return SpecialView() != nullptr; }));
    EXPECT_EQ(Item(SpecialView(), "factText")->property("text").toString(), u"42"_qs);
    EXPECT_EQ(Item(SpecialView(), "factDescription")->property("text").toString(), u"the answer"_qs);
    Click(SpecialView());
    ASSERT_EQ(serp.requests.size(), 1U) << "a fact row searches its query";
    // The request carries the fact's own text, "42", and not the letters typed to get it.
    EXPECT_EQ(serp.requests[0].Text, u"42"_qs);
}

// The walk is a ring with the bar as one stop: bar, rows 0 to 9, bar again. Down from the bar
// gives row 0, and Up from the bar gives row 9. Row i holds "query 9-i".
TEST_F(MainViewTest, UpAndDownWalkTheHistoryWhileTheFocusStaysInTheBar)
{
    for (int i = 0; i < 10; ++i)
        history.SaveQuery(QStringLiteral("query %1").arg(i));
    // A low window, so that ten rows do not fit and reaching the last one has to scroll the list.
    Open({400, 500});
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    navigation.NavigateTo<MainViewModel>();
    Testing::WindowBackRequests back(*_window, navigation);
    ShowSuggestions();
    auto* list = Item(suggest, "historyScrollViewer");
    ASSERT_EQ(list->property("count").toInt(), 10) << "newest first: query 9 to query 0";
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height()) << "the history scrolls";
    const auto row = [list](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    };
    // A list view makes rows near its visible part and gives null for others, so a row that does
    // not exist counts as not highlighted.
    const auto highlighted = [&](int index) {
        return row(index) && row(index)->property("highlighted").toBool();
    };

    Key(Qt::Key_Down);
    EXPECT_TRUE(highlighted(0));
    EXPECT_TRUE(bar->hasActiveFocus());
    Key(Qt::Key_Up);
    EXPECT_FALSE(highlighted(0)) << "back to the bar's own text";
    Key(Qt::Key_Up);
    // Waited for because the last row may not exist until the list has scrolled to it.
    ASSERT_TRUE(WaitUntil([&] { return highlighted(9); })) << "round to the last row";
    const double top = list->property("contentY").toDouble();
    // A row's y and contentY are both measured in the list's content, so the row is fully in view
    // when it lies between contentY and contentY plus the list's height.
    EXPECT_GE(row(9)->y(), top) << "scrolled into view";
    EXPECT_LE(row(9)->y() + row(9)->height(), top + list->height());

    Key(Qt::Key_Escape);
    EXPECT_FALSE(highlighted(9));
    EXPECT_TRUE(main->IsSearchBarFocused()) << "Escape lets go of the row alone";
    EXPECT_TRUE(serp.requests.empty());

    // Escape put the walk back at the bar, so the first Up gives row 9, "query 0", and the second
    // gives row 8, "query 1", which Return then searches.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    ASSERT_EQ(serp.requests.size(), 1U) << "Return searches the highlighted query, as a tap does";
    EXPECT_EQ(serp.requests[0].Text, u"query 1"_qs);
    EXPECT_EQ(bar->property("text").toString(), u"query 1"_qs);
}

// Words and site row form one sequence for the keys: two words, then the site row, so three Downs
// reach it. What a confirming key does depends on the stop: a link opens, a word goes into the
// query, and the bar itself searches.
TEST_F(MainViewTest, TheKeysReachTheWordsAndTheSiteRowAndTypingLetsGo)
{
    suggestions = {std::make_shared<SuggestItemModel>(u"weather forecast"_qs),
                   std::make_shared<SuggestItemModel>(u"weather radar"_qs),
                   Nav(u"rail.example"_qs, u"Railway timetables"_qs, u"https://rail.example/"_qs)};
    Open();
    ShowSuggestions(false);
    TypeQuery(u"weather"_qs);
    ASSERT_TRUE(
        WaitUntil([&] { return Object("wordRows")->property("count").toInt() == 2 && SpecialView(); }));

    Key(Qt::Key_Down);
    EXPECT_TRUE(Word(0)->property("highlighted").toBool());
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_FALSE(Word(1)->property("highlighted").toBool());
    EXPECT_TRUE(SpecialView()->property("highlighted").toBool()) << "the site row comes after the words";
    Key(Qt::Key_Enter);
    EXPECT_EQ(links->launched, std::vector<QString>{u"https://rail.example/"_qs});
    EXPECT_TRUE(serp.requests.empty());

    // Opening the link leaves the highlight on the site row, so one Up gives the last word.
    Key(Qt::Key_Up);
    ASSERT_TRUE(Word(1)->property("highlighted").toBool());
    Type(u"s"_qs);
    EXPECT_FALSE(Word(1)->property("highlighted").toBool()) << "typing lets go";
    EXPECT_EQ(main->Text(), u"weathers"_qs);
    // Brings the query back to "weather". The chips are refilled after that, so the test waits for
    // "radar" before it walks again; from the bar, two Downs reach it.
    Key(Qt::Key_Backspace);
    ASSERT_TRUE(WaitUntil([&] { return Word(1)->property("text").toString() == u"radar"_qs; }));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(main->Text(), u"weather radar "_qs) << "a word goes into the query";
    EXPECT_TRUE(bar->hasActiveFocus());
    EXPECT_TRUE(serp.requests.empty());
    // Taking the word cleared the highlight, so the same key now searches the bar's text, with the
    // space the word left at its end.
    Key(Qt::Key_Return);
    ASSERT_EQ(serp.requests.size(), 1U) << "nothing highlighted: Return searches the text";
    EXPECT_EQ(serp.requests[0].Text, u"weather radar "_qs);
}

TEST_F(MainViewTest, PanelReportsEachSizeChangeOnceAndBringsTheHistoryToItsTop)
{
    for (int i = 0; i < 30; ++i)
        history.SaveQuery(QStringLiteral("query %1").arg(i));
    Open({400, 500});
    ShowSuggestions();
    auto* list = Item(suggest, "historyScrollViewer");
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height()) << "the history scrolls";

    // Scrolls away from the top first; otherwise the position 0 expected below would hold without
    // anything having happened.
    list->setProperty("contentY", 200);
    // Made after the panel has come to rest, so that notices from sliding in are not counted. The
    // signal is declared in QML and has no C++ member to point to, hence the text form.
    QSignalSpy notices(suggest, SIGNAL(suggestHeightChanged()));
    _root->setWidth(360);
    ASSERT_TRUE(WaitUntil([&] { return notices.count() >= 1; }));
    // The wait ends at the first notice. Running the pending events gives a second one the chance
    // to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(notices.count(), 1);
    EXPECT_EQ(list->property("contentY").toDouble(), 0);

    // Cleared, the history leaves nothing to show: the panel has no height, whatever its last.
    main->ClearHistoryCommand()->execute();
    // The command just asks; the history is cleared when the question is answered with yes.
    ASSERT_EQ(confirmations.texts.size(), 1U);
    confirmations.yes();
    ASSERT_TRUE(WaitUntil([&] { return SuggestHeight() == 0; }));
}

TEST_F(MainViewTest, SuggestionsSlideInAndPushTheResultsDown)
{
    for (const char16_t* query : {u"a", u"b", u"c"})
        history.SaveQuery(QString::fromUtf16(query));
    Open();
    ShowSuggestions();
    const double height = SuggestHeight();
    ASSERT_GT(height, 50);
    EXPECT_EQ(ShiftOf("serpShift"), height - 50) << "the results are pushed down";
    // The duration grows with the height, so that panels of different heights slide at one speed:
    // 100 gives 170 and 200 gives 340. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(Object("suggestAnimation")->property("duration").toDouble(), height * 1.7, 1);
    EXPECT_TRUE(suggest->property("shown").toBool());

    // The shown property must outlast the focus, or the panel would vanish at once instead of
    // sliding out. It turns false when the slide has ended.
    main->SetIsSearchBarFocused(false);
    EXPECT_TRUE(suggest->property("shown").toBool()) << "seen while it slides out";
    ASSERT_TRUE(WaitUntil([&] { return !suggest->property("shown").toBool(); }));
    EXPECT_EQ(ShiftOf("serpShift"), 0);
    // Out of sight, the panel rests its full height above its place: with a height of 200 the
    // panel goes from 0 to -200 and the results from 150 to 0.
    EXPECT_EQ(ShiftOf("suggestShift"), -height);
}

TEST_F(MainViewTest, SearchBarFollowsTheViewModelBothWays)
{
    Open();
    Click(bar);
    EXPECT_TRUE(main->IsSearchBarFocused());
    Type(u"abc"_qs);
    EXPECT_EQ(main->Text(), u"abc"_qs);
    EXPECT_EQ(main->SearchBarSelectionStart(), 3);

    main->SetText(u"weather"_qs);
    EXPECT_EQ(bar->property("text").toString(), u"weather"_qs);
    main->SetSearchBarSelectionLength(4);
    // Length 4 from start 0 selects "weat", the first four letters of "weather". Both values are
    // set on the view model and have to arrive in the bar as one selection.
    main->SetSearchBarSelectionStart(0);
    EXPECT_EQ(bar->property("selectedText").toString(), u"weat"_qs);

    Key(Qt::Key_Return);
    ASSERT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(serp.requests[0].Text, u"weather"_qs);
    EXPECT_FALSE(main->IsSearchBarFocused()) << "a search closes the keyboard";
    EXPECT_FALSE(Find("searchButton")->property("visualFocus").toBool()) << "and marks no button as focused";
    Click(bar);
    // Return and the keypad's Enter are different key codes in Qt, so each needs its own check.
    Key(Qt::Key_Enter);
    EXPECT_EQ(serp.requests.size(), 2U) << "the keypad's Enter searches too";

    main->SetIsSearchBarFocused(false);
    EXPECT_FALSE(bar->hasActiveFocus());
    main->SetIsSearchBarFocused(true);
    EXPECT_TRUE(bar->hasActiveFocus());
}

// The selection goes to the view model and comes back from it: a selection whose start moved
// must come back whole, not as the new start with the old length.
TEST_F(MainViewTest, TheSearchBarEditsWithTheStandardKeys)
{
    Open();
    Click(bar);
    Type(u"hello world"_qs);
    // One key press and the state expected after it. The keys text names the step in a failure
    // message, and cursor is the moving end of the selection, which lies at its start when
    // selecting backwards.
    struct Step
    {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* selected;
        int cursor;
    };
    // The steps build on each other, so their order cannot be changed freely. Shift+Left from 11
    // selects "d" with the cursor at 10, and Shift+Home stretches that to all 11 characters. Copy,
    // End and paste then give 22 characters, undo returns to 11, and the last paste puts back what
    // Ctrl+X cut.
    const Step steps[] = {
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "hello world", "hello world", 11},
        {"Home", Qt::Key_Home, Qt::NoModifier, "hello world", "", 0},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, "hello world", "h", 1},
        {"End", Qt::Key_End, Qt::NoModifier, "hello world", "", 11},
        {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, "hello world", "d", 10},
        {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, "hello world", "hello world", 0},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "hello world", "hello world", 0},
        {"End", Qt::Key_End, Qt::NoModifier, "hello world", "", 11},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "hello worldhello world", "", 22},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "hello world", "", 11},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "hello world", "hello world", 11},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "", "", 0},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "hello world", "", 11},
    };
    for (const auto& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(bar->property("text").toString(), QString::fromLatin1(step.text)) << step.keys;
        EXPECT_EQ(bar->property("selectedText").toString(), QString::fromLatin1(step.selected)) << step.keys;
        EXPECT_EQ(bar->property("cursorPosition").toInt(), step.cursor) << step.keys;
        // The view model's own length is compared as well, since a selection can look right in the
        // bar while the copy outside it is wrong.
        EXPECT_EQ(main->SearchBarSelectionLength(), QString::fromLatin1(step.selected).size()) << step.keys;
        EXPECT_EQ(main->Text(), QString::fromLatin1(step.text)) << step.keys;
    }
}

// Checks both directions: an index set on the view model moves header and pages, and a choice in
// the header reaches the view model and from there the pages.
TEST_F(MainViewTest, PivotHoldsTheSelectedVerticalInTheViewModel)
{
    Open();
    ShowResults();
    auto* header = Find("pivotHeader");
    auto* pages = Find("pivotPages");
    ASSERT_TRUE(WaitUntil([&] { return header->property("count").toInt() == 3; }));

    main->RequestVertical(Serp::RequestType::video);
    QCoreApplication::processEvents();
    serp.Answer(Page({std::make_shared<Serp::Models::Video::VideoVerticalModel>()}));
    ASSERT_TRUE(WaitUntil([&] { return header->property("count").toInt() == 4; }))
        << "a tab added while shown";
    main->SetSelectedVerticalIndex(3);
    EXPECT_EQ(header->property("currentIndex").toInt(), 3);
    EXPECT_EQ(pages->property("currentIndex").toInt(), 3);

    // Created after the index was set to 3, so it counts the header's choice alone. A second
    // notice would mean that header and pages answer each other's changes.
    QSignalSpy writes(main.get(), &MainViewModel::selectedVerticalIndexChanged);
    QMetaObject::invokeMethod(header, "choose", Q_ARG(QVariant, 1));
    EXPECT_EQ(main->SelectedVerticalIndex(), 1);
    EXPECT_EQ(writes.count(), 1) << "written back once";
    // The pages may need time to move to the chosen tab, so their index is waited for, unlike the
    // view model's.
    ASSERT_TRUE(WaitUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
}

// The pivot's list also makes the tab whose edge just touches its own: that tab gets its view, and
// so loads its pictures, only once some of it is in sight.
TEST_F(MainViewTest, ATabGetsItsViewOnlyOnceItIsInSight)
{
    Open();
    ShowResults();
    auto* pages = Find("pivotPages");
    ASSERT_TRUE(WaitUntil([&] { return pages->property("count").toInt() == 3; }));
    // Gives null for a tab the list has not made.
    const auto page = [pages](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(pages, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    };
    // A tab that was not made and one that was made without its view both count as having none, so
    // the check holds whether or not the list has prepared the neighbour.
    const auto hasView = [](QQuickItem* item) {
        return item && item->property("selector").value<QObject*>() != nullptr;
    };
    ASSERT_TRUE(hasView(page(0)));
    EXPECT_FALSE(hasView(page(1))) << "beside the window, never opened";

    main->SetSelectedVerticalIndex(1);
    EXPECT_TRUE(WaitUntil([&] { return hasView(page(1)); }));
}

TEST_F(MainViewTest, SwipingThePivotWhileTypingClosesTheKeyboard)
{
    Open();
    ShowResults();
    auto* pages = Find("pivotPages");
    ASSERT_TRUE(WaitUntil([&] { return pages->property("count").toInt() == 3; }));
    Click(bar);
    ASSERT_TRUE(bar->hasActiveFocus());
    // The click on the bar starts the panel sliding, which moves the pages. The swipe's starting
    // point is worked out once they are still.
    ASSERT_TRUE(WaitUntil([&] { return !Animating(); }));

    // The drag starts 120 to the right of the centre and goes left in 12 steps of 20, so it ends
    // 240 further, 120 left of the centre. The short delays make it a movement over time instead
    // of one jump.
    const QPoint from = CentreOf(pages) + QPoint(120, 0);
    QTest::mousePress(_window.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(_window.get(), from - QPoint(step * 20, 0), 10);
    QTest::mouseRelease(_window.get(), Qt::LeftButton, Qt::NoModifier, from - QPoint(240, 0), 10);
    ASSERT_TRUE(WaitUntil([&] { return !pages->property("moving").toBool(); }));
    EXPECT_FALSE(bar->hasActiveFocus());
    EXPECT_FALSE(main->IsSearchBarFocused());
    EXPECT_EQ(main->SelectedVerticalIndex(), 1) << "the swipe is the user's choice";
}

TEST_F(MainViewTest, TypingSearchingAFailureAndRetry)
{
    Open();
    auto* state = Find("searchState");
    EXPECT_FALSE(state->isVisible()) << "idle shows nothing";
    Click(bar);
    Type(u"weather"_qs);
    EXPECT_EQ(main->Text(), u"weather"_qs);

    Key(Qt::Key_Return);
    ASSERT_EQ(serp.requests.size(), 1U);
    // The request is left unanswered here, which holds the page in its loading state long enough
    // to be seen.
    ASSERT_TRUE(WaitUntil([&] { return main->State() == RequestState::Loading && state->isVisible(); }));

    serp.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
    ASSERT_TRUE(WaitUntil([&] { return main->State() == RequestState::Error; }));
    ASSERT_TRUE(state->isVisible());
    Click(qvariant_cast<QQuickItem*>(state->property("retryButton")));
    ASSERT_EQ(serp.requests.size(), 2U) << "retry searches again";

    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(WaitUntil([&] { return main->State() == RequestState::Idle; }));
    EXPECT_FALSE(state->isVisible()) << "the results replace the state";
}

// The search leaves the focus where the next Tab goes to what it shows, so that the keyboard
// reaches the failed state's retry without passing the bar, whose focus would reset the state.
TEST_F(MainViewTest, AFailedSearchsRetryIsTheNextTabStop)
{
    Open();
    Click(bar);
    Type(u"weather"_qs);
    Key(Qt::Key_Return);
    serp.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
    auto* state = Find("searchState");
    ASSERT_TRUE(WaitUntil([&] { return main->State() == RequestState::Error && state->isVisible(); }));

    auto* retry = qvariant_cast<QQuickItem*>(state->property("retryButton"));
    // A single Tab must be enough. If the focus passed through the bar, the state would go back to
    // idle and the retry button would be gone.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(retry->hasActiveFocus());
    EXPECT_TRUE(retry->property("visualFocus").toBool()) << "with the focus mark";
    EXPECT_EQ(main->State(), RequestState::Error);
    Key(Qt::Key_Space);
    ASSERT_EQ(serp.requests.size(), 2U) << "retry searches again";

    serp.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
    ASSERT_TRUE(WaitUntil([&] { return main->State() == RequestState::Error; }));
    Click(bar);
    EXPECT_EQ(main->State(), RequestState::Idle) << "the user's own focus of the bar still resets it";
}

TEST_F(MainViewTest, CommandBarRunsEachCommand)
{
    // Set before Open, because the speech button is hidden without a recognizer and could not be
    // clicked.
    speech.available = true;
    Open();

    // The buttons that open another page are bound to the main page's commands, whose pages
    // the registrations test opens.
    const std::pair<const char*, Mvvm::Command*> pageButtons[] = {
        {"scannerButton", main->ScannerCommand()},
        {"settingsButton", main->SettingsCommand()},
        {"aboutButton", main->AboutCommand()},
    };
    for (const auto& [name, command] : pageButtons)
        EXPECT_EQ(Find(name)->property("command").value<Mvvm::Command*>(), command) << name;

    // Each button is paired with the sign that its command ran. The signs are read after the click
    // and wait for the effect; the question about the history stays unanswered, as asking it is
    // proof enough.
    const std::pair<const char*, std::function<bool()>> buttons[] = {
        {"speechButton", [&] { return speech.launches == 1; }},
        {"clearHistoryButton", [&] { return confirmations.texts.size() == 1; }},
        {"searchButton", [&] { return main->IsSearchBarFocused() && bar->hasActiveFocus(); }},
    };
    for (const auto& [name, ran] : buttons) {
        Click(Find(name));
        EXPECT_TRUE(WaitUntil(ran)) << name;
    }
}

// The same rule holds in two places: the command bar's button and the one inside the search bar.
TEST_F(MainViewTest, VoiceSearchIsHiddenWithoutARecognizer)
{
    Open();
    EXPECT_FALSE(Find("speechButton")->isVisible());
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(bar->property("speechButton"))->isVisible());
}

// Going back must undo the whole search: results and query text are gone, the home page is
// visible, and the button hides itself as there is nothing further back.
TEST_F(MainViewTest, TheBackButtonLeavesTheResultsForTheHomePage)
{
    Open();
    auto* back = Find("back");
    EXPECT_FALSE(back->isVisible()) << "nothing to go back from on the home page";
    Click(bar);
    Type(u"weather"_qs);
    Key(Qt::Key_Return);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(WaitUntil([&] { return main->HasResults() && back->isVisible(); }));
    EXPECT_GE(bar->x(), back->x() + back->width()) << "beside the bar, not over it";

    Click(back);
    EXPECT_TRUE(WaitUntil([&] { return Find("kavloBorder")->isVisible(); }));
    EXPECT_FALSE(main->HasResults());
    EXPECT_TRUE(main->Text().isEmpty());
    EXPECT_FALSE(back->isVisible());
}

// The page's own bar gives way to the home page's bar just while the home page is showing. With
// results on screen the same flag must change nothing, or the page would be left without a search
// bar.
TEST_F(MainViewTest, HomePageAndSearchBarFollowTheViewModel)
{
    Open();
    auto* home = Find("kavloBorder");
    EXPECT_TRUE(home->isVisible());
    Home().SetIsSearchBarVisible(true);
    EXPECT_FALSE(bar->isVisible()) << "the home page shows its own search bar";
    Home().SetIsSearchBarVisible(false);
    EXPECT_TRUE(bar->isVisible());

    ShowResults();
    EXPECT_FALSE(home->isVisible());
    Home().SetIsSearchBarVisible(true);
    EXPECT_TRUE(bar->isVisible()) << "the results keep the page's own bar";
}

/// The window shows the navigation's current page, the home page first, and tells its view model when it is
/// loaded (the page's children then start: the suggestion panel asks for its first suggestions) and once it
/// is ready.
TEST(MainWindowTest, ShowsTheNavigationsCurrentPage)
{
    // Stands outside the block below, so that warnings raised while the scene is being destroyed
    // are caught too.
    Controls::Testing::WarningGuard warnings;
    {
        MainWindowScene scene;
        ASSERT_TRUE(scene.Open()) << scene.error.toStdString();
        auto* pages = scene.window->findChild<QQuickItem*>(QStringLiteral("pages"));
        ASSERT_TRUE(pages);
        auto* page = qvariant_cast<QQuickItem*>(pages->property("currentItem"));
        ASSERT_TRUE(page);
        EXPECT_EQ(qvariant_cast<QObject*>(page->property("viewModel")), scene.main.get());
        EXPECT_TRUE(page->findChild<QQuickItem*>(QStringLiteral("searchBar"))) << "the main page";
        EXPECT_TRUE(WaitUntil([&] {
            return scene.window->property("_readyPage").value<QQuickItem*>() == page;
        })) << "shown and told ready";
        // The first screen is the home page: the search bar does not take the keyboard when the
        // window does, which would hide the home page behind an empty suggestion panel.
        scene.window->requestActivate();
        EXPECT_TRUE(WaitUntil([&] { return scene.window->isActive(); }));
        EXPECT_FALSE(scene.main->IsSearchBarFocused());
        EXPECT_TRUE(scene.main->KavloVisibility());
        // Being shown and ready must not ask for suggestions yet. The one query expected below
        // comes from starting the children.
        EXPECT_TRUE(scene.suggestManager.queries.empty());
        scene.StartChildren();
        EXPECT_TRUE(WaitUntil([&] { return scene.suggestManager.queries.size() == 1; }));
    }
    // Lets events left over from the scene's end run first, so that a late warning is still among
    // those taken.
    QCoreApplication::processEvents();
    for (const QString& warning : warnings.Take())
        ADD_FAILURE() << "QML warning: " << warning.toStdString();
}

} // namespace
} // namespace Tovrin::Search::Views
