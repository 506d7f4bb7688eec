/*
 * Tests coroutines that are members of a QObject which may be destroyed while they are suspended.
 * Owner awaits through an OwnerGuard, which passes on the value or error while the owner lives and
 * throws OperationCanceledException once it is gone, so the code after the await is not reached.
 * The tests keep the returned task apart from the owner, which lets them destroy the owner first
 * and look at the outcome afterwards.
 */
#include "platform/async/OwnerGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "platform/async/Delay.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WaitFor.h"

using namespace std::chrono_literals;
using namespace Tovrin;
using namespace Tovrin::Async;

namespace {

/// Writes to itself after each await; after destruction that write would be a use after free.
class Owner : public QObject
{
public:
    QCoro::Task<int> CountAsync(TaskCompletionSource<int> step)
    {
        // A local lives in the coroutine frame and not in the owner, so the guard can still be
        // asked after the owner is destroyed.
        const OwnerGuard alive(this);
        const int value = co_await alive(step.Task());
        _count += value;
        co_return _count;
    }

    QCoro::Task<> WaitAsync()
    {
        const OwnerGuard alive(this);
        // Handing the token to Delay ties the wait itself to the owner, so destruction ends it
        // without waiting for the hour to pass.
        co_await alive(Delay(1h, alive.Token()));
        ++_count;
    }

    QCoro::Task<> FailAsync(TaskCompletionSource<> step)
    {
        const OwnerGuard alive(this);
        try {
            co_await alive(step.Task());
        } catch (...) {
            // This handler also runs when the owner is gone, with the cancellation as the
            // exception, so the member may be written only after asking the guard.
            if (alive.IsAlive())
                ++_count;
            throw;
        }
    }

    int Count() const { return _count; }

private:
    int _count = 0;
};

} // namespace

TEST(AsyncOwnerGuard, LiveOwnerGetsTheValueAndTheError)
{
    Owner owner;
    TaskCompletionSource<int> step;
    auto counting = owner.CountAsync(step);
    step.TrySetResult(5);
    EXPECT_EQ(WaitFor(std::move(counting)), 5);

    TaskCompletionSource<> failing;
    auto failure = owner.FailAsync(failing);
    failing.TrySetException(std::make_exception_ptr(FormatException("bad")));
    EXPECT_THROW(WaitFor(std::move(failure)), FormatException);
    // 5 from the counted value and 1 from the handler in FailAsync.
    EXPECT_EQ(owner.Count(), 6);
}

TEST(AsyncOwnerGuard, CoroutineOfADestroyedOwnerEndsAsCancelledWithoutTouchingIt)
{
    struct Case
    {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> complete;
    };
    const Case cases[] = {
        {"awaited task succeeds", [](auto& step) { step.TrySetResult(1); }},
        {"awaited task fails",
         [](auto& step) { step.TrySetException(std::make_exception_ptr(FormatException("x"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_unique<Owner>();
        TaskCompletionSource<int> step;
        auto counting = owner->CountAsync(step);
        owner.reset();
        // Completed after the owner has gone: both the value and the FormatException give way to
        // the cancellation.
        c.complete(step);
        EXPECT_THROW(WaitFor(std::move(counting)), OperationCanceledException);
    }
}

TEST(AsyncOwnerGuard, DestroyingTheOwnerEndsTheKitsWaitsAtOnce)
{
    ManualClock clock;
    // Has to be in place before WaitAsync starts, since Delay picks up the current clock.
    const ClockScope scope(clock);
    auto owner = std::make_unique<Owner>();
    auto waiting = owner->WaitAsync();
    EXPECT_EQ(clock.PendingCount(), 1U);
    owner.reset();
    EXPECT_THROW(WaitFor(std::move(waiting)), OperationCanceledException);
    EXPECT_EQ(clock.PendingCount(), 0U);
}
