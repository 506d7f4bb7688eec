/*
 * Lets an ordinary test function wait for a coroutine by pumping the Qt event loop. A wrapper
 * coroutine stores the result or the exception in Await's locals and then sets a flag, which ends
 * the loop.
 */
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <QCoreApplication>
#include <QEventLoop>
#include <qcoro/qcorotask.h>

// Awaits a task from a test: events are processed until it ends, then its result is returned or
// its error rethrown.
namespace Tovrin::Tessavo::Testing {

template <typename T> T Await(QCoro::Task<T> task)
{
    // std::optional cannot hold void, so a bool takes its place for tasks without a result.
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    bool done = false;
    auto collect = [](QCoro::Task<T> inner, auto* value, std::exception_ptr* error,
                      bool* done) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(inner);
                *value = true;
            } else {
                *value = co_await std::move(inner);
            }
        } catch (...) {
            *error = std::current_exception();
        }
        *done = true;
    };
    auto running = collect(std::move(task), &value, &error, &done);
    // No time limit applies, and nothing here moves a manual clock: a task that does not end keeps
    // the test in this loop.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

} // namespace Tovrin::Tessavo::Testing
