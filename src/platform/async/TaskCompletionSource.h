#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>

#include <qcoro/qcorotask.h>

#include "platform/Errors.h"
#include "platform/async/ThreadLoop.h"

namespace Tovrin::Async {

/// The producer's side of one asynchronous result. Any thread may complete it; the first
/// completion wins and later ones do nothing (they return false). The awaiting coroutine always
/// resumes on the thread that awaited, at that thread's next turn, never inside the completing
/// call. Copies share one result; it has one consumer: Task() may be called once. When the last
/// copy goes without completing, the result can never come: the awaiter ends with
/// OperationCanceledException instead of waiting for good.
template <class T = void> class TaskCompletionSource
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TaskCompletionSource()
        : _producer(std::make_shared<Producer>())
    {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value)
    {
        return Complete(Outcome(std::in_place_index<0>, std::move(value)));
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return Complete(Outcome(std::in_place_index<0>));
    }
    bool TrySetException(std::exception_ptr error)
    {
        return Complete(Outcome(std::in_place_index<1>, std::move(error)));
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const
    {
        const std::lock_guard lock(_producer->state->mutex);
        return _producer->state->outcome.has_value();
    }

    /// The result: the value, or the exception rethrown (OperationCanceledException when
    /// cancelled). A second call fails with InvalidOperationException.
    QCoro::Task<T> Task() const
    {
        auto state = _producer->state;
        {
            const std::lock_guard lock(state->mutex);
            if (std::exchange(state->taken, true))
                throw InvalidOperationException("The result of this completion source is already taken");
        }
        co_return co_await Awaiter{std::move(state)};
    }

private:
    using Outcome = std::variant<Value, std::exception_ptr>;

    struct State
    {
        mutable std::mutex mutex;
        std::optional<Outcome> outcome;
        std::coroutine_handle<> waiter;
        Detail::ThreadLoop* loop = nullptr;
        bool taken = false;
    };

    struct Awaiter
    {
        std::shared_ptr<State> state;

        bool await_ready() const
        {
            const std::lock_guard lock(state->mutex);
            return state->outcome.has_value();
        }
        bool await_suspend(std::coroutine_handle<> handle)
        {
            auto& loop = Detail::ThreadLoop::Current();
            const std::lock_guard lock(state->mutex);
            if (state->outcome.has_value())
                return false;
            state->waiter = handle;
            state->loop = &loop;
            return true;
        }
        T await_resume()
        {
            Outcome outcome = [this] {
                const std::lock_guard lock(state->mutex);
                return std::move(*state->outcome);
            }();
            if (outcome.index() == 1)
                std::rethrow_exception(std::get<1>(outcome));
            if constexpr (!std::is_void_v<T>)
                return std::move(std::get<0>(outcome));
        }
    };

    static bool Complete(State& state, Outcome outcome)
    {
        std::coroutine_handle<> waiter;
        Detail::ThreadLoop* loop = nullptr;
        {
            const std::lock_guard lock(state.mutex);
            if (state.outcome.has_value())
                return false;
            state.outcome.emplace(std::move(outcome));
            waiter = std::exchange(state.waiter, {});
            loop = state.loop;
        }
        if (waiter)
            loop->Post([waiter] { waiter.resume(); });
        return true;
    }
    bool Complete(Outcome outcome) { return Complete(*_producer->state, std::move(outcome)); }

    /// What the copies share; the awaiter holds the state alone, so the last copy's end is seen.
    struct Producer
    {
        std::shared_ptr<State> state = std::make_shared<State>();

        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer()
        {
            Complete(*state,
                     Outcome(std::in_place_index<1>, std::make_exception_ptr(OperationCanceledException())));
        }
    };

    std::shared_ptr<Producer> _producer;
};

} // namespace Tovrin::Async
