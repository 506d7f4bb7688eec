#pragma once

#include <exception>
#include <functional>

#include <qcoro/qcorotask.h>

#include "platform/Errors.h"

namespace Tovrin::Async {

/// Where whatever escapes a detached task (or another top-level handler) goes. Settable once at
/// start by the program; the default writes the error to the debug output. Any thread may call
/// it; the handler must be safe for that.
void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler);
/// Hands the error to the unhandled-exception handler; whatever the handler throws is dropped.
void ReportUnhandledException(std::exception_ptr error) noexcept;

namespace Detail {

template <class T> QCoro::Task<> Observe(QCoro::Task<T> task)
{
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
        // Cancellation is how work is stopped, not a failure.
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

} // namespace Detail

/// The one way to start a task that nobody awaits: it runs on, and whatever escapes it, except
/// OperationCanceledException, reaches the unhandled-exception handler.
template <class T> void Detach(QCoro::Task<T> task)
{
    Detail::Observe(std::move(task));
}

} // namespace Tovrin::Async
