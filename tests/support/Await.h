#pragma once

#include <chrono>

#include <QEventLoop>
#include <QTimer>
#include <qcoro/qcorotask.h>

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

} // namespace Tovrin::Testing
