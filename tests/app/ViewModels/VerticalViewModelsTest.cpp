/*
 * Drives the list and the simple vertical view models with hand-built page models and a scripted
 * SERP manager. In the list tests a page from SitesPage goes in through TryAddData, then
 * LoadMoreItemsAsync or the retry command puts a request into the script, and the test settles it
 * with Answer or Fail before reading rows, state and tombstoned results. Each load that is to be
 * settled is followed by processEvents, so that its request is recorded first. The simple view
 * model needs none of this and is fed directly.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/AppTesting.h"
#include "app/ViewModels/ListVerticalViewModel.h"
#include "app/ViewModels/SimpleVerticalViewModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/Sites/SitesVerticalModel.h"
#include "base/Http/NoConnectionException.h"
#include "base/LogRecorder.h"
#include "support/Await.h"

using namespace Tovrin;
using namespace Tovrin::Search;
using namespace Serp::Models;
using Search::App::ViewModels::RequestState;

namespace {

/// One row per site item, carrying the item's title.
class SiteRow final : public QObject
{
public:
    explicit SiteRow(QString title)
        : title(std::move(title))
    {}
    QString title;
};

// Turns one page of sites into rows. The base decides which models reach AddData, so no type check
// is needed here.
class SitesVerticalViewModel final
    : public Search::App::ViewModels::ListVerticalViewModel<Sites::SitesVerticalModel, SiteRow>
{
public:
    using ListVerticalViewModel::ListVerticalViewModel;

protected:
    void AddData(const std::shared_ptr<Sites::SitesVerticalModel>& model) override
    {
        // The rows are gathered first and handed over together, so one page is one append.
        std::vector<std::shared_ptr<SiteRow>> rows;
        // A title is optional. An item without one still gives a row, with a null string, so rows
        // and items stay one to one.
        for (const auto& item : model->Items)
            rows.push_back(std::make_shared<SiteRow>(item->Title ? item->Title->Value : QString()));
        AppendRange(std::move(rows));
    }
};

// Keeps each model that the base lets through, so a test can tell by count and by pointer what was
// accepted. Its model type is the images model, which makes a sites page the foreign type.
class WeatherVerticalViewModel final
    : public Search::App::ViewModels::SimpleVerticalViewModel<Images::ImagesVerticalModel>
{
public:
    // The element id is derived from this name: the test expects "Weather", the name without its
    // "VerticalViewModel" ending.
    WeatherVerticalViewModel()
        : SimpleVerticalViewModel(u"WeatherVerticalViewModel")
    {}
    std::vector<std::shared_ptr<Images::ImagesVerticalModel>> taken;

protected:
    void AddData(std::shared_ptr<Images::ImagesVerticalModel> model) override
    {
        taken.push_back(std::move(model));
    }
};

// Builds a page with one item per title. A null or empty `next` makes it a last page, since
// HasMoreItems depends on the next-page address.
std::shared_ptr<Sites::SitesVerticalModel> SitesPage(std::initializer_list<const char16_t*> titles,
                                                     QString next)
{
    auto model = std::make_shared<Sites::SitesVerticalModel>();
    for (const auto* title : titles) {
        auto item = std::make_shared<Sites::WebDocumentModel>();
        // Title holds nothing until a cell is assigned, so this must come before Value is written
        // through it.
        item->Title = TextCellModel{};
        item->Title->Value = QStringView(title).toString();
        model->Items.push_back(std::move(item));
    }
    model->NextPageUrl = std::move(next);
    return model;
}

// Wraps verticals in a result page. A test that has to recognise the stored page later passes its
// own request id, as "r2" below.
SerpResultModel PageOf(std::vector<std::shared_ptr<VerticalBaseModel>> verticals, QString requestId = u"r"_qs)
{
    SerpResultModel page;
    page.RequestId = std::move(requestId);
    page.Verticals = std::move(verticals);
    return page;
}

class ListVertical : public ::testing::Test
{
protected:
    // Members are built in declaration order and destroyed in reverse. `sites` takes the other two
    // in its constructor, so it must stay last.
    Search::Testing::ScriptedSerpManager serp;
    Search::Testing::TombstoningRepository tombstoning;
    SitesVerticalViewModel sites{u"SitesVerticalViewModel", serp, tombstoning};
};

} // namespace

TEST_F(ListVertical, TakesItsOwnModelsAndPagesUntilTheLastPage)
{
    EXPECT_EQ(sites.ElementId(), u"Sites"_qs);
    EXPECT_EQ(sites.GetItemElementId(3, u"Items"_qs), u"Sites.Items[3]"_qs);

    // The images model is of a foreign type and leaves no trace: the count of 2 below comes from
    // the sites page alone.
    sites.TryAddData(std::make_shared<Images::ImagesVerticalModel>());
    sites.TryAddData(SitesPage({u"one", u"two"}, u"/search/touch?p=1"_qs));
    EXPECT_EQ(sites.Count(), 2);
    EXPECT_TRUE(sites.HasMoreItems());
    EXPECT_TRUE(sites.canFetchMore({}));

    // The task is kept, not awaited, because it ends only after serp.Answer further down; awaiting
    // it here would wait for an answer not yet given.
    auto load = sites.LoadMoreItemsAsync(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(sites.State(), RequestState::Loading);
    // More items are not offered during a load, although the address of the next page is known.
    EXPECT_FALSE(sites.HasMoreItems());
    ASSERT_EQ(serp.requests.size(), 1U);
    EXPECT_EQ(serp.requests[0].RequestUrl, u"/search/touch?p=1"_qs);

    // A second load while the first runs is refused without a request.
    EXPECT_EQ(Tovrin::Testing::Await(sites.LoadMoreItemsAsync(20)), 0U);
    EXPECT_EQ(serp.requests.size(), 1U);

    serp.Answer(PageOf({std::make_shared<Images::ImagesVerticalModel>(), SitesPage({u"three"}, QString())},
                       u"r2"_qs));
    // The result is 0 although a row was added, so the rows must be counted through Count and not
    // by this number.
    EXPECT_EQ(Tovrin::Testing::Await(std::move(load)), 0U);
    EXPECT_EQ(sites.State(), RequestState::Idle);
    ASSERT_EQ(sites.Count(), 3);
    EXPECT_EQ(sites[2].title, u"three"_qs);
    EXPECT_FALSE(sites.HasMoreItems()) << "the last page has no next-page address";
    EXPECT_FALSE(sites.canFetchMore({}));
    // The first page came through TryAddData and is not stored here; the one entry is the page
    // that was loaded.
    ASSERT_EQ(tombstoning.Model()->SerpResults.size(), 1U);
    EXPECT_EQ(tombstoning.Model()->SerpResults[0].RequestId, u"r2"_qs);
    // Kept for a restore with the tab's own vertical only: replayed to every tab, the pictures of
    // that page would reach the images tab, which never took them.
    ASSERT_EQ(tombstoning.Model()->SerpResults[0].Verticals.size(), 1U);
    EXPECT_TRUE(dynamic_cast<const Sites::SitesVerticalModel*>(
        tombstoning.Model()->SerpResults[0].Verticals[0].get()));

    EXPECT_EQ(Tovrin::Testing::Await(sites.LoadMoreItemsAsync(20)), 0U);
    EXPECT_EQ(serp.requests.size(), 1U) << "no page is asked for after the last one";
}

// An answer with pictures only counts as the end of the list: the state returns to Idle, and the
// address p=1 is not offered again.
TEST_F(ListVertical, AnAnswerWithoutTheTabsModelEndsPagingWithoutAnError)
{
    sites.TryAddData(SitesPage({u"one"}, u"/search/touch?p=1"_qs));
    auto load = sites.LoadMoreItemsAsync(1);
    QCoreApplication::processEvents();
    serp.Answer(PageOf({std::make_shared<Images::ImagesVerticalModel>()}));
    Tovrin::Testing::Await(std::move(load));

    EXPECT_EQ(sites.State(), RequestState::Idle);
    EXPECT_FALSE(sites.HasMoreItems());
    EXPECT_EQ(sites.Count(), 1);
    // Kept as an empty last page of the tab's own kind, so that a restore ends the list there.
    ASSERT_EQ(tombstoning.Model()->SerpResults.size(), 1U);
    ASSERT_EQ(tombstoning.Model()->SerpResults[0].Verticals.size(), 1U);
    const auto* last = dynamic_cast<const Sites::SitesVerticalModel*>(
        tombstoning.Model()->SerpResults[0].Verticals[0].get());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Items.empty());
    EXPECT_TRUE(last->NextPageUrl.isEmpty());
}

TEST_F(ListVertical, AFailedPageSetsErrorAndTheRetryAsksForTheSamePageAgain)
{
    // The recorder is one shared instance, so it may still hold entries from earlier work.
    auto& recorder = Tovrin::Testing::LogRecorder::Instance();
    recorder.Clear();
    // The spy is attached before the first page is added, so the total at the end also proves that
    // TryAddData does not change the state.
    QSignalSpy states(&sites, &Search::App::ViewModels::ListVerticalViewModelBase::stateChanged);
    sites.TryAddData(SitesPage({u"one"}, u"/search/touch?p=1"_qs));

    struct Case
    {
        const char* name;
        std::exception_ptr error;
        bool logged; // cancellations and a missing connection are how work stops: not reported
    };
    const Case cases[] = {
        {"server error", std::make_exception_ptr(std::runtime_error("HTTP 500")), true},
        {"no connection", std::make_exception_ptr(Http::NoConnectionException()), false},
        {"cancelled", std::make_exception_ptr(OperationCanceledException()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.Clear();
        // Requests add up over the cases, so each one is measured against the count before its own
        // retry: 0, 1, then 2.
        const auto before = serp.requests.size();
        // The first pass runs the command from Idle, where it acts as a plain load; the later ones
        // run it from Error.
        sites.RetryCommand()->execute();
        QCoreApplication::processEvents();
        ASSERT_EQ(serp.requests.size(), before + 1);
        EXPECT_EQ(serp.requests.back().RequestUrl, u"/search/touch?p=1"_qs);
        serp.Fail(c.error);
        // The command returns no task to await, so the state is polled.
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return sites.State() == RequestState::Error; }));
        EXPECT_FALSE(sites.HasMoreItems());
        EXPECT_EQ(sites.Count(), 1) << "the rows shown stay";
        if (c.logged)
            EXPECT_TRUE(Tovrin::Testing::WaitUntil([&] { return recorder.ErrorCount() > 0; }));
    }

    // From Error a retry that succeeds goes back to Idle with the new rows.
    sites.RetryCommand()->execute();
    QCoreApplication::processEvents();
    serp.Answer(PageOf({SitesPage({u"two"}, QString())}));
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return sites.State() == RequestState::Idle; }));
    EXPECT_EQ(sites.Count(), 2);
    // Three failures give 6 changes and the success 2, so 8 in all; a repeated signal for an
    // unchanged state would break the sum.
    EXPECT_EQ(states.count(), 2 * 3 + 2) << "Loading and Error for each failure, then Loading and Idle";
}

TEST(SimpleVertical, TakesOnlyModelsOfItsType)
{
    WeatherVerticalViewModel weather;
    EXPECT_EQ(weather.ElementId(), u"Weather"_qs);
    weather.SetTitle(u"Weather"_qs);
    EXPECT_EQ(weather.Title(), u"Weather"_qs);

    weather.TryAddData(SitesPage({u"one"}, QString()));
    // A null model is ignored just like one of a foreign type.
    weather.TryAddData(nullptr);
    const auto own = std::make_shared<Images::ImagesVerticalModel>();
    weather.TryAddData(own);
    ASSERT_EQ(weather.taken.size(), 1U);
    // The same object arrives, not a copy of it.
    EXPECT_EQ(weather.taken[0], own);
}
