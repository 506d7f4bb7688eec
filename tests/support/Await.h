#pragma once

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include "platform/async/Clock.h"
#include "platform/async/WaitFor.h"

// Runs the event loop until a task ends and gives its result or rethrows its error. The limit
// only keeps a broken test from hanging; tests never rely on it passing.
namespace Tovrin::Testing {
/// The kit's WaitFor under the name the tests of the platform layer use.
template <typename T> T Await(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    return Async::WaitFor(std::move(task), limit);
}

/// Processes events until the condition holds; false when it did not within the limit.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    bool expired = false;
    QTimer::singleShot(limit, &loop, [&] {
        expired = true;
        loop.quit();
    });
    if (condition())
        return true;
    poll.start(5);
    loop.exec();
    return !expired || condition();
}

/// Moves the clock to a millisecond before the limit, checks that the task has not ended, then
/// onto the limit, and awaits the task: it must end at its limit, not before.
template <typename T>
T AwaitAtTheLimit(QCoro::Task<T> task, Async::ManualClock& clock, std::chrono::milliseconds limit,
                  const std::function<bool()>& ended)
{
    clock.Advance(limit - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended()) << "ended before its limit";
    clock.Advance(std::chrono::milliseconds(1));
    return Await(std::move(task));
}

} // namespace Tovrin::Testing
