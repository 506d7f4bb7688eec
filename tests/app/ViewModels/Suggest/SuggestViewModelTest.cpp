/*
 * Checks the suggestion panel from the text typed to the messages, log events and links that a
 * row's action sends out. A test fills `answer`, which the fixture's fake manager returns for a
 * non-empty text, calls SetText, and reads back the history rows, the words and the single special
 * row, a fact or a site. The panel asks for nothing until InitializeAsync has run. Recorded
 * queries add up through a whole test, so one query more or less early on shifts the counts
 * checked later.
 */
#include "app/ViewModels/Suggest/SuggestViewModel.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include "app/AppTesting.h"
#include "app/ViewModels/InsertTextMessage.h"
#include "app/ViewModels/SearchMessage.h"
#include "app/ViewModels/Suggest/FactSuggestItemViewModel.h"
#include "app/ViewModels/Suggest/NavSuggestItemViewModel.h"
#include "backend/suggest/HistoryManager.h"
#include "platform/mvvm/EventAggregator.h"
#include "support/Await.h"

using namespace Tovrin;
using namespace Tovrin::Search;
using namespace Suggest::Models;
using Search::App::ViewModels::SuggestViewModel;

// The cut falls at the start of the head's unfinished last word, so that word is given back whole:
// "how to c" with "how to cook" gives "cook", and "how t" gives "to cook". A head ending on a
// whole word gives what follows it, trimmed and whatever the letter case. A suggestion that does
// not continue the head comes back whole.
TEST(TrimSuggestText, GivesThePartThatCompletesTheHead)
{
    struct Case
    {
        QString head;
        QString suggest;
        QString expected; // null: no word
    };
    const Case cases[] = {
        {u"how to c"_qs, u"how to cook"_qs, u"cook"_qs},
        {u"how t"_qs, u"how to cook"_qs, u"to cook"_qs},
        {u"weather"_qs, u"weather in town"_qs, u"in town"_qs},
        {u"Weather"_qs, u"weather  in town "_qs, u"in town"_qs},
        {u"how to cook"_qs, u"how to cook"_qs, QString()},
        {u"pizza"_qs, u"calzone"_qs, u"calzone"_qs},
        {u"big pizza"_qs, u"small calzone"_qs, u"small calzone"_qs},
        {u"how to cook "_qs, u"how to cook"_qs, QString()},
        {QString(), u"anything"_qs, QString()},
        {u"how"_qs, QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString word = SuggestViewModel::TrimSuggestText(c.head, c.suggest);
        EXPECT_EQ(word, c.expected) << c.head.toStdString() << " / " << c.suggest.toStdString();
        // QString compares a null and an empty string as equal, so the line above cannot tell them
        // apart; the null that stands for no word needs its own check.
        EXPECT_EQ(word.isNull(), c.expected.isNull()) << c.head.toStdString();
    }
}

namespace {

std::shared_ptr<SuggestItemModel> Plain(const char16_t* text)
{
    return std::make_shared<SuggestItemModel>(QStringView(text).toString());
}

std::shared_ptr<FactSuggestItemModel> Fact(const char16_t* text, const char16_t* description)
{
    auto fact = std::make_shared<FactSuggestItemModel>();
    fact->Text = QStringView(text).toString();
    fact->Description = QStringView(description).toString();
    return fact;
}

std::shared_ptr<NavSuggestItemModel> Nav(const char16_t* link)
{
    auto nav = std::make_shared<NavSuggestItemModel>();
    nav->Text = u"rail"_qs;
    nav->Description = u"Railway timetables"_qs;
    nav->Link = QStringView(link).toString();
    nav->VisibleLink = u"rail.example"_qs;
    return nav;
}

/// Receives what the rows publish.
class MessageSink final : public QObject,
                          public Mvvm::IHandle<Search::App::ViewModels::SearchMessage>,
                          public Mvvm::IHandle<Search::App::ViewModels::InsertTextMessage>
{
public:
    void Handle(const Search::App::ViewModels::SearchMessage& message) override
    {
        searches.push_back(message);
    }
    void Handle(const Search::App::ViewModels::InsertTextMessage& message) override
    {
        inserts.push_back(message.Text);
    }
    std::vector<Search::App::ViewModels::SearchMessage> searches;
    std::vector<QString> inserts;
};

// Declaration order matters here: the repository comes before the history built on it, and the
// panel comes last because it takes both the history and the manager. It is thus built after them
// and destroyed before them.
class SuggestPanel : public Search::Testing::AppContainerFixture
{
protected:
    SuggestPanel()
    {
        history.SaveQuery(u"older"_qs);
        history.SaveQuery(u"newest"_qs);
        // The backend's answer: the history alone for an empty text, as the real manager does.
        suggest.answer = [this](const QString& text) {
            // `answer` is read when the query comes, not when the lambda is set, so a test can
            // change it between two calls of SetText. An empty text ignores it and lists the
            // stored history, which is why clearing the history changes the next answer.
            SuggestModel model;
            if (text.isEmpty())
                for (const auto& item : history.GetItems())
                    model.Items.push_back(std::make_shared<HistorySuggestItemModel>(item));
            else
                model.Items = answer;
            return model;
        };
    }

    Search::Testing::MemoryRepository<HistoryModel> historyRepository;
    Suggest::HistoryManager history{historyRepository};
    Search::Testing::FakeSuggestManager suggest;
    std::vector<std::shared_ptr<SuggestItemModel>> answer;
    SuggestViewModel panel{history, suggest};
};

} // namespace

// Texts set before initialization are held, not queued: of "we" and "  weather ", just the latter
// is asked for, once, when InitializeAsync runs.
TEST_F(SuggestPanel, AsksNothingBeforeItIsInitializedAndThenFollowsTheText)
{
    panel.SetText(u"we"_qs);
    panel.SetText(u"  weather "_qs);
    QCoreApplication::processEvents();
    EXPECT_TRUE(suggest.queries.empty());

    Tovrin::Testing::Await(panel.InitializeAsync());
    ASSERT_EQ(suggest.queries.size(), 1U);
    EXPECT_EQ(suggest.queries[0], u"weather "_qs) << "leading blanks go, trailing ones stay";

    // Setting the same text again adds no query, since the second one recorded is already the one
    // for the null text. That null goes out as an empty string that is not null.
    panel.SetText(u"  weather "_qs);
    panel.SetText(QString());
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return suggest.queries.size() == 2; }));
    EXPECT_EQ(suggest.queries[1], u""_qs);
    EXPECT_FALSE(suggest.queries[1].isNull());
}

TEST_F(SuggestPanel, ShowsTheHistoryForAnEmptyTextAndSuggestionsOtherwise)
{
    Tovrin::Testing::Await(panel.InitializeAsync());
    ASSERT_EQ(panel.HistoryItems().Count(), 2);
    EXPECT_EQ(panel.HistoryItems()[0].Text(), u"newest"_qs);
    EXPECT_TRUE(panel.HistoryVisibility());
    EXPECT_FALSE(panel.SuggestVisibility());

    // Six suggestions for "weather" end in two words and one special row. "weather in town" gives
    // "in town", "weather" itself gives none, "Weather in town " gives "in town" again, and the
    // plain "weather today" gives "today". The site and the fact compete for the special row, and
    // the later one, the fact, stays.
    answer = {Nav(u"https://rail.example/"), Plain(u"weather in town"),           Plain(u"weather"),
              Plain(u"Weather in town "),    Fact(u"weather today", u"+3, rain"), Plain(u"weather today")};
    panel.SetText(u"weather"_qs);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.Words().Count() > 0; }));
    EXPECT_EQ(panel.HistoryItems().Count(), 0);
    EXPECT_FALSE(panel.HistoryVisibility());
    EXPECT_TRUE(panel.SuggestVisibility());
    ASSERT_EQ(panel.Words().Count(), 2)
        << "a suggestion equal to the text gives no word, a repeated word one row";
    EXPECT_EQ(panel.Words()[0].Text(), u"in town"_qs);
    EXPECT_EQ(panel.Words()[1].Text(), u"today"_qs);
    const auto* fact = dynamic_cast<Search::App::ViewModels::FactSuggestItemViewModel*>(panel.Fact().get());
    ASSERT_NE(fact, nullptr) << "a later fact replaces the navigation row";
    EXPECT_EQ(fact->Text(), u"weather today"_qs);
    EXPECT_EQ(fact->Description(), u"+3, rain"_qs);

    // A failure keeps what the panel shows; clearing the history asks again and empties it.
    suggest.error = std::make_exception_ptr(std::runtime_error("HTTP 500"));
    panel.SetText(u"weather t"_qs);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return suggest.queries.size() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.Words().Count(), 2);
    EXPECT_NE(panel.Fact(), nullptr);

    suggest.error = nullptr;
    answer = {};
    panel.SetText(QString());
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.HistoryItems().Count() == 2; }));
    EXPECT_EQ(panel.Fact(), nullptr);
    EXPECT_EQ(panel.Words().Count(), 0);
    // Clearing the history makes the panel ask again for the unchanged empty text: the count goes
    // from 4 to 5 without a call of SetText. With no history left, the suggestion part counts as
    // visible even though it has no words.
    history.Clear();
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return suggest.queries.size() == 5; }));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.HistoryItems().Count() == 0; }));
    EXPECT_FALSE(panel.HistoryVisibility());
    EXPECT_TRUE(panel.SuggestVisibility());
}

TEST_F(SuggestPanel, AHugeAnswerShowsTheFirstWordsAndOnlyItsLastSpecialRow)
{
    Tovrin::Testing::Await(panel.InitializeAsync());
    // Repeats between new words, then facts and sites all through: the words shown are the first
    // distinct ones, and the special row is made once, for the last of them.
    for (int i = 0; i < 20000; ++i) {
        // The remainder gives 5000 distinct words, each met four times. The first ones come in
        // order as w0, w1, w2, so row i must read "w" followed by i.
        answer.push_back(std::make_shared<SuggestItemModel>(u"weather w%1"_qs.arg(i % 5000)));
        // Odd turns add a fact and even ones a site. The last turn, i = 19999, is odd, so a fact
        // must remain. The cast gives both branches one type, without which the conditional would
        // not compile.
        answer.push_back(i % 2 ? std::shared_ptr<SuggestItemModel>(Fact(u"weather today", u"+3"))
                               : Nav(u"https://rail.example/"));
    }
    int factChanges = 0;
    QObject::connect(&panel, &SuggestViewModel::factChanged, [&] { ++factChanges; });
    panel.SetText(u"weather"_qs);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.Words().Count() > 0; }));
    ASSERT_EQ(panel.Words().Count(), SuggestViewModel::MaxWords);
    for (int i = 0; i < SuggestViewModel::MaxWords; ++i)
        EXPECT_EQ(panel.Words()[i].Text(), u"w%1"_qs.arg(i));
    EXPECT_NE(dynamic_cast<Search::App::ViewModels::FactSuggestItemViewModel*>(panel.Fact().get()), nullptr);
    EXPECT_EQ(factChanges, 1);
}

TEST_F(SuggestPanel, RowsRecordTheTapAndAskTheMainPageToAct)
{
    MessageSink sink;
    Search::App::Container::Get<Mvvm::EventAggregator>()->Subscribe(&sink);
    auto launcher = std::make_shared<Search::Testing::RecordingLauncher>();
    container.Instance<Tovrin::Common::ILauncher>(launcher);

    Tovrin::Testing::Await(panel.InitializeAsync());
    panel.HistoryItems()[1].SearchCommand()->execute();

    answer = {Fact(u"pi", u"3.14159"), Plain(u"pizza near me"), Nav(u"https://rail.example/")};
    panel.SetText(u"pi"_qs);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.Words().Count() == 1; }));
    panel.Words()[0].SelectedCommand()->execute();
    auto* nav = dynamic_cast<Search::App::ViewModels::NavSuggestItemViewModel*>(panel.Fact().get());
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->Text(), u"rail.example"_qs);
    EXPECT_EQ(nav->Description(), u"Railway timetables"_qs);
    nav->SearchCommand()->execute();
    nav->Navigate();

    ASSERT_EQ(sink.searches.size(), 2U);
    EXPECT_EQ(sink.searches[0].Text(), u"older"_qs);
    EXPECT_EQ(sink.searches[0].Source(), Serp::QuerySource::history);
    EXPECT_EQ(sink.searches[1].Text(), u"rail.example"_qs);
    EXPECT_EQ(sink.searches[1].Source(), Serp::QuerySource::suggest);
    ASSERT_EQ(sink.inserts.size(), 1U);
    EXPECT_EQ(sink.inserts[0], u"pizza near me"_qs) << "the whole suggestion, not the word";
    ASSERT_EQ(launcher->launched.size(), 1U);
    EXPECT_EQ(launcher->launched[0], u"https://rail.example/"_qs);

    struct Expected
    {
        Logs::SuggestActionType action;
        Logs::SuggestSourceType source;
    };
    const Expected expected[] = {{Logs::SuggestActionType::SEARCH, Logs::SuggestSourceType::SEARCH_HISTORY},
                                 {Logs::SuggestActionType::INSERT, Logs::SuggestSourceType::NONE},
                                 {Logs::SuggestActionType::SEARCH, Logs::SuggestSourceType::NONE}};
    // Four actions leave three events: the search and the navigation on the site row together add
    // one. The size is asserted first because the loop reads the log at every index below it.
    ASSERT_EQ(logs->events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& event = logs->At<Logs::SuggestEvent>(i);
        EXPECT_EQ(event.Type, u"SUGGESTEVENT"_qs);
        EXPECT_EQ(event.ActionType, expected[i].action) << i;
        EXPECT_EQ(event.SourceType, expected[i].source) << i;
    }

    // A fact row is recorded as one.
    Search::App::ViewModels::FactSuggestItemViewModel fact(Fact(u"pi", u"3.14159"));
    fact.SearchCommand()->execute();
    EXPECT_EQ(logs->At<Logs::SuggestEvent>(3).SourceType, Logs::SuggestSourceType::FACT);
    EXPECT_EQ(sink.searches.back().Source(), Serp::QuerySource::suggest);
}

// The search published by the tap reaches Handle before the row's command returns, and Handle
// changes the panel's text while that command is still on the stack. Destroying the replaced row
// at that point would leave its command running on a dead object, so its release has to wait until
// the tap is over.
TEST_F(SuggestPanel, AFactRowOutlivesATapWhoseSuggestionsAnswerAtOnce)
{
    // As the main page does: the tapped text is typed and searched, and here its suggestions
    // answer at once, replacing the fact row whose tap is still running.
    class TypesTheSearch final : public QObject, public Mvvm::IHandle<Search::App::ViewModels::SearchMessage>
    {
    public:
        explicit TypesTheSearch(SuggestViewModel& panel)
            : _panel(panel)
        {}
        void Handle(const Search::App::ViewModels::SearchMessage& message) override
        {
            _panel.SetText(message.Text());
            // Compares addresses alone, so it holds even for a row that is gone. A QPointer turns
            // null when its object is destroyed, which makes the next line a check that touches no
            // freed memory.
            replaced = _panel.Fact().get() != tapped;
            aliveInItsTap = !row.isNull();
        }
        const QObject* tapped = nullptr;
        QPointer<QObject> row;
        bool replaced = false;
        bool aliveInItsTap = false;

    private:
        SuggestViewModel& _panel;
    };
    TypesTheSearch page(panel);
    Search::App::Container::Get<Mvvm::EventAggregator>()->Subscribe(&page);

    Tovrin::Testing::Await(panel.InitializeAsync());
    answer = {Fact(u"pi number", u"3.14159")};
    panel.SetText(u"pi"_qs);
    // No wait comes before this: the fake answers inside SetText, and the rest of the test depends
    // on that.
    ASSERT_NE(panel.Fact(), nullptr);
    page.tapped = page.row = panel.Fact().get();
    answer = {Plain(u"pi number digits")};

    panel.Fact()->SearchCommand()->execute();
    EXPECT_TRUE(page.replaced) << "the search's suggestions came within the tap";
    EXPECT_EQ(panel.Fact(), nullptr);
    EXPECT_TRUE(page.aliveInItsTap);
    EXPECT_FALSE(page.row.isNull()) << "the row lives until its tap has returned";
    EXPECT_TRUE(Tovrin::Testing::WaitUntil([&] { return page.row.isNull(); })) << "and is let go after it";
}

// The highlight treats the rows on show as one list: the history rows, or the words followed by
// the special row. Index -1 means no row, so with n rows the keys go round n + 1 places.
TEST_F(SuggestPanel, TheKeyboardHighlightWalksTheRowsAsShownAndDoesWhatTheirTapDoes)
{
    MessageSink sink;
    Search::App::Container::Get<Mvvm::EventAggregator>()->Subscribe(&sink);
    auto launcher = std::make_shared<Search::Testing::RecordingLauncher>();
    container.Instance<Tovrin::Common::ILauncher>(launcher);
    Tovrin::Testing::Await(panel.InitializeAsync());

    // Down and Up go round the rows and none, the bar's own text, between the ends.
    const std::pair<int, int> steps[] = {{1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, 0}, {-1, -1}, {-1, 1}};
    // With two history rows the places are 0, 1 and -1. Three steps down from none give 0, 1, -1;
    // four steps up from there give 1, 0, -1, 1, which leaves the highlight on row 1, "older".
    for (const auto& [step, expected] : steps) {
        EXPECT_TRUE(panel.moveHighlight(step));
        EXPECT_EQ(panel.HighlightedIndex(), expected) << step;
    }
    EXPECT_EQ(panel.HighlightedRow(), panel.HistoryItems().At(1));
    EXPECT_TRUE(panel.activateHighlighted());
    ASSERT_EQ(sink.searches.size(), 1U);
    EXPECT_EQ(sink.searches[0].Text(), u"older"_qs);
    EXPECT_EQ(sink.searches[0].Source(), Serp::QuerySource::history);

    // A new text drops the highlight at once; the words come before the site row.
    answer = {Plain(u"pizza near me"), Plain(u"pi day"), Nav(u"https://rail.example/")};
    panel.SetText(u"pi"_qs);
    EXPECT_EQ(panel.HighlightedIndex(), -1);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.Words().Count() == 2; }));
    panel.moveHighlight(-1);
    EXPECT_EQ(panel.HighlightedRow(), panel.Fact().get());
    EXPECT_TRUE(panel.activateHighlighted());
    EXPECT_EQ(launcher->launched, std::vector<QString>{u"https://rail.example/"_qs})
        << "a site opens its link";
    EXPECT_EQ(sink.searches.size(), 1U) << "and searches nothing";
    // Opening the link kept the highlight on index 2, the site, so one step up reaches index 1.
    // With "pi" typed that row's word is "day", yet the whole suggestion "pi day" is inserted.
    panel.moveHighlight(-1);
    EXPECT_TRUE(panel.activateHighlighted());
    EXPECT_EQ(sink.inserts, std::vector<QString>{u"pi day"_qs}) << "a word goes into the query";

    // True means there was a highlight to clear, so it outlived the insert; the second call finds
    // none and reports false.
    EXPECT_TRUE(panel.clearHighlight());
    EXPECT_FALSE(panel.clearHighlight());
    EXPECT_FALSE(panel.activateHighlighted()) << "nothing highlighted: the bar's own Enter";
    answer = {};
    panel.SetText(u"qq"_qs);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return panel.Words().Count() == 0 && !panel.Fact(); }));
    EXPECT_FALSE(panel.moveHighlight(1)) << "no rows: the key keeps its own meaning";
    EXPECT_EQ(panel.HighlightedIndex(), -1);
}
