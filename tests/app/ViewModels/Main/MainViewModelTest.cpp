/*
 * Tests the main page from the search bar to the tabs: searches, corrections, failures, on-demand
 * verticals, stored pages and messages from other pages. Most tests start a search, answer it
 * through the scripted manager, wait for the state or the results to change, and then compare
 * tabs, links, history and stored pages. Where a change is expected they wait for it; where
 * nothing may change they run a few rounds of events and look again. Time moves only when a test
 * advances the manual clock, which makes the delayed rebuild of the More tab exact. Several checks
 * depend on counts taken before an action, since focusing, searching and leaving the bar can each
 * cancel.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/Main/MainTesting.h"
#include "app/ViewModels/Main/VerticalLinkViewModel.h"
#include "app/ViewModels/Main/VerticalWebLinkViewModel.h"
#include "backend/serp/Models/Translation/TranslationVerticalModel.h"
#include "base/Http/NoConnectionException.h"
#include "support/Await.h"

using namespace Tovrin;
using namespace Tovrin::Search;
using namespace Serp::Models;
using namespace std::chrono_literals;
using Search::App::ViewModels::MainViewModel;
using Search::App::ViewModels::MoreVerticalViewModel;
using Search::App::ViewModels::RequestState;

namespace {

using Search::Testing::Page;
using Search::Testing::SitesPage;

/// The tabs' kinds in order: the More tab is "More".
std::vector<std::string> TabsOf(const MainViewModel& main)
{
    // A tab of no listed kind becomes "?" instead of being skipped, so an unexpected tab shows up
    // in the comparison at its own place.
    std::vector<std::string> tabs;
    for (int i = 0; i < main.Verticals().Count(); ++i) {
        auto* tab = main.Verticals().At(i);
        if (dynamic_cast<MoreVerticalViewModel*>(tab) != nullptr)
            tabs.emplace_back("More");
        else if (dynamic_cast<Search::Testing::SitesTab*>(tab) != nullptr)
            tabs.emplace_back("Sites");
        else if (dynamic_cast<Search::Testing::ImagesTab*>(tab) != nullptr)
            tabs.emplace_back("Images");
        else if (dynamic_cast<Search::Testing::VideoTab*>(tab) != nullptr)
            tabs.emplace_back("Video");
        else if (dynamic_cast<Search::Testing::NewsStoryTab*>(tab) != nullptr)
            tabs.emplace_back("NewsStory");
        else
            tabs.emplace_back("?");
    }
    return tabs;
}

// Works only while the More tab exists and stands last: another kind there throws std::bad_cast,
// and an empty page would ask for index -1. The tab is replaced after an on-demand vertical is
// added, so fetch the reference again after waiting instead of keeping it.
MoreVerticalViewModel& MoreOf(const MainViewModel& main)
{
    return dynamic_cast<MoreVerticalViewModel&>(*main.Verticals().At(main.Verticals().Count() - 1));
}

// Keeps the order of the links, which the tests compare too. An item that is not a link throws
// std::bad_cast.
std::vector<QString> LinkTexts(const MoreVerticalViewModel& more)
{
    std::vector<QString> texts;
    for (int i = 0; i < more.Items().Count(); ++i)
        texts.push_back(
            dynamic_cast<Search::App::ViewModels::VerticalLinkBaseViewModel&>(*more.Items().At(i)).Text());
    return texts;
}

using MainPage = Search::Testing::MainPageFixture;

} // namespace

TEST_F(MainPage, ASearchTurnsTheAnswerIntoTabsWithTheMoreTabLast)
{
    // Set before the search, because the links are chosen when the answer arrives.
    features.video = features.images = features.autos = true;
    EXPECT_TRUE(main->KavloVisibility());
    EXPECT_FALSE(main->BackButtonVisibility());

    StartSearch(u"weather"_qs);
    EXPECT_EQ(serp.cancellations, 2) << "focusing the bar with no tabs cancels, and so does the search";
    // An assertion and not an expectation, since the next lines index the vector and must not run
    // if it is empty.
    ASSERT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(serp.requests[0].Text, u"weather"_qs);
    EXPECT_EQ(serp.requests[0].Type, Serp::RequestType::sites);
    EXPECT_EQ(serp.requests[0].QuerySource, Serp::QuerySource::type);
    EXPECT_EQ(main->State(), RequestState::Loading);
    EXPECT_TRUE(main->StateVisibility());
    EXPECT_FALSE(main->IsSearchBarFocused());
    EXPECT_FALSE(main->KavloVisibility());
    // The query enters the history when the search starts, before any answer is known.
    ASSERT_EQ(history.GetItems().size(), 1U);
    EXPECT_EQ(history.GetItems()[0].Text, u"weather"_qs);

    // A kind without a tab of the app (translation here) is left out.
    serp.Answer(Page({SitesPage(3, u"/search/touch?p=1"_qs), std::make_shared<Images::ImagesVerticalModel>(),
                      std::make_shared<Translation::TranslationVerticalModel>(), SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::Idle; }));
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "Images", "More"}));
    EXPECT_TRUE(main->HasResults());
    EXPECT_FALSE(main->StateVisibility());
    EXPECT_FALSE(main->KavloVisibility());
    EXPECT_TRUE(main->BackButtonVisibility());
    // The answer holds two sites models, of 3 and 1 rows; they share one tab instead of opening
    // two.
    auto& sites = dynamic_cast<Search::Testing::SitesTab&>(*main->Verticals().At(0));
    EXPECT_EQ(sites.Count(), 4) << "every model of the tab's kind is offered to it";
    EXPECT_EQ(dynamic_cast<Search::Testing::ImagesTab&>(*main->Verticals().At(1)).taken.size(), 1U);
    // Images is switched on as well but has its tab already, so only Video and Cars are left to
    // offer.
    EXPECT_EQ(LinkTexts(MoreOf(*main)), (std::vector<QString>{u"Video"_qs, u"Cars"_qs}));
    EXPECT_EQ(MoreOf(*main).Title(), u"More"_qs);
    ASSERT_EQ(tombstoning.Model()->SerpResults.size(), 1U);

    // The chosen tab is written to the stored page at once, so that a restore can select it again.
    main->SetSelectedVerticalIndex(1);
    EXPECT_EQ(tombstoning.Model()->SelectedVerticalIndex, 1);
}

TEST_F(MainPage, ABlankTextOnlyCancelsAndNoNetworkShowsTheErrorAtOnce)
{
    main->SetIsSearchBarFocused(true);
    main->SetText(u"   "_qs);
    // Taken after the focus change, which cancels too, so the difference below belongs to the
    // command alone.
    const int cancellations = serp.cancellations;
    main->SearchCommand()->execute();
    EXPECT_EQ(serp.cancellations, cancellations + 1);
    EXPECT_TRUE(serp.requests.empty());
    EXPECT_TRUE(history.GetItems().empty());
    EXPECT_EQ(main->State(), RequestState::Idle);
    // A blank search leaves the bar focused, whereas a real one takes the focus away.
    EXPECT_TRUE(main->IsSearchBarFocused());

    // Puts results on the page first, so that the offline search below has something to clear.
    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(2)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));

    network.available = false;
    StartSearch(u"rain"_qs);
    // Still the one request from before: without a network none is sent, and the error is set
    // without waiting for an answer.
    EXPECT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(main->State(), RequestState::Error);
    EXPECT_FALSE(main->HasResults()) << "the previous results are cleared";
    EXPECT_TRUE(tombstoning.Model()->SerpResults.empty());
    EXPECT_FALSE(main->IsSearchBarFocused());
    EXPECT_FALSE(main->KavloVisibility());
}

TEST_F(MainPage, ACorrectedQueryReplacesTheTextAndItsHistoryEntryUnlessAdult)
{
    struct Case
    {
        bool adult;
        std::vector<QString> history;
    };
    // The typed "wether" is saved when the search starts. A plain correction puts "weather" in its
    // place; an adult one removes the entry and adds nothing. "older" stays in both cases.
    const Case cases[] = {{false, {u"weather"_qs, u"older"_qs}}, {true, {u"older"_qs}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adult ? "adult" : "plain");
        // Both cases share one history, so each starts from the single entry "older".
        history.Clear();
        history.SaveQuery(u"older"_qs);
        StartSearch(u"wether"_qs);
        auto page = Page({SitesPage(1)});
        // Different texts in these two fields are what marks the answer as corrected: the first
        // was searched, the second typed.
        page.RequestText = u"weather"_qs;
        page.OriginalRequestText = u"wether"_qs;
        page.IsPorno = c.adult;
        serp.Answer(page);
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::Idle; }));
        EXPECT_EQ(main->Text(), u"weather"_qs);
        std::vector<QString> entries;
        for (const auto& item : history.GetItems())
            entries.push_back(item.Text);
        EXPECT_EQ(entries, c.history);
    }

    // A correction longer than any real query goes into the bar, and so into what is stored of
    // the page, only by its start, as the history keeps it.
    StartSearch(u"wether"_qs);
    auto page = Page({SitesPage(1)});
    // 1 << 20 is 1,048,576 characters, a length that must not reach the bar or the history whole.
    page.RequestText = QString(1 << 20, u'w');
    page.OriginalRequestText = u"wether"_qs;
    serp.Answer(page);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::Idle; }));
    EXPECT_EQ(main->Text(), QString(Suggest::HistoryManager::MaxQueryLength, u'w'));
    // The newest entry comes first, and it must equal the shortened text in the bar.
    EXPECT_EQ(history.GetItems().front().Text, main->Text());
}

TEST_F(MainPage, FailuresSetTheErrorStateButACancelledSearchLeavesItAlone)
{
    struct Case
    {
        const char* name;
        std::exception_ptr error;
        RequestState state;
    };
    // The cancelled case ends in Loading, the state that the start of the search had set:
    // cancelling ends the request without touching the state.
    const Case cases[] = {
        {"server error", std::make_exception_ptr(std::runtime_error("HTTP 500")), RequestState::Error},
        {"no connection", std::make_exception_ptr(Http::NoConnectionException()), RequestState::Error},
        {"cancelled", std::make_exception_ptr(OperationCanceledException()), RequestState::Loading},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSearch(u"weather"_qs);
        serp.Fail(c.error);
        // A fixed number of rounds instead of a wait, because the cancelled case has no change to
        // wait for.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(main->State(), c.state);
    }

    // An answer without verticals is a state of its own, apart from an error, and shows no tabs.
    StartSearch(u"weather"_qs);
    serp.Answer(Page({}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->State() == RequestState::NoData; }));
    EXPECT_FALSE(main->HasResults());
}

TEST_F(MainPage, TheTextKeepsToOneLineAndFollowsTheFocus)
{
    // The pair \r\n becomes one space and not two, and a lone \n becomes one as well.
    main->SetText(u"rain\r\ntomorrow\nin Graz"_qs);
    EXPECT_EQ(main->Text(), u"rain tomorrow in Graz"_qs);
    // The cleaned text, not the raw one, goes on to the stored page and to the suggestions.
    EXPECT_EQ(tombstoning.Model()->Text, u"rain tomorrow in Graz"_qs);
    EXPECT_EQ(suggest.Text(), u"rain tomorrow in Graz"_qs);

    // Losing the focus on the home page empties the text; with results shown it stays.
    main->SetIsSearchBarFocused(true);
    // Suggestions and the home page exclude each other here, and the focus decides which one
    // shows.
    EXPECT_TRUE(main->SuggestVisibility());
    EXPECT_FALSE(main->KavloVisibility());
    main->SetIsSearchBarFocused(false);
    EXPECT_FALSE(main->SuggestVisibility());
    EXPECT_TRUE(main->KavloVisibility());
    EXPECT_EQ(main->Text(), u""_qs);

    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    // Counted before the pair of focus changes, which together may cancel only once. Focusing over
    // results must therefore not cancel, unlike focusing on an empty page.
    const int cancellations = serp.cancellations;
    main->SetIsSearchBarFocused(true);
    main->SetIsSearchBarFocused(false);
    EXPECT_EQ(main->Text(), u"weather"_qs);
    EXPECT_EQ(serp.cancellations, cancellations + 1) << "unfocusing over results cancels what they load";

    main->FocusSearchBarCommand()->execute();
    EXPECT_TRUE(main->IsSearchBarFocused());
    // Selection from 0 with length 7 covers all of "weather", so that typing replaces it.
    EXPECT_EQ(main->SearchBarSelectionStart(), 0);
    EXPECT_EQ(main->SearchBarSelectionLength(), 7);

    // Emptying the text also removes the results, but the bar keeps the focus for the next query.
    main->ClearTextCommand()->execute();
    EXPECT_EQ(main->Text(), u""_qs);
    EXPECT_TRUE(main->IsSearchBarFocused());
    EXPECT_FALSE(main->HasResults());
}

TEST_F(MainPage, BackClearsTheResultsAndIsConsumedOnlyThere)
{
    // On the home page there is nothing to close, so Cancel stays false and the press is left to
    // the caller.
    Search::App::ViewModels::CancelEventArgs onHome;
    main->OnBack(onHome);
    EXPECT_FALSE(onHome.Cancel);

    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    Search::App::ViewModels::CancelEventArgs onResults;
    main->OnBack(onResults);
    // True tells the caller that the press was used up by closing the results.
    EXPECT_TRUE(onResults.Cancel);
    EXPECT_EQ(main->Text(), u""_qs);
    EXPECT_FALSE(main->HasResults());
    EXPECT_TRUE(main->KavloVisibility());
    // The stored pages go too, or a later restore would bring back results that were closed.
    EXPECT_TRUE(tombstoning.Model()->SerpResults.empty());
}

TEST_F(MainPage, AnOnDemandVerticalBecomesATabAndTheMoreTabIsRebuiltWithoutItsLink)
{
    features.video = features.autos = true;
    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    ASSERT_EQ(LinkTexts(MoreOf(*main)), (std::vector<QString>{u"Video"_qs, u"Cars"_qs}));

    MoreOf(*main).Items().At(0)->setObjectName(u"video link"_qs);
    // The first link is Video, and clicking it sends a request for that vertical alone.
    dynamic_cast<Search::App::ViewModels::VerticalLinkBaseViewModel&>(*MoreOf(*main).Items().At(0))
        .ClickCommand()
        ->execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(serp.requests.size(), 2U);
    // Refers into the manager's vector, so it is read before another request can be appended.
    const auto& request = serp.requests[1];
    EXPECT_EQ(request.Type, Serp::RequestType::video);
    EXPECT_EQ(request.Text, u"weather"_qs);
    EXPECT_TRUE(request.NoReask);
    // The follow-up quotes the answer's AppRequestId, "app-1", and not its RequestId, "req-1".
    EXPECT_EQ(request.RequestId, u"app-1"_qs);
    // Taken while the request is running, to show that loading one more vertical leaves the state
    // of the page alone.
    const auto stateBefore = main->State();

    serp.Answer(Page({std::make_shared<Video::VideoVerticalModel>()}));
    // Three tabs, because the old More tab stays in place until its delayed rebuild.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->Verticals().Count() == 3; }));
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "Video", "More"}));
    // The new tab goes in before More and is selected at once: Sites 0, Video 1, More 2.
    EXPECT_EQ(main->SelectedVerticalIndex(), 1);
    EXPECT_EQ(main->State(), stateBefore);
    // Both answers are stored, since restoring the tabs needs the second one as well.
    EXPECT_EQ(tombstoning.Model()->SerpResults.size(), 2U);
    EXPECT_EQ(dynamic_cast<Search::Testing::VideoTab&>(*main->Verticals().At(1)).taken.size(), 1U);

    // The rebuild is due after 100 ms. At 99 ms the old More tab still lists both links, and one
    // more millisecond leaves only Cars.
    clock.Advance(99ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(LinkTexts(MoreOf(*main)).size(), 2U);
    clock.Advance(1ms);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return LinkTexts(MoreOf(*main)).size() == 1; }));
    EXPECT_EQ(LinkTexts(MoreOf(*main)), std::vector<QString>{u"Cars"_qs});
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "Video", "More"}));

    // The same vertical again is not added twice.
    main->RequestVertical(Serp::RequestType::video);
    QCoreApplication::processEvents();
    serp.Answer(Page({std::make_shared<Video::VideoVerticalModel>()}));
    // Nothing is expected to change, so the events get a few rounds to show a second tab if one
    // were added.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "Video", "More"}));
}

TEST_F(MainPage, ResultsClearedBeforeTheMoreTabIsRebuiltStayCleared)
{
    features.video = true;
    features.images = true;
    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    main->RequestVertical(Serp::RequestType::video);
    QCoreApplication::processEvents();
    serp.Answer(Page({std::make_shared<Video::VideoVerticalModel>()}));
    // Here the Video tab is in place while the rebuild of the More tab is still waiting for the
    // clock.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->Verticals().Count() == 3; }));

    // Emptying the text returns to the home page with that rebuild outstanding.
    main->SetText(u""_qs);
    EXPECT_FALSE(main->HasResults());
    // Moves over the full delay, so the rebuild falls due after the results are gone and must add
    // nothing.
    clock.Advance(100ms);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(main->HasResults()) << "no More tab comes back on the home page";
    EXPECT_TRUE(main->KavloVisibility());
}

TEST_F(MainPage, OnDemandFailuresAndEmptyAnswersShowANotice)
{
    features.video = true;
    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));

    // A null exception stands for an answer without verticals; the other entries fail the request.
    const std::pair<std::exception_ptr, QString> cases[] = {
        {nullptr, u"Nothing found"_qs},
        {std::make_exception_ptr(std::runtime_error("HTTP 500")), u"Something went wrong"_qs},
        // Kept as it always was: a cancelled request also says so.
        {std::make_exception_ptr(OperationCanceledException()), u"Something went wrong"_qs},
    };
    for (const auto& [error, notice] : cases) {
        // The wait below ends on the first notice, so one left from the previous case would end it
        // too early.
        notices.notices.clear();
        main->RequestVertical(Serp::RequestType::video);
        QCoreApplication::processEvents();
        if (error)
            serp.Fail(error);
        else
            serp.Answer(Page({}));
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return !notices.notices.isEmpty(); }));
        EXPECT_EQ(notices.notices, QStringList{notice});
    }
    // The page keeps its state and tabs through all three cases: only the notice tells of the
    // failure.
    EXPECT_EQ(main->State(), RequestState::Idle);
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "More"}));
}

TEST_F(MainPage, TheMoreTabOffersWhatIsMissingAndOpensWebServicesWithTheQueryEncoded)
{
    features.video = features.images = features.news = features.market = true;
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<VerticalBaseModel>> verticals;
        std::vector<QString> links; // empty: no More tab
    };
    // The links keep a fixed order: on-demand verticals first, then the web service. A news story
    // already counts as news, so in the second case the News link is gone while the others keep
    // their places.
    const Case cases[] = {
        {"sites only", {SitesPage(1)}, {u"Video"_qs, u"Images"_qs, u"News"_qs, u"Market"_qs}},
        {"a news story",
         {SitesPage(1), std::make_shared<News::NewsStoryVerticalModel>()},
         {u"Video"_qs, u"Images"_qs, u"Market"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSearch(u"weather"_qs);
        serp.Answer(Page(c.verticals));
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
        EXPECT_EQ(LinkTexts(MoreOf(*main)), c.links);
    }

    StartSearch(u"tea & cake\u00a050%"_qs);
    // The answer's text ends in " #1", which was never typed, so the address below shows which of
    // the two texts the link uses.
    serp.Answer(Page({SitesPage(1)}, u"tea & cake\u00a050% #1"_qs));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    // Market is the only web service switched on and stands last, hence Count() - 1.
    auto& more = MoreOf(*main);
    dynamic_cast<Search::App::ViewModels::VerticalLinkBaseViewModel&>(
        *more.Items().At(more.Items().Count() - 1))
        .ClickCommand()
        ->execute();
    ASSERT_EQ(launcher.launched.size(), 1U);
    // Encoded from the answer's text as UTF-8: a space becomes %20, & becomes %26, the no-break
    // space %C2%A0, % becomes %25 and # becomes %23.
    EXPECT_EQ(launcher.launched[0], u"https://market.example/?q=tea%20%26%20cake%C2%A050%25%20%231"_qs);

    // With every on-demand vertical present and no web service, there is no More tab.
    features = {};
    StartSearch(u"weather"_qs);
    serp.Answer(Page({SitesPage(1)}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    // A More tab without links is not added at all, so MoreOf must not be called on this page.
    EXPECT_EQ(TabsOf(*main), std::vector<std::string>{"Sites"});
}

TEST_F(MainPage, RestoreRebuildsThePageAndResetCancelsWhatRuns)
{
    features.video = true;
    {
        // Fills the stored page as an earlier run would have left it: a text, a chosen tab and
        // three answers.
        auto& model = *tombstoning.Model();
        model.Text = u"weather"_qs;
        model.SelectedVerticalIndex = 1;
        model.SerpResults = {Page({SitesPage(2), std::make_shared<Images::ImagesVerticalModel>()}),
                             Page({std::make_shared<News::NewsStoryVerticalModel>()}), Page({SitesPage(1)})};
    }
    main->Restore();
    EXPECT_EQ(main->Text(), u"weather"_qs);
    // Tabs follow the order in which their kinds first appear across the stored answers, and More
    // comes after the last of them.
    EXPECT_EQ(TabsOf(*main), (std::vector<std::string>{"Sites", "Images", "NewsStory", "More"}));
    // The third answer adds its row to the tab made by the first: 2 + 1 = 3.
    EXPECT_EQ(dynamic_cast<Search::Testing::SitesTab&>(*main->Verticals().At(0)).Count(), 3);
    EXPECT_EQ(main->SelectedVerticalIndex(), 1);
    EXPECT_EQ(main->State(), RequestState::Idle);
    EXPECT_EQ(tombstoning.Model()->SerpResults.size(), 3U) << "restored pages are not stored again";
    // The page is rebuilt from the stored answers alone, without asking the network.
    EXPECT_TRUE(serp.requests.empty());

    // A search running when the page is reset ends as cancelled and fills nothing.
    StartSearch(u"rain"_qs);
    // Gives Reset a focused bar to clear, as the search itself had taken the focus away.
    main->SetIsSearchBarFocused(true);
    main->Reset();
    // Zero right after Reset: the running request is ended by it and not left for a later answer.
    EXPECT_EQ(serp.PendingCount(), 0U);
    EXPECT_TRUE(main->Text().isEmpty());
    EXPECT_FALSE(main->IsSearchBarFocused());
    EXPECT_FALSE(main->HasResults());
    EXPECT_EQ(main->State(), RequestState::Idle);
    EXPECT_TRUE(tombstoning.Model()->SerpResults.empty());
    EXPECT_EQ(tombstoning.Model()->SelectedVerticalIndex, 0);
    // Gives the cancelled search a chance to resume; it must not turn the state into an error or
    // back to loading.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(main->State(), RequestState::Idle);

    // An empty stored text restores nothing.
    tombstoning.Model()->SerpResults = {Page({SitesPage(1)})};
    main->Restore();
    EXPECT_FALSE(main->HasResults());
    // The answers stored without a text are dropped as well, so they cannot turn up at a later
    // restore.
    EXPECT_TRUE(tombstoning.Model()->SerpResults.empty());
}

TEST_F(MainPage, MessagesAndCommandsOfOtherPages)
{
    // One instance is shared by the whole process, so entries of earlier tests are cleared before
    // counting.
    auto& logged = Search::Testing::Kavlo::LoggedTexts::Instance();
    logged.Clear();
    auto& aggregator = *container.Get<Mvvm::EventAggregator>();
    // Delivery on the publishing thread runs the handlers before Publish returns, so the text can
    // be checked on the next line.
    aggregator.Publish(Search::App::ViewModels::InsertTextMessage{u"how to cook"_qs},
                       Mvvm::Delivery::PublishingThread);
    // An inserted text gets a space after it, ready for the next word. With it the text has 12
    // characters, and the caret stands behind the last one.
    EXPECT_EQ(main->Text(), u"how to cook "_qs);
    EXPECT_EQ(main->SearchBarSelectionStart(), 12);
    EXPECT_EQ(main->SearchBarSelectionLength(), 0);

    aggregator.Publish(Search::App::ViewModels::SearchMessage(u"pasta"_qs, Serp::QuerySource::voice),
                       Mvvm::Delivery::PublishingThread);
    EXPECT_EQ(main->Text(), u"pasta"_qs);
    EXPECT_EQ(main->SearchBarSelectionStart(), 5);
    ASSERT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(serp.requests[0].QuerySource, Serp::QuerySource::voice);

    auto corrected = Page({SitesPage(1)}, u"pasta"_qs);
    // Page() had set both texts to "pasta"; changing the original makes the answer a correction of
    // "psta".
    corrected.OriginalRequestText = u"psta"_qs;
    serp.Answer(corrected);
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return main->HasResults(); }));
    // Asks for the query as it was typed: the bar goes back to "psta", and the given address is
    // passed on to the request unchanged.
    aggregator.Publish(
        Search::App::ViewModels::SearchMisspelledMessage{u"/search/touch?text=psta&noreask=1"_qs},
        Mvvm::Delivery::PublishingThread);
    EXPECT_EQ(main->Text(), u"psta"_qs);
    ASSERT_EQ(serp.requests.size(), 2U);
    EXPECT_EQ(serp.requests[1].RequestUrl, u"/search/touch?text=psta&noreask=1"_qs);

    aggregator.Publish(Search::App::ViewModels::FocusSearchBarMessage{}, Mvvm::Delivery::PublishingThread);
    EXPECT_TRUE(main->IsSearchBarFocused());
    // The message selects the whole text, as the command does: the 4 characters of "psta".
    EXPECT_EQ(main->SearchBarSelectionLength(), 4);

    // Each way of searching and of focusing the search bar is counted as a usage event. The
    // logger hands events to its sinks on worker threads, so their order is not kept.
    for (const auto source : {Serp::QuerySource::suggest, Serp::QuerySource::history})
        aggregator.Publish(Search::App::ViewModels::SearchMessage(u"pasta"_qs, source),
                           Mvvm::Delivery::PublishingThread);
    main->SearchCommand()->execute();
    main->FocusSearchBarCommand()->execute();
    // The focus event is listed twice because the bar is focused twice, once by the message and
    // once by the command.
    const QStringList events{u"Search: voice"_qs,
                             u"Search: misspelled"_qs,
                             u"Search: suggest"_qs,
                             u"Search: history"_qs,
                             u"Search: type"_qs,
                             u"Main: focus search text box"_qs,
                             u"Main: focus search text box"_qs};
    // Compares how often each event occurs, not where. Two focus events must arrive before the
    // wait ends, and further events do no harm.
    EXPECT_TRUE(Tovrin::Testing::WaitUntil([&] {
        const auto sent = logged.Events();
        return std::ranges::all_of(events,
                                   [&](const QString& e) { return sent.count(e) >= events.count(e); });
    })) << logged.Events().join(u", "_qs).toStdString();

    // The command only asks. The history is still there afterwards and goes when the test runs the
    // stored action.
    main->ClearHistoryCommand()->execute();
    ASSERT_EQ(confirmations.texts, std::vector<QString>{u"Clear the history?"_qs});
    EXPECT_FALSE(history.GetItems().empty());
    confirmations.yes();
    EXPECT_TRUE(history.GetItems().empty());

    // The launcher reports speech as unavailable by default, and that alone must disable the
    // command.
    EXPECT_FALSE(main->SpeechCommand()->IsExecutable());
}
