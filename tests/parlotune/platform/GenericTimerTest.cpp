/*
 * Checks when, on which thread and for which id a GenericTimer fires, and that a GenericThread
 * runs its function once. Most timer tests use a FakeClock: they start the timer, wait until the
 * starts are asleep on the clock, then advance it, so no real time has to pass. Events arrive on
 * other threads and are collected by a listener that the test blocks on.
 */
#include "parlotune/platform/GenericTimer.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

#include "parlotune/platform/GenericThread.h"
#include "parlotune/support/FakeClock.h"

namespace Parlotune {
namespace {

using LibParlotune::GenericThread;
using LibParlotune::GenericTimer;

class RecordingListener final : public Platform::Timer::TimerListener
{
public:
    void onTimer(const std::shared_ptr<Platform::Timer>& timer, int32_t id) override
    {
        const std::lock_guard lock(_mutex);
        _fired.push_back(id);
        // Stored as a raw pointer for comparison, so the record does not keep the timer alive.
        _timers.push_back(timer.get());
        _threads.push_back(std::this_thread::get_id());
        _changed.notify_all();
    }
    void onTimerError(const std::shared_ptr<Platform::Timer>&) override {}

    // Waits without a time limit and returns the whole list, so events beyond the expected ones
    // show up in the comparison too.
    std::vector<int32_t> waitFor(size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _fired.size() >= count; });
        return _fired;
    }

    std::vector<Platform::Timer*> timers()
    {
        const std::lock_guard lock(_mutex);
        return _timers;
    }

    std::vector<std::thread::id> threads()
    {
        const std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<int32_t> _fired;
    std::vector<Platform::Timer*> _timers;
    std::vector<std::thread::id> _threads;
};

TEST(GenericTimer, ZeroDelayFiresOnItsOwnThreadWithTheTimer)
{
    Testing::FakeClock clock;
    const auto listener = std::make_shared<RecordingListener>();
    const auto timer = std::make_shared<GenericTimer>(listener, clock);

    timer->start(5, 0);

    EXPECT_EQ(listener->waitFor(1), std::vector<int32_t>{5});
    EXPECT_EQ(listener->timers(), std::vector<Platform::Timer*>{timer.get()});
    EXPECT_NE(listener->threads().front(), std::this_thread::get_id());
}

TEST(GenericTimer, ShorterDelayFiresFirst)
{
    Testing::FakeClock clock;
    const auto listener = std::make_shared<RecordingListener>();
    const auto timer = std::make_shared<GenericTimer>(listener, clock);

    timer->start(1, 300);
    timer->start(2, 100);
    // Both starts must be asleep before the clock moves. At 100 ms only id 2 is due; the further
    // 200 ms bring the clock to 300, when id 1 follows.
    clock.waitForSleepers(2);
    clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(listener->waitFor(1), std::vector<int32_t>{2});
    clock.advance(std::chrono::milliseconds(200));

    EXPECT_EQ(listener->waitFor(2), (std::vector<int32_t>{2, 1}));
}

TEST(GenericTimer, PendingStartKeepsTheTimerAliveAndSkipsAGoneListener)
{
    Testing::FakeClock clock;
    auto listener = std::make_shared<RecordingListener>();
    auto timer = std::make_shared<GenericTimer>(listener, clock);
    const std::weak_ptr<GenericTimer> watch = timer;

    timer->start(7, 1000);
    clock.waitForSleepers(1);
    timer.reset();
    // The test has dropped its reference, so it is the pending start that still owns the timer.
    EXPECT_FALSE(watch.expired());

    const std::weak_ptr<RecordingListener> gone = listener;
    listener.reset();
    clock.advance(std::chrono::milliseconds(1000));
    clock.waitForSleepers(0);
    // Leaving the sleep and releasing the timer are separate steps on the other thread, so the
    // test yields until the second has happened.
    while (!watch.expired())
        std::this_thread::yield();
    EXPECT_TRUE(gone.expired());
}

TEST(GenericTimer, CancelWakesPendingStartsWithoutTheirEvents)
{
    Testing::FakeClock clock;
    const auto listener = std::make_shared<RecordingListener>();
    const auto timer = std::make_shared<GenericTimer>(listener, clock);

    timer->start(1, 60'000);
    timer->start(2, 60'000);
    clock.waitForSleepers(2);
    timer->cancel();
    // The clock is never advanced here, so only the cancel can have woken the two sleepers.
    clock.waitForSleepers(0);

    timer->start(3, 0);
    // The list holds 3 alone, which shows both that ids 1 and 2 stayed silent and that a cancelled
    // timer can be started again.
    EXPECT_EQ(listener->waitFor(1), std::vector<int32_t>{3});
}

TEST(GenericTimer, StartNeedsASharedOwner)
{
    const auto listener = std::make_shared<RecordingListener>();
    GenericTimer timer(listener);
    // The timer lives on the stack with no shared_ptr owning it, so it cannot obtain the shared
    // reference that a pending start keeps.
    EXPECT_THROW(timer.start(1, 0), std::bad_weak_ptr);
}

TEST(GenericThread, RunsOnceAndJoins)
{
    std::atomic<int> runs = 0;
    GenericThread thread([&] { ++runs; });
    EXPECT_TRUE(thread.joinable());
    thread.join();
    EXPECT_FALSE(thread.joinable());
    EXPECT_EQ(runs.load(), 1);
    // A thread can be joined once; std::thread reports a further join as a system_error.
    EXPECT_THROW(thread.join(), std::system_error);
}

} // namespace
} // namespace Parlotune
