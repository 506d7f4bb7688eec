/*
 * Runs InitializationManager through suspension, launch, restore, resumption and relaunch over
 * fakes that count their calls in one shared Counters. A manual clock sets how long a suspension
 * lasted, which decides whether the page is kept, restored or reset. Other tests switch on a
 * failure flag and check which later steps still run and how many errors the log recorder holds.
 * The manager works asynchronously, so tests wait for a count or a state before they check the
 * rest.
 */
#include "app/InitializationManager.h"

#include <gtest/gtest.h>

#include "app/AppTesting.h"
#include "base/App/ApplicationSettings.h"
#include "base/LogRecorder.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::App {
namespace {

using namespace std::chrono_literals;
using Tovrin::Testing::LogRecorder;
using Tovrin::Testing::WaitUntil;

// Owned by the fixture and held by reference in the fakes. Assigning a fresh value clears the
// counts and the failure flags together, without rebuilding the manager.
struct Counters
{
    int restores = 0;
    int resets = 0;
    int handshakes = 0;
    int rehandshakes = 0;
    int deviceEvents = 0;
    int geoEvents = 0;
    int uploads = 0;
    int flushes = 0;
    int saves = 0;
    int upgrades = 0;
    int tiles = 0;
    int refreshes = 0;
    bool failFlush = false;
    bool failRefresh = false;
    bool failUpgrade = false;
    bool failTile = false;
};

struct Page final : ITombstonedPage
{
    Counters& counters;
    explicit Page(Counters& c)
        : counters(c)
    {}
    void Restore() override { ++counters.restores; }
    void Reset() override { ++counters.resets; }
};

// Counts first and repeated handshakes apart, so a test can tell a launch from a resumption.
struct Startup final : Common::IStartupManager
{
    Counters& counters;
    explicit Startup(Counters& c)
        : counters(c)
    {}
    Patterns::ServiceState State() const override { return Patterns::ServiceState::Ready; }
    QCoro::Task<> InitializeAsync() override
    {
        ++counters.handshakes;
        co_return;
    }
    QCoro::Task<> ReinitializeAsync() override
    {
        ++counters.rehandshakes;
        co_return;
    }
};

// One object stands for the log and the device event service. Its single Report overrides that of
// both event interfaces, so geo events need the separate GeoEvents fake to be counted apart.
struct LogService final : Search::Logs::ILogsService,
                          Search::Logs::IDeviceInfoEventService,
                          Search::Logs::IGeoEventService
{
    Counters& counters;
    explicit LogService(Counters& c)
        : counters(c)
    {}
    QCoro::Task<> SendLogsAsync() override
    {
        ++counters.uploads;
        co_return;
    }
    QCoro::Task<> FlushAsync() override
    {
        ++counters.flushes;
        // Thrown inside a coroutine, so the error reaches whoever awaits the task, not the plain
        // call. The count is raised before it, so a failed flush still counts as one.
        if (counters.failFlush)
            throw std::runtime_error("disk full");
        co_return;
    }
    void ReportEvent(std::shared_ptr<Search::Logs::Event>) override {}
    void Report() override { ++counters.deviceEvents; } // both event services
};

struct GeoEvents final : Search::Logs::IGeoEventService
{
    Counters& counters;
    explicit GeoEvents(Counters& c)
        : counters(c)
    {}
    void Report() override { ++counters.geoEvents; }
};

struct Tombstones final : Storage::IRepository<Models::MainViewTombstoningModel>
{
    Counters& counters;
    explicit Tombstones(Counters& c)
        : counters(c)
    {}
    std::shared_ptr<Models::MainViewTombstoningModel> Model() override { return model; }
    // Replaces the pointer and leaves the old model unchanged, which lets a test detect a new
    // tombstone by comparing pointers.
    void SetModel(std::shared_ptr<Models::MainViewTombstoningModel> value) override
    {
        model = std::move(value);
    }
    void SaveModel() override { ++counters.saves; }
    std::shared_ptr<Models::MainViewTombstoningModel> model =
        std::make_shared<Models::MainViewTombstoningModel>();
};

// Plays both the update and the tile manager. A failed upgrade surfaces when its task is awaited,
// a failed tile directly from the call.
struct Upgrade final : IUpdateManager, ITileManager
{
    Counters& counters;
    explicit Upgrade(Counters& c)
        : counters(c)
    {}
    QCoro::Task<> RunAsync() override
    {
        ++counters.upgrades;
        if (counters.failUpgrade)
            throw std::runtime_error("settings unreadable");
        co_return;
    }
    void UpdatePrimaryTile() override
    {
        ++counters.tiles;
        if (counters.failTile)
            throw std::runtime_error("no tile");
    }
};

class InitializationManagerTest : public testing::Test
{
protected:
    InitializationManagerTest()
    {
        // The recorder is one instance for the process, so errors left by an earlier test would
        // spoil the counts.
        LogRecorder::Instance().Clear();
        // The home page's refreshes must come after the handshake and before the log.
        home.onRefresh = [this] {
            // The handshake has already been counted and this refresh has not: on the first
            // resumption 0 == 1 - 1.
            EXPECT_EQ(counters.refreshes, counters.rehandshakes - 1) << "after the handshake";
            // Each earlier launch or resumption has sent one log. After one launch, the first
            // resumption finds 1 == 0 + 1; a log sent too early would make it 2.
            EXPECT_EQ(counters.uploads, counters.refreshes + counters.handshakes) << "before the log";
            // Counted before the throw, so a failed refresh is still seen as attempted.
            ++counters.refreshes;
            if (counters.failRefresh)
                throw std::runtime_error("home page unreadable");
        };
    }

    /// Suspends the app, then lets the given time pass.
    void SuspendFor(std::chrono::milliseconds pause)
    {
        Platform::SuspendingOperation operation;
        manager.OnSuspending(operation);
        // The operation is a local, so it has to be complete before this function returns. The
        // clock moves only afterwards, which keeps the stored time at the moment of suspension.
        ASSERT_TRUE(WaitUntil([&] { return operation.IsComplete(); }));
        clock.SetUtcNow(clock.UtcNow().addMSecs(pause.count()));
    }

    // Members are built in this order and destroyed in reverse: the clock is in force before the
    // settings and the manager exist, and the counters outlive the fakes that refer to them.
    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    Tovrin::Testing::FakeSettingsStore store;
    Tovrin::App::ApplicationSettings settings{store};
    Counters counters;
    Page page{counters};
    Search::Testing::StandInHomePage home;
    Startup startup{counters};
    LogService logs{counters};
    GeoEvents geo{counters};
    Tombstones tombstones{counters};
    std::shared_ptr<Upgrade> upgrade = std::make_shared<Upgrade>(counters);
    // Comes last because it is built from the members above. logs and upgrade are each passed
    // twice, once for each role they play.
    InitializationManager manager{settings, logs,    geo,     logs, tombstones,
                                  startup,  upgrade, upgrade, page, home};
};

TEST_F(InitializationManagerTest, TheAgeOfTheSuspensionDecidesWhetherThePageIsKeptRestoredOrReset)
{
    struct Case
    {
        const char* name;
        // A pointer to the method under test, so one loop can run all the kinds of start.
        void (InitializationManager::*start)();
        std::chrono::milliseconds pause;
        int restores;
        int resets;
    };
    // Pauses lie on either side of each limit. For a restore the limit itself still counts: 3min
    // restores, one second more does not. A negative age, from a clock set back, is treated as too
    // old: a resumption resets the page and a restore leaves it out.
    const Case cases[] = {
        {"resume after 29 minutes", &InitializationManager::OnResuming, 29min, 0, 0},
        {"resume after 31 minutes", &InitializationManager::OnResuming, 31min, 0, 1},
        {"relaunch after 2 minutes", &InitializationManager::OnRelaunching, 2min, 0, 0},
        {"relaunch after 4 minutes", &InitializationManager::OnRelaunching, 4min, 0, 1},
        {"restore within 3 minutes", &InitializationManager::OnRestoring, 3min, 1, 0},
        {"restore after 3 minutes", &InitializationManager::OnRestoring, 3min + 1s, 0, 0},
        {"resume with the clock set back", &InitializationManager::OnResuming, -1min, 0, 1},
        {"restore with the clock set back", &InitializationManager::OnRestoring, -1min, 0, 0},
        {"fresh launch", &InitializationManager::OnLaunching, 1min, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Manager, clock and tombstones carry over from row to row; only the counts start anew.
        counters = {};
        SuspendFor(test.pause);
        EXPECT_EQ(counters.saves, 1) << "the page is saved on suspension";
        EXPECT_TRUE(manager.SuspensionTime());
        // Holding the old model keeps its address in use, so a replacement cannot compare equal by
        // chance.
        const auto tombstone = tombstones.model;

        (manager.*test.start)();
        ASSERT_TRUE(WaitUntil([&] { return !manager.SuspensionTime(); })) << "the time is cleared";
        EXPECT_EQ(counters.restores, test.restores);
        EXPECT_EQ(counters.resets, test.resets);
        // A start that does not restore begins with an empty tombstone.
        const bool launched = test.start == &InitializationManager::OnRestoring ||
                              test.start == &InitializationManager::OnLaunching;
        // Both sides are booleans. A restore after 3min gives true && false, so the model must be
        // the same one; a fresh launch gives true && true, so it must have been replaced.
        // Resumptions and relaunches keep it even when the page is reset.
        EXPECT_EQ(launched && test.restores == 0, tombstones.model != tombstone);
    }
}

TEST_F(InitializationManagerTest, StartsAndResumptionsRunTheHandshakeAndSendTheSearchLog)
{
    manager.OnLaunching();
    ASSERT_TRUE(WaitUntil([&] { return counters.uploads == 1; }));
    EXPECT_EQ(counters.upgrades, 1);
    EXPECT_EQ(counters.tiles, 1);
    EXPECT_EQ(counters.handshakes, 1);
    EXPECT_EQ(counters.deviceEvents, 1);
    EXPECT_EQ(counters.geoEvents, 1);

    EXPECT_EQ(counters.refreshes, 0) << "the main page starts the home page itself";

    // Nothing was suspended before this, so there is no age to judge and only the handshake,
    // refresh and log are at stake.
    manager.OnResuming();
    ASSERT_TRUE(WaitUntil([&] { return counters.uploads == 2; }));
    EXPECT_EQ(counters.rehandshakes, 1);
    EXPECT_EQ(counters.refreshes, 1) << "a resumption refreshes an outdated home page";
    EXPECT_EQ(counters.resets, 0) << "no stored time leaves the page as it is";

    manager.OnRelaunching();
    EXPECT_EQ(counters.uploads, 2) << "a relaunch sends nothing";
    EXPECT_EQ(counters.refreshes, 1);
}

TEST_F(InitializationManagerTest, AFailedHomePageRefreshOnResumptionIsReportedAndSkipsTheSearchLog)
{
    counters.failRefresh = true;
    manager.OnResuming();
    ASSERT_TRUE(WaitUntil([] { return LogRecorder::Instance().ErrorCount() == 1; }));
    EXPECT_EQ(counters.refreshes, 1);
    // The refresh comes before the log, so its exception ends the resumption before anything is
    // sent.
    EXPECT_EQ(counters.uploads, 0);
}

TEST_F(InitializationManagerTest, AFailedUpgradeOrTileIsReportedAndTheLaunchGoesOn)
{
    counters.failUpgrade = true;
    counters.failTile = true;
    manager.OnLaunching();
    ASSERT_TRUE(WaitUntil([&] { return counters.uploads == 1; }));
    EXPECT_EQ(counters.handshakes, 1);
    EXPECT_EQ(counters.tiles, 1) << "the tile is still updated after a failed upgrade";
    // One error for the upgrade and one for the tile: neither failure hides the other.
    EXPECT_TRUE(WaitUntil([] { return LogRecorder::Instance().ErrorCount() == 2; }));
}

TEST_F(InitializationManagerTest, AFailedFlushIsReportedAndStillCompletesTheSuspension)
{
    counters.failFlush = true;
    Platform::SuspendingOperation operation;
    manager.OnSuspending(operation);
    ASSERT_TRUE(WaitUntil([&] { return operation.IsComplete(); }));
    EXPECT_EQ(counters.flushes, 1);
    EXPECT_TRUE(WaitUntil([] { return LogRecorder::Instance().ErrorCount() == 1; }));
    // The time is stored although the flush failed. It can be compared exactly because the manual
    // clock has not moved.
    EXPECT_EQ(manager.SuspensionTime(), clock.UtcNow());
}

} // namespace
} // namespace Tovrin::Search::App
