#pragma once

#include <memory>
#include <stop_token>
#include <type_traits>

#include <QThreadPool>

#include "platform/async/Cancellation.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Async {

/// Runs fn on the global thread pool and resumes the awaiting coroutine on the thread that
/// awaited, with fn's result or its exception. A token cancelled before fn starts keeps it from
/// running; cancelled while fn runs, the wait ends at once with OperationCanceledException and
/// fn's result is dropped, so fn must own what it uses (capture by value).
template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> RunOnPool(F fn, CancellationToken token = {})
{
    token.ThrowIfCancellationRequested();

    TaskCompletionSource<R> done;
    QThreadPool::globalInstance()->start([done, token, job = std::make_shared<F>(std::move(fn))]() mutable {
        if (token.IsCancellationRequested()) {
            done.TrySetCanceled();
            return;
        }
        try {
            if constexpr (std::is_void_v<R>) {
                (*job)();
                done.TrySetResult();
            } else {
                done.TrySetResult((*job)());
            }
        } catch (...) {
            done.TrySetException(std::current_exception());
        }
    });
    const std::stop_callback onCancel(token.StopToken(), [done]() mutable { done.TrySetCanceled(); });
    co_return co_await done.Task();
}

} // namespace Tovrin::Async
