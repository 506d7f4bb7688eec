#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <qcoro/qcorotask.h>

namespace Tovrin::Async {

/// WaitFor gave up: the task did not end within the time allowed.
class WaitTimeoutException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {

template <class T> struct WaitState
{
    std::optional<std::variant<std::conditional_t<std::is_void_v<T>, std::monostate, T>, std::exception_ptr>>
        outcome;
    QPointer<QEventLoop> loop;
};

template <class T> QCoro::Task<> Settle(QCoro::Task<T> task, std::shared_ptr<WaitState<T>> state)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            state->outcome.emplace(std::in_place_index<0>);
        } else {
            state->outcome.emplace(std::in_place_index<0>, co_await task);
        }
    } catch (...) {
        state->outcome.emplace(std::in_place_index<1>, std::current_exception());
    }
    if (state->loop)
        state->loop->quit();
}

} // namespace Detail

/// Runs an event loop on the calling thread until the task ends, then returns its value or
/// rethrows its exception. After the timeout (real time, not the process clock, so that a stuck
/// task cannot stop the caller) it throws WaitTimeoutException. For tests and for the program's
/// few synchronous edges; view models await instead.
template <class T>
T WaitFor(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    auto state = std::make_shared<Detail::WaitState<T>>();
    QEventLoop loop;
    state->loop = &loop;
    Detail::Settle(std::move(task), state);
    if (!state->outcome) {
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(timeout);
        loop.exec();
    }
    state->loop = nullptr;
    auto& settled = state->outcome;
    if (!settled.has_value())
        throw WaitTimeoutException("The task did not complete within " + std::to_string(timeout.count()) +
                                   " ms");
    auto outcome = std::move(*settled);
    if (outcome.index() == 1)
        std::rethrow_exception(std::get<1>(outcome));
    if constexpr (!std::is_void_v<T>)
        return std::move(std::get<0>(outcome));
}

} // namespace Tovrin::Async
