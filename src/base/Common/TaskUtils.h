#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include <qcoro/qcorotask.h>

#include "platform/Errors.h"

namespace Tovrin::Common {

namespace Detail {

template <typename> struct TaskResult;
template <typename T> struct TaskResult<QCoro::Task<T>>
{
    using Type = T;
};

// Only a function object or a function pointer can be empty; a lambda always holds a call.
template <typename F> constexpr bool CanBeEmpty = std::is_pointer_v<F>;
template <typename R, typename... A> constexpr bool CanBeEmpty<std::function<R(A...)>> = true;

} // namespace Detail

class TaskUtils
{
public:
    TaskUtils() = delete;

    /// Runs up to tryCount attempts back to back and completes with the first success; when
    /// every attempt fails, fails with the last attempt's error unchanged. A cancelled attempt
    /// (OperationCanceledException) is not retried: the work was stopped, and its owner may be
    /// gone. An empty taskFunc or a tryCount below 1 fails the returned task, not the call.
    template <typename TaskFunc>
    static auto RetryAsync(TaskFunc taskFunc, int tryCount)
        -> QCoro::Task<typename Detail::TaskResult<std::invoke_result_t<TaskFunc&>>::Type>
    {
        if constexpr (Detail::CanBeEmpty<TaskFunc>) {
            if (!taskFunc)
                throw ArgumentNullException("taskFunc");
        }
        if (tryCount < 1)
            throw ArgumentOutOfRangeException("tryCount");

        for (int attempt = 1;; ++attempt) {
            try {
                co_return co_await std::invoke(taskFunc);
            } catch (const OperationCanceledException&) {
                throw;
            } catch (...) {
                if (attempt >= tryCount)
                    throw;
            }
        }
    }
};

} // namespace Tovrin::Common
