/*
 * Tests how tasks are completed, awaited and let go: WaitFor drives one to its end from ordinary
 * code, TaskCompletionSource completes one by hand, RunOnPool runs a callable on another thread,
 * and Detach leaves a task without an awaiter. Values, errors and cancellations are followed to
 * the caller of WaitFor or, for detached tasks, to the unhandled-exception handler. Suspended
 * coroutines resume through the event loop, so a test has to run it before it looks at the effect
 * of a completion.
 */
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QThread>

#include "platform/Errors.h"
#include "platform/UnhandledExceptions.h"
#include "platform/async/Detach.h"
#include "platform/async/RunOnPool.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WaitFor.h"

using namespace std::chrono_literals;
using namespace Tovrin;
using namespace Tovrin::Async;

namespace {

QCoro::Task<int> Answer()
{
    co_return 42;
}

QCoro::Task<int> FailsLater(TaskCompletionSource<> gate)
{
    // Suspends until the test opens the gate, so the error arises after the caller already holds
    // the task.
    co_await gate.Task();
    throw FormatException("bad input");
}

/// Collects what reaches the unhandled-exception handler during one test.
class AsyncUnhandled : public testing::Test
{
protected:
    AsyncUnhandled()
    {
        Platform::UnhandledExceptions::SetHandler(
            [this](std::exception_ptr error) { reported.push_back(std::move(error)); });
    }
    // The handler points to this fixture, so it has to be removed before the list it writes to is
    // destroyed.
    ~AsyncUnhandled() override { Platform::UnhandledExceptions::SetHandler({}); }

    std::vector<std::exception_ptr> reported;
};

} // namespace

TEST(AsyncWaitFor, ReturnsTheValueOrRethrowsTheTasksOwnError)
{
    EXPECT_EQ(WaitFor(Answer()), 42);

    TaskCompletionSource<> gate;
    auto failing = FailsLater(gate);
    gate.TrySetResult();
    EXPECT_THROW(WaitFor(std::move(failing)), FormatException);
}

TEST(AsyncWaitFor, GivesUpWithAClearErrorInsteadOfHanging)
{
    TaskCompletionSource<int> late;
    try {
        // Nothing has completed the source, so the time limit is what ends this call.
        WaitFor(late.Task(), 1ms);
        ADD_FAILURE() << "no timeout";
    } catch (const WaitTimeoutException& error) {
        EXPECT_STREQ(error.what(), "The task did not complete within 1 ms");
    }
    // The task may still end after the caller gave up on it.
    late.TrySetResult(1);
    QCoreApplication::processEvents();
}

TEST(AsyncTaskCompletionSource, FirstCompletionWinsAndLaterOnesDoNothing)
{
    TaskCompletionSource<QString> source;
    EXPECT_TRUE(source.TrySetResult(QStringLiteral("first")));
    // Losing to an earlier completion is reported by the return value and not by an exception.
    EXPECT_FALSE(source.TrySetResult(QStringLiteral("second")));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(FormatException("late"))));
    // The task is asked for after the completion; the source holds the result until then.
    EXPECT_EQ(WaitFor(source.Task()), QStringLiteral("first"));
}

TEST(AsyncTaskCompletionSource, ExceptionAndCancellationReachTheAwaiter)
{
    TaskCompletionSource<int> failed;
    failed.TrySetException(std::make_exception_ptr(FormatException("bad")));
    EXPECT_THROW(WaitFor(failed.Task()), FormatException);

    TaskCompletionSource<> cancelled;
    cancelled.TrySetCanceled();
    EXPECT_THROW(WaitFor(cancelled.Task()), OperationCanceledException);
}

TEST(AsyncTaskCompletionSource, AbandonedSourceCancelsItsAwaiterOnceTheLastCopyGoes)
{
    // The optional lets the test end the life of the source at a chosen point.
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    // Copies share one state, so this one could still complete the task after the first is reset;
    // the task counts as abandoned when both are gone.
    auto copy = std::make_optional(*source);
    auto awaited = source->Task();
    source.reset();
    QCoreApplication::processEvents();
    copy.reset();
    EXPECT_THROW(WaitFor(std::move(awaited)), OperationCanceledException);

    // A source that completed keeps its result when it goes.
    std::optional<TaskCompletionSource<int>> completed(std::in_place);
    auto answered = completed->Task();
    completed->TrySetResult(7);
    completed.reset();
    EXPECT_EQ(WaitFor(std::move(answered)), 7);
}

TEST(AsyncTaskCompletionSource, ResultIsTakenOnce)
{
    TaskCompletionSource<int> source;
    auto first = source.Task();
    // A second request fails even before there is a result, and leaves the first task usable.
    EXPECT_THROW(WaitFor(source.Task()), InvalidOperationException);
    source.TrySetResult(1);
    EXPECT_EQ(WaitFor(std::move(first)), 1);
}

TEST(AsyncTaskCompletionSource, CompletedFromAnotherThreadResumesOnTheAwaitingThread)
{
    // A unique_ptr cannot be copied, so the result has to be moved all the way to the awaiter.
    TaskCompletionSource<std::unique_ptr<int>> source;
    // The source is a parameter and not a capture: parameters are copied into the coroutine frame,
    // while captures would live in the closure, a temporary that is destroyed at the end of this
    // statement.
    auto consumer =
        [](TaskCompletionSource<std::unique_ptr<int>> result) -> QCoro::Task<std::pair<int, QThread*>> {
        auto value = co_await result.Task();
        co_return std::pair(*value, QThread::currentThread());
    }(source);

    // The join guarantees that the result is set before the next check; the coroutine is still
    // suspended because this thread has not yet run its event loop.
    std::thread([source]() mutable { source.TrySetResult(std::make_unique<int>(7)); }).join();
    EXPECT_FALSE(consumer.isReady()) << "resumed inside the completing call";
    const auto [value, resumedOn] = WaitFor(std::move(consumer));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(resumedOn, QThread::currentThread());
}

TEST(AsyncRunOnPool, RunsOffTheCallingThreadAndResumesOnIt)
{
    auto task = []() -> QCoro::Task<std::pair<QThread*, QThread*>> {
        QThread* const ranOn = co_await RunOnPool([] { return QThread::currentThread(); });
        co_return std::pair(ranOn, QThread::currentThread());
    }();
    const auto [ranOn, resumedOn] = WaitFor(std::move(task));
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(resumedOn, QThread::currentThread());
    EXPECT_EQ(WaitFor(RunOnPool([] { return 6 * 7; })), 42);
}

TEST(AsyncRunOnPool, PropagatesTheException)
{
    EXPECT_THROW(WaitFor(RunOnPool([] { throw FormatException("bad"); })), FormatException);
}

TEST(AsyncRunOnPool, CancelledBeforeStartNeverRuns)
{
    CancellationSource source;
    source.Cancel();
    // Atomic because a callable that did run would write it from another thread.
    std::atomic<bool> ran = false;
    EXPECT_THROW(WaitFor(RunOnPool([&ran] { ran = true; }, source.Token())), OperationCanceledException);
    EXPECT_FALSE(ran);
}

TEST(AsyncRunOnPool, CancelledWhileRunningEndsTheWaitAtOnce)
{
    CancellationSource source;
    // The latches are shared because the callable may outlive the test body: it is still blocked
    // on the second one when the wait ends, and may still be using it when this function returns.
    auto started = std::make_shared<std::latch>(1);
    auto release = std::make_shared<std::latch>(1);
    auto task = RunOnPool(
        [started, release] {
            started->count_down();
            release->wait();
            return 1;
        },
        source.Token());
    // Makes sure that the callable is running; otherwise the cancellation could come before its
    // start, which is the previous test's case.
    started->wait();
    std::thread([&source] { source.Cancel(); }).join();
    EXPECT_THROW(WaitFor(std::move(task)), OperationCanceledException);
    // Without this the pool thread would stay blocked for good.
    release->count_down();
}

TEST_F(AsyncUnhandled, DetachedTaskReportsWhatEscapesItOnce)
{
    TaskCompletionSource<> gate;
    Detach(FailsLater(gate));
    // The task is suspended at its gate, so there is nothing to report yet.
    EXPECT_TRUE(reported.empty());
    gate.TrySetResult();
    QCoreApplication::processEvents(); // runs the posted resumption
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_THROW(std::rethrow_exception(reported.front()), FormatException);
}

TEST_F(AsyncUnhandled, CancellationAndSuccessAreNotReported)
{
    Detach(Answer());
    Detach([]() -> QCoro::Task<> {
        throw OperationCanceledException();
        // Never reached, but it makes the lambda a coroutine, so the exception ends up in the
        // task; a plain function would throw before Detach was called.
        co_return;
    }());
    TaskCompletionSource<> cancelled;
    Detach(cancelled.Task());
    // Here the cancellation arrives after the task was detached, whereas the one above is there
    // from the start.
    cancelled.TrySetCanceled();
    QCoreApplication::processEvents();
    EXPECT_TRUE(reported.empty());
}
