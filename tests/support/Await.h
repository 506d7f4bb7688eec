#pragma once

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

#include <QEventLoop>
#include <QTimer>
#include <qcoro/qcorotask.h>

// Runs the event loop until a task ends and gives its result or rethrows its error. The limit
// only keeps a broken test from hanging; tests never rely on it passing.
namespace Tovrin::Testing {
namespace Detail {

template <typename T> struct Outcome
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;
};

template <typename T> QCoro::Task<void> Collect(QCoro::Task<T> task, Outcome<T>* outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value = true;
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (outcome->loop)
        outcome->loop->quit();
}

} // namespace Detail

template <typename T> T Await(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    Detail::Outcome<T> outcome;
    QEventLoop loop;
    outcome.loop = &loop;
    auto collecting = Detail::Collect(std::move(task), &outcome);
    if (!outcome.done) {
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
    }
    outcome.loop = nullptr;
    if (!outcome.done)
        throw std::runtime_error("the task did not end");
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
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
