#include "base/Common/TaskUtils.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

#include <QTest>
#include <QTimer>
#include <qcoro/qcorotimer.h>

#include "platform/Errors.h"

namespace Tovrin::Common {
namespace {

struct Outcome
{
    bool done = false;
    std::optional<int> value;
    std::exception_ptr error;
};

// Awaits the task to its end and keeps what it gave.
QCoro::Task<> Capture(QCoro::Task<int> task, std::shared_ptr<Outcome> outcome)
{
    try {
        outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}

// The task's outcome once it has ended; `done` stays false when it never does.
std::shared_ptr<Outcome> Await(QCoro::Task<int> task)
{
    auto outcome = std::make_shared<Outcome>();
    Capture(std::move(task), outcome);
    static_cast<void>(QTest::qWaitFor([&outcome] { return outcome->done; }, 5000));
    return outcome;
}

std::string ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The argument that the error of type E names, or nothing for an error of another type.
template <typename E> std::optional<std::string> ParamNameOf(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E& e) {
        return e.ParamName();
    } catch (...) { // NOLINT(bugprone-empty-catch): another type gives nothing
    }
    return std::nullopt;
}

// Fails the first `failures` attempts, each with its own number, the odd ones at once and the
// even ones from inside the attempt's task; later attempts give 42 after a turn of the loop.
struct FlakyOperation
{
    int failures;
    int calls = 0;

    QCoro::Task<int> Attempt()
    {
        const int call = ++calls;
        if (call <= failures && call % 2 == 1)
            throw std::runtime_error("attempt " + std::to_string(call));
        return Body(call, failures);
    }

    static QCoro::Task<int> Body(int call, int failures)
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(0);
        co_await timer;
        if (call <= failures)
            throw std::runtime_error("attempt " + std::to_string(call));
        co_return 42;
    }
};

TEST(TaskUtilsTest, AttemptsUntilTheFirstSuccessOrTheLastFailure)
{
    struct Case
    {
        int failures;
        int tryCount;
        int expectedCalls;
        std::optional<int> value;
        std::string error;
    };
    const Case cases[] = {
        {0, 1, 1, 42, {}}, {1, 1, 1, std::nullopt, "attempt 1"}, {3, 5, 4, 42, {}},
        {4, 5, 5, 42, {}}, {9, 5, 5, std::nullopt, "attempt 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failures << " failures, " << c.tryCount << " tries");
        FlakyOperation operation{c.failures};
        const auto outcome = Await(TaskUtils::RetryAsync([&] { return operation.Attempt(); }, c.tryCount));
        ASSERT_TRUE(outcome->done);
        EXPECT_EQ(operation.calls, c.expectedCalls);
        EXPECT_EQ(outcome->value, c.value);
        if (c.error.empty())
            EXPECT_FALSE(outcome->error);
        else
            EXPECT_EQ(ErrorText(outcome->error), c.error);
    }
}

TEST(TaskUtilsTest, ACancelledAttemptIsNotRetried)
{
    // Cancellation stops the work: the next attempt would run for an owner that may be gone.
    int calls = 0;
    const auto outcome = Await(TaskUtils::RetryAsync(
        [&]() -> QCoro::Task<int> {
            ++calls;
            throw OperationCanceledException();
        },
        5));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(outcome->error);
    EXPECT_THROW(std::rethrow_exception(outcome->error), OperationCanceledException);
}

TEST(TaskUtilsTest, BadArgumentsFailTheTaskWithoutAnAttempt)
{
    int calls = 0;
    auto attempt = [&]() -> QCoro::Task<int> {
        ++calls;
        return FlakyOperation::Body(1, 0);
    };
    // The call itself returns a task; the failure is inside it.
    auto zeroTries = TaskUtils::RetryAsync(attempt, 0);
    auto outcome = Await(std::move(zeroTries));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ParamNameOf<ArgumentOutOfRangeException>(outcome->error), "tryCount");

    outcome = Await(TaskUtils::RetryAsync(std::function<QCoro::Task<int>()>(), 3));
    EXPECT_EQ(ParamNameOf<ArgumentNullException>(outcome->error), "taskFunc");
}

} // namespace
} // namespace Tovrin::Common
