#pragma once

#include <qcoro/qcorotask.h>

#include "platform/Errors.h"
#include "platform/UnhandledExceptions.h"

namespace Tovrin::Async {

namespace Detail {

template <class T> QCoro::Task<> Observe(QCoro::Task<T> task)
{
    try {
        co_await task;
    } catch (const OperationCanceledException&) {
        co_return; // Cancellation is how work is stopped, not a failure.
    } catch (...) {
        Platform::UnhandledExceptions::ReportUnhandled(std::current_exception());
    }
}

} // namespace Detail

/// The one way to start a task that nobody awaits: it runs on, and whatever escapes it, except
/// OperationCanceledException, reaches the process-wide
/// unhandled-exception handler (Platform::UnhandledExceptions).
template <class T> void Detach(QCoro::Task<T> task)
{
    Detail::Observe(std::move(task));
}

} // namespace Tovrin::Async
