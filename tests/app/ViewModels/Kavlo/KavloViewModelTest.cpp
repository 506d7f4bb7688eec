/*
 * Drives a KavloViewModel against a manager whose answers the tests release by hand, so the states
 * between a request and its answer can be checked. A typical test starts a load, waits until one
 * request is pending, checks the interim state, then answers or fails the request and awaits the
 * load. Blocks are stamped relative to Now(), so the refresh and visibility rules are tested as
 * distances in time. View models built inside a test share the fixture's regions and manager, so a
 * request left pending by one of them would be answered for the next.
 */
#include "app/ViewModels/Kavlo/KavloViewModel.h"

#include <deque>
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "app/ViewModels/Kavlo/AlertViewModel.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "base/Globalization/Decimal.h"
#include "base/Http/NoConnectionException.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "platform/async/Detach.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Search::Testing::Kavlo {
namespace {

using namespace App::ViewModels;
using namespace std::chrono_literals;
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;

/// Answers each refresh with the next completion that the test gives.
class ScriptedKavloManager final : public Search::Kavlo::IKavloManager
{
public:
    // QCoro tasks start eagerly, so the count and the queued completion exist when this returns. A
    // test may therefore answer straight after the call, without running the event loop.
    QCoro::Task<std::shared_ptr<KavloModel>> RequestAsync() override
    {
        ++requests;
        // The frame keeps no copy: a fake destroyed with the request pending cancels it.
        co_return co_await _pending.emplace_back().Task();
    }
    // Completes the oldest request. At least one must be pending, since front() of an empty deque
    // is undefined; tests wait for PendingCount() first.
    void Answer(std::shared_ptr<KavloModel> model)
    {
        // Taken out of the queue before it is completed: completion can resume code that asks
        // again and appends to the same deque.
        auto request = _pending.front();
        _pending.pop_front();
        request.TrySetResult(std::move(model));
    }
    void Fail(std::exception_ptr error)
    {
        // Same order as in Answer: off the queue first, completed last.
        auto request = _pending.front();
        _pending.pop_front();
        request.TrySetException(std::move(error));
    }
    // Counts the requests still waiting, while `requests` also keeps those already completed.
    std::size_t PendingCount() const { return _pending.size(); }
    int requests = 0;

private:
    // Arrival order is kept, so answers meet requests first in, first out.
    std::deque<Async::TaskCompletionSource<std::shared_ptr<KavloModel>>> _pending;
};

// The regions and the repository come from the base class, which is built before the members here
// and destroyed after them.
class KavloViewModelTest : public KavloFixture
{
protected:
    // By default a block is due in one hour and hidden in two. Both lie within the three-day
    // window, so an untouched block neither asks for a refresh nor drops out of view.
    template <class T>
    static std::shared_ptr<T> Block(std::chrono::seconds update = 1h, std::chrono::seconds hide = 2h)
    {
        auto block = std::make_shared<T>();
        block->TimeToUpdate = Now().addSecs(update.count());
        block->TimeToHide = Now().addSecs(hide.count());
        return block;
    }
    /// A home page of an alert, informers and weather, in that order.
    static std::shared_ptr<KavloModel> Page(QString lang = u"en"_qs)
    {
        // Tests reach blocks by position: front() is the alert, begin() + 1 the informers and
        // back() the weather.
        auto model = std::make_shared<KavloModel>();
        model->Lang = std::move(lang);
        auto alert = Block<AlertModel>();
        alert->Date = Now();
        model->Items = {alert, Block<InformersModel>(), Block<WeatherModel>()};
        return model;
    }
    QStringList ItemTypes()
    {
        // className() gives the qualified name, and section -1 keeps what follows the last "::",
        // so "A::B::TvViewModel" becomes "TvViewModel".
        QStringList types;
        for (int i = 0; i < viewModel.Items()->Count(); ++i)
            types.push_back(QString::fromLatin1(viewModel.Items()->At(i)->metaObject()->className())
                                .section(u"::"_qs, -1));
        return types;
    }

    // Declared before the view model that uses it, so it is built first and destroyed last.
    ScriptedKavloManager manager;
    KavloViewModel viewModel{regions, manager, repository};
};

TEST_F(KavloViewModelTest, EmptyStoredPageLoadsFailsAndRetries)
{
    // Attached before the load starts, or the first change to Loading would be missed in the count
    // of four.
    QSignalSpy states(&viewModel, &KavloViewModel::stateChanged);
    auto initialized = viewModel.InitializeAsync();
    ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; }));
    EXPECT_EQ(viewModel.State(), RequestState::Loading);

    manager.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
    // Awaited only after the failure is delivered; the load waits for the pending request and
    // could not end earlier.
    Await(std::move(initialized));
    EXPECT_EQ(viewModel.State(), RequestState::Error);
    EXPECT_EQ(ErrorsAfter(1), QStringList{u"HTTP 500"_qs});

    viewModel.Retry();
    ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; }));
    EXPECT_EQ(viewModel.State(), RequestState::Loading);
    manager.Answer(Page());
    ASSERT_TRUE(WaitUntil([&] { return viewModel.State() == RequestState::Idle; }));
    EXPECT_EQ(ItemTypes(),
              (QStringList{u"AlertViewModel"_qs, u"InformersViewModel"_qs, u"WeatherViewModel"_qs}));
    EXPECT_EQ(states.count(), 4); // loading, error, loading, idle
}

TEST_F(KavloViewModelTest, StoredPageShowsAtOnceAndRefreshesOnlyWhenOutdated)
{
    // A block is up to date while its time lies more than zero and at most 72 hours ahead. A time
    // further off counts as outdated too. The last case holds only if Now() does not advance
    // between stamping and checking, as 1 ms would bring it back to 72 hours.
    const struct
    {
        const char* name;
        std::chrono::milliseconds update;
        bool requests;
    } cases[] = {
        {"due in two days", 48h, false},
        {"due exactly three days ahead", 72h, false},
        {"due now", 0s, true},
        {"past due", -1s, true},
        {"further than three days ahead", 72h + 1s, true},
        {"a moment more than three days ahead", 72h + 1ms, true},
    };
    for (const auto& c : cases) {
        // The manager outlives each case, so its count starts again here.
        manager.requests = 0;
        repository.model = Page();
        // Only the weather's time is moved. The other two blocks stay due in an hour, which shows
        // that one outdated block is enough for a refresh.
        repository.model->Items.back()->TimeToUpdate = Now().addMSecs(c.update.count());
        KavloViewModel home(regions, manager, repository);
        auto initialized = home.InitializeAsync();
        // Ends on whichever comes first, the stored blocks or the request, so the next check fails
        // if the request is sent before the blocks are shown.
        ASSERT_TRUE(WaitUntil([&] { return home.Items()->Count() == 3 || manager.PendingCount() == 1; }))
            << c.name;
        // The stored blocks are up before any answer.
        EXPECT_EQ(home.Items()->Count(), 3) << c.name;
        EXPECT_EQ(home.State(), RequestState::Idle) << c.name;
        if (c.requests)
            ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; })) << c.name;
        // Cases without a refresh arrive here with an empty queue, on which Fail must not be
        // called.
        if (manager.PendingCount() > 0)
            manager.Fail(std::make_exception_ptr(Http::NoConnectionException()));
        Await(std::move(initialized));
        EXPECT_EQ(manager.requests, c.requests ? 1 : 0) << c.name;
        // A refresh that fails over shown blocks keeps them and shows no error.
        EXPECT_EQ(home.State(), RequestState::Idle) << c.name;
        EXPECT_EQ(home.Items()->Count(), 3) << c.name;
    }
    // Missing connections are how a refresh stops: nothing is reported.
    EXPECT_TRUE(LoggedTexts::Instance().Errors().isEmpty());
}

TEST_F(KavloViewModelTest, ShowsOnlyVisibleBlocksAndNeedsAnAlertAndInformers)
{
    // Moves only the weather block, which the page can do without, so the alert and informers
    // remain when it is hidden.
    const auto hiddenBy = [](std::chrono::milliseconds hide) {
        auto model = Page();
        model->Items.back()->TimeToHide = Now().addMSecs(hide.count());
        return model;
    };
    viewModel.Update(*hiddenBy(0ms));
    EXPECT_EQ(ItemTypes(), (QStringList{u"AlertViewModel"_qs, u"InformersViewModel"_qs}));
    // 72 hours is the last distance still shown: here three blocks stay, and one millisecond more
    // leaves two.
    viewModel.Update(*hiddenBy(72h));
    EXPECT_EQ(viewModel.Items()->Count(), 3);
    viewModel.Update(*hiddenBy(72h + 1ms));
    EXPECT_EQ(viewModel.Items()->Count(), 2);

    // Informers and weather are visible here, yet without an alert the whole page is empty.
    auto noAlert = Page();
    noAlert->Items.erase(noAlert->Items.begin());
    viewModel.Update(*noAlert);
    EXPECT_EQ(viewModel.Items()->Count(), 0);

    auto hiddenAlert = Page();
    // Hidden at this very moment counts as absent, so the requirement looks at visible blocks and
    // not at stored ones.
    hiddenAlert->Items.front()->TimeToHide = Now();
    viewModel.Update(*hiddenAlert);
    EXPECT_EQ(viewModel.Items()->Count(), 0);

    auto noInformers = Page();
    noInformers->Items.erase(noInformers->Items.begin() + 1);
    viewModel.Update(*noInformers);
    EXPECT_EQ(viewModel.Items()->Count(), 0);

    // Every kind, in the stored order.
    auto all = Page();
    // The alert stands fifth and the informers second: both must be present, but their place is
    // free.
    all->Items = {Block<TvModel>(),     Block<InformersModel>(), Block<QuotesModel>(),
                  Block<MoviesModel>(), Block<AlertModel>(),     Block<PoiModel>(),
                  Block<NewsModel>(),   Block<TransitModel>(),   Block<WeatherModel>()};
    viewModel.Update(*all);
    EXPECT_EQ(ItemTypes(),
              (QStringList{u"TvViewModel"_qs, u"InformersViewModel"_qs, u"QuotesViewModel"_qs,
                           u"MoviesViewModel"_qs, u"AlertViewModel"_qs, u"PoiViewModel"_qs,
                           u"NewsViewModel"_qs, u"TransitViewModel"_qs, u"WeatherViewModel"_qs}));
}

TEST_F(KavloViewModelTest, AnswersRegionIsTakenOnlyWithDetectionOn)
{
    // Both answers carry the same region, so detection is the only difference between the two
    // halves.
    auto page = Page();
    page->RegionId = 42;
    page->RegionName = u"Lindenburg"_qs;

    regions.detection = true;
    auto first = viewModel.RequestAsync();
    manager.Answer(page);
    Await(std::move(first));
    ASSERT_EQ(regions.updates.size(), 1u);
    EXPECT_TRUE(regions.updates[0].first);
    EXPECT_EQ(regions.updates[0].second->Id, 42);
    EXPECT_EQ(regions.updates[0].second->Name, u"Lindenburg"_qs);
    // The reported region starts no second refresh.
    EXPECT_EQ(manager.requests, 1);
    EXPECT_EQ(viewModel.Items()->Count(), 3);

    regions.detection = false;
    auto second = viewModel.RequestAsync();
    manager.Answer(page);
    Await(std::move(second));
    EXPECT_EQ(regions.updates.size(), 1u);
}

TEST_F(KavloViewModelTest, RegionChosenByHandClearsAndReloads)
{
    viewModel.Update(*Page());
    // The blocks go before the call returns, while the request is waited for through the event
    // loop.
    regions.UpdateRegion(false, Common::Models::RegionModel{7, u"Osterholm"_qs, {}});
    EXPECT_EQ(viewModel.Items()->Count(), 0);
    ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; }));
    EXPECT_EQ(viewModel.State(), RequestState::Loading);
    // Any failure of the answer, its numbers included, is a failed refresh.
    manager.Fail(std::make_exception_ptr(Globalization::OverflowException("count")));
    ASSERT_TRUE(WaitUntil([&] { return viewModel.State() == RequestState::Error; }));
    // The region change had already emptied the page, so this failure is shown as an error, unlike
    // one that arrives over visible blocks.
    EXPECT_EQ(viewModel.Items()->Count(), 0);
}

TEST_F(KavloViewModelTest, PageLanguageChoosesTheAlertsCulture)
{
    // The current culture is the fallback for a page language that names no known culture, as the
    // last three cases show.
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"uk"));
    const struct
    {
        QString lang;
        QString culture;
    } cases[] = {{u"ru"_qs, u"ru-RU"_qs}, {u"tr-TR"_qs, u"tr-TR"_qs}, {u"en"_qs, u"en-US"_qs},
                 {u""_qs, u"uk-UA"_qs},   {u"xx"_qs, u"uk-UA"_qs},    {u"english"_qs, u"uk-UA"_qs}};
    for (const auto& c : cases)
        EXPECT_EQ(KavloViewModel::GetCultureInfo(c.lang).Name(), c.culture) << c.lang.toStdString();

    // "qq" names no culture, so the alert's date is written in the current Ukrainian one.
    viewModel.Update(*Page(u"qq"_qs));
    const auto& alert = static_cast<const AlertViewModel&>(*viewModel.Items()->At(0));
    // Holds only while Now() gives a Saturday, 19 December, since Page() dates the alert with it.
    EXPECT_EQ(alert.Date(), u"19 грудня, СБ"_qs);
    // The setting outlives this test, so English is put back for those that follow.
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"en"));
}

TEST_F(KavloViewModelTest, DamagedStoredPageStartsEmptyAndReloads)
{
    Tovrin::Testing::FakeLocalFolder folder;
    {
        // The inner scope closes the file, so its text is on disk before the repository reads it.
        QFile file(folder.FilePath(u"KavloModel"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text breaks off inside the first item, so it cannot be parsed as a whole.
        file.write(R"({"Lang":"en","Items":[{"$type":"Nowhere.Model, Nowhere","TimeToHide":3)");
    }
    Storage::LocalFileAsyncRepository<KavloModel> stored(
        folder, std::make_shared<Serialization::JsonSerializer<KavloModel>>());
    KavloViewModel home(regions, manager, stored);
    auto initialized = home.InitializeAsync();
    ASSERT_TRUE(WaitUntil([&] { return manager.PendingCount() == 1; }));
    EXPECT_EQ(home.Items()->Count(), 0);
    EXPECT_EQ(home.State(), RequestState::Loading);
    manager.Answer(Page());
    Await(std::move(initialized));
    EXPECT_EQ(home.Items()->Count(), 3);
}

} // namespace
} // namespace Tovrin::Search::Testing::Kavlo
