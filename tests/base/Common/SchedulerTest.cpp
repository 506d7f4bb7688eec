/*
 * Checks that the scheduler runs actions in the order of their due times, those already due at
 * once and later ones on a single timer for the earliest. Suspending removes the timer, and
 * resuming runs whatever came due meanwhile. The tests move a manual clock, read its number of
 * pending timers and collect the names of the actions that ran. A throwing action ends up in the
 * shared log and must not stop the others.
 */
#include "base/Common/Scheduler.h"

#include <gtest/gtest.h>

#include <QThread>

#include "../LogRecorder.h"
#include "base/App/ApplicationLifetimeService.h"
#include "platform/Errors.h"
#include "support/Await.h"
#include "support/FakeLifecycle.h"

namespace Tovrin::Common {
namespace {

using namespace std::chrono_literals;

class SchedulerTest : public ::testing::Test
{
protected:
    // Gives a due time relative to the manual clock and not to real time; a negative delay lies in
    // the past.
    QDateTime In(std::chrono::milliseconds delay) const { return clock.UtcNow().addMSecs(delay.count()); }

    Async::ManualClock clock;
    Async::ClockScope scope{clock};
    Testing::FakeApplicationLifecycle lifecycle;
    App::ApplicationLifetimeService lifetime{lifecycle};
    // Declared after the clock scope and the lifetime service, so it is destroyed while both still
    // exist.
    Scheduler scheduler{lifetime};
    QStringList ran;
};

TEST_F(SchedulerTest, DueActionsRunAtOnceInTheirOrderAndLaterOnesOnTheTimer)
{
    scheduler.Schedule([this] { ran << u"b"_qs; }, In(1h));
    scheduler.Schedule([this] { ran << u"past"_qs; }, In(-1min));
    EXPECT_EQ(ran, QStringList{u"past"_qs}); // before Schedule returned
    scheduler.Schedule([this] { ran << u"a"_qs; }, In(30min));
    scheduler.Schedule([this] { ran << u"b2"_qs; }, In(1h).toLocalTime()); // same instant, added later
    EXPECT_EQ(clock.PendingCount(), 1u);                                   // one timer for the earliest

    clock.Advance(30min);
    EXPECT_EQ(ran, (QStringList{u"past"_qs, u"a"_qs}));
    // The run at 30 minutes had to arm a new timer for the two actions due at one hour. Both run
    // on it, and no timer is left.
    clock.Advance(30min);
    EXPECT_EQ(ran, (QStringList{u"past"_qs, u"a"_qs, u"b"_qs, u"b2"_qs}));
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST_F(SchedulerTest, ActionsThreeDaysAheadWaitForTheNextRun)
{
    // No timer is armed for an action 72 hours ahead, while one 71 hours ahead gets one below.
    // Even when the clock passes its due time, the far action waits until something else makes the
    // scheduler run.
    scheduler.Schedule([this] { ran << u"far"_qs; }, In(72h));
    EXPECT_EQ(clock.PendingCount(), 0u);
    clock.Advance(73h);
    EXPECT_TRUE(ran.isEmpty());
    scheduler.Schedule([this] { ran << u"near"_qs; }, In(71h)); // any run catches up, then arms
    EXPECT_EQ(ran, QStringList{u"far"_qs});
    EXPECT_EQ(clock.PendingCount(), 1u);
    clock.Advance(71h);
    EXPECT_EQ(ran, (QStringList{u"far"_qs, u"near"_qs}));
}

TEST_F(SchedulerTest, NothingRunsWhileSuspendedAndResumingCatchesUp)
{
    scheduler.Schedule([this] { ran << u"a"_qs; }, In(1h));
    lifecycle.Suspend();
    // Suspending drops the armed timer, so the two hours below pass without a run. The overdue
    // action then runs inside Resume itself.
    EXPECT_EQ(clock.PendingCount(), 0u);
    clock.Advance(2h);
    EXPECT_TRUE(ran.isEmpty());
    lifecycle.Resume();
    EXPECT_EQ(ran, QStringList{u"a"_qs});
}

TEST_F(SchedulerTest, AnActionMayRescheduleItselfAndAFailureStopsNothing)
{
    auto& log = Testing::LogRecorder::Instance();
    log.Clear();
    int midnights = 0;
    // The function captures itself by reference to schedule itself again, so the variable must
    // stay in scope while the clock moves.
    std::function<void()> midnight = [&] {
        ++midnights;
        scheduler.Schedule(midnight, In(24h));
    };
    // This action is due together with the next one and was added first, so its exception falls
    // right before that one is to run.
    scheduler.Schedule([] { throw std::runtime_error("broken action"); }, In(1h));
    scheduler.Schedule([this] { ran << u"after the failure"_qs; }, In(1h));
    scheduler.Schedule(midnight, In(2h));
    scheduler.Schedule([this] { ran << u"later"_qs; }, In(3h));

    clock.Advance(1h);
    EXPECT_EQ(ran, QStringList{u"after the failure"_qs});
    // The error may reach the recorder from another thread, so the test waits before reading it.
    ASSERT_TRUE(Testing::WaitUntil([&] { return log.ErrorCount() == 1; }));
    EXPECT_EQ(Testing::WhatOf(log.Errors()[0].exception), "broken action");

    clock.Advance(2h);
    EXPECT_EQ(ran, (QStringList{u"after the failure"_qs, u"later"_qs}));
    EXPECT_EQ(midnights, 1);
    EXPECT_EQ(clock.PendingCount(), 1u); // armed for the next midnight, once
    // The clock goes from 3 to 51 hours. The first midnight ran at 2 hours, so the following ones
    // are due at 26 and 50, which makes three.
    clock.Advance(48h);
    EXPECT_EQ(midnights, 3);

    // An empty function is refused when it is scheduled, not when it is due.
    EXPECT_THROW(scheduler.Schedule({}, In(1h)), ArgumentNullException);
}

TEST_F(SchedulerTest, ScheduleFromAnotherThreadArmsTheTimerOnTheSchedulersThread)
{
    std::thread other([this] { scheduler.Schedule([this] { ran << u"a"_qs; }, In(1h)); });
    other.join();
    // After join the action is scheduled, but the timer is armed on this thread, which happens
    // only while the thread waits here. Advancing the clock earlier would pass the due time with
    // no timer set.
    ASSERT_TRUE(Testing::WaitUntil([this] { return clock.PendingCount() == 1; }));
    clock.Advance(1h);
    EXPECT_EQ(ran, QStringList{u"a"_qs});
}

} // namespace
} // namespace Tovrin::Common
