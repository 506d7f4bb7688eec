/*
 * Tests delays, scheduled callbacks and timers in virtual time, so that waiting an hour costs
 * nothing. The fixture installs a ManualClock through a ClockScope, and Delay and Timer take their
 * time from it without being handed it. A test starts an operation, moves the clock with Advance,
 * and runs the event loop through WaitFor or processEvents where a resumption has to be delivered.
 * The last test leaves the fixture out and runs a SystemClock on the real event loop.
 */
#include "platform/async/Delay.h"

#include <gtest/gtest.h>
#include <thread>

#include <QCoreApplication>

#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "platform/async/Timer.h"
#include "platform/async/WaitFor.h"

using namespace std::chrono_literals;
using namespace Tovrin;
using namespace Tovrin::Async;

namespace {

class AsyncClock : public testing::Test
{
protected:
    ManualClock clock;
    // Must stay below the clock: members are destroyed in reverse order, so the scope ends while
    // the clock it refers to still exists.
    ClockScope scope{clock};
};

} // namespace

TEST_F(AsyncClock, DelayCompletesWhenItsTimeHasComeAndNotBefore)
{
    auto delay = Delay(300ms);
    clock.Advance(299ms);
    // Runs whatever is already posted, so the check below does not pass merely because the event
    // loop had not turned.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delay.isReady());

    // 299 ms + 1 ms is exactly 300 ms, so reaching the due time counts as elapsed.
    clock.Advance(1ms);
    EXPECT_NO_THROW(WaitFor(std::move(delay)));
    EXPECT_EQ(clock.PendingCount(), 0U);
}

TEST_F(AsyncClock, DelayOfNothingDoesNotWait)
{
    // The clock is not moved and no events are processed, so a zero or negative delay has to be
    // complete when Delay returns.
    EXPECT_TRUE(Delay(0ms).isReady());
    EXPECT_TRUE(Delay(-5ms).isReady());
}

TEST_F(AsyncClock, DelayEndsAsCancelledAtEveryPointOfCancellation)
{
    struct Case
    {
        const char* name;
        std::function<void(CancellationSource&)> beforeStart;
        std::function<void(CancellationSource&)> whileWaiting;
    };
    const auto cancel = [](CancellationSource& source) { source.Cancel(); };
    const auto cancelOnOtherThread = [](CancellationSource& source) {
        // The join finishes the cancellation before the wait begins, so this case tests the thread
        // and not a race.
        std::thread([&] { source.Cancel(); }).join();
    };
    const auto nothing = [](CancellationSource&) {};
    const Case cases[] = {
        {"before the delay starts", cancel, nothing},
        {"while it waits", nothing, cancel},
        {"while it waits, from another thread", nothing, cancelOnOtherThread},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationSource source;
        c.beforeStart(source);
        // The clock stands still throughout this test, so the hour cannot elapse and cancellation
        // is what ends the task.
        auto delay = Delay(1h, source.Token());
        c.whileWaiting(source);
        // Ends without the clock moving, and leaves no timer behind.
        EXPECT_THROW(WaitFor(std::move(delay)), OperationCanceledException);
        EXPECT_EQ(clock.PendingCount(), 0U);
    }
}

TEST_F(AsyncClock, DelayThatElapsedIsNotCancelledAfterwards)
{
    CancellationSource source;
    auto delay = Delay(10ms, source.Token());
    // The delay falls due before Cancel but is awaited after it; the first outcome stands.
    clock.Advance(10ms);
    source.Cancel();
    EXPECT_NO_THROW(WaitFor(std::move(delay)));
}

TEST_F(AsyncClock, ManualTimeMovesBothClocksTogether)
{
    const auto utc = clock.UtcNow();
    const auto monotonic = clock.Monotonic();
    clock.Advance(90s);
    EXPECT_EQ(clock.UtcNow(), utc.addSecs(90));
    EXPECT_EQ(clock.Monotonic() - monotonic, 90s);

    // A change of the system time moves UTC alone.
    clock.SetUtcNow(utc.addDays(-1));
    EXPECT_EQ(clock.UtcNow(), utc.addDays(-1));
    EXPECT_EQ(clock.Monotonic() - monotonic, 90s);
}

TEST_F(AsyncClock, CallbacksRunInDueOrderWithTheClockAtTheirTime)
{
    std::vector<std::pair<int, std::chrono::nanoseconds>> fired;
    const auto start = clock.Monotonic();
    // The id is captured by value because the parameter is gone by the time the callback runs; the
    // list and the start time outlive it and are captured by reference.
    auto record = [&](int id) { return [&, id] { fired.emplace_back(id, clock.Monotonic() - start); }; };
    auto late = clock.Schedule(30ms, record(3));
    auto early = clock.Schedule(10ms, record(1));
    auto cancelled = clock.Schedule(20ms, record(2));
    auto chained = clock.Schedule(15ms, [&] { fired.emplace_back(4, clock.Monotonic() - start); });
    cancelled.Cancel();
    // One jump passes every due time, yet each callback reads its own time from the clock: 10, 15
    // and 30 ms, not 100.
    clock.Advance(100ms);
    const std::vector<std::pair<int, std::chrono::nanoseconds>> expected{{1, 10ms}, {4, 15ms}, {3, 30ms}};
    EXPECT_EQ(fired, expected);
}

TEST_F(AsyncClock, TimerFiresOnceOrEveryIntervalUntilStopped)
{
    struct Case
    {
        bool repeating;
        int expected;
    };
    // With a 200 ms interval, 1000 ms hold 1000 / 200 = 5 timeouts, the one due exactly at the end
    // included.
    for (const auto c : {Case{false, 1}, Case{true, 5}}) {
        SCOPED_TRACE(c.repeating);
        Timer timer;
        timer.SetRepeating(c.repeating);
        int timeouts = 0;
        QObject::connect(&timer, &Timer::timeout, [&] { ++timeouts; });
        timer.Start(200ms);
        clock.Advance(1000ms);
        EXPECT_EQ(timeouts, c.expected);
        EXPECT_EQ(timer.IsActive(), c.repeating);

        timer.Stop();
        // A repeating timer that was still running would add five more timeouts here.
        clock.Advance(1000ms);
        EXPECT_EQ(timeouts, c.expected);
    }
}

TEST_F(AsyncClock, TimerDestroyedBeforeItFiresNeverFires)
{
    int timeouts = 0;
    {
        Timer timer;
        QObject::connect(&timer, &Timer::timeout, [&] { ++timeouts; });
        timer.Start(10ms);
    }
    clock.Advance(1s);
    EXPECT_EQ(timeouts, 0);
}

TEST(AsyncSystemClock, ScheduledCallRunsOnTheEventLoopUnlessCancelled)
{
    SystemClock clock;
    bool ran = false;
    bool cancelledRan = false;
    auto call = clock.Schedule(0ms, [&] { ran = true; });
    auto cancelled = clock.Schedule(0ms, [&] { cancelledRan = true; });
    cancelled.Cancel();
    // Even a call due at once is not run inside Schedule; it needs the event loop.
    EXPECT_FALSE(ran);
    // WaitForMoreEvents sleeps until something arrives instead of spinning.
    while (!ran)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The cancelled call was due at the same moment, so another turn gives it the chance to show
    // itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(cancelledRan);
}
