/*
 * Passes a single slot between coroutines through a state that the semaphore, its locks and its
 * running waits share by pointer. A wait takes a free slot at once or queues a completion source,
 * and Release completes the first queued source that still accepts a result. The state's mutex
 * guards the flag and the queue together.
 */
#include "platform/async/AsyncSemaphore.h"

#include <stop_token>

#include "platform/Errors.h"

namespace Tovrin::Async {

void AsyncSemaphoreState::Release()
{
    const std::lock_guard lock(mutex);
    if (!held)
        throw InvalidOperationException("The semaphore is not held");
    // A waiter that was cancelled meanwhile refuses the slot; the next one gets it.
    while (!waiters.empty()) {
        auto next = std::move(waiters.front());
        waiters.pop_front();
        if (next.TrySetResult())
            return;
    }
    // Reached only when no waiter took the slot; on a handover held stays true, so a newcomer
    // cannot slip in ahead.
    held = false;
}

AsyncSemaphore::Lock::Lock(std::shared_ptr<AsyncSemaphoreState> state)
    : _state(std::move(state))
{}

AsyncSemaphore::Lock& AsyncSemaphore::Lock::operator=(Lock&& other) noexcept
{
    if (this != &other) {
        if (_state)
            _state->Release();
        _state = std::move(other._state);
    }
    return *this;
}

AsyncSemaphore::Lock::~Lock()
{
    if (_state)
        _state->Release();
}

AsyncSemaphore::AsyncSemaphore()
    : _state(std::make_shared<AsyncSemaphoreState>())
{}

AsyncSemaphore::~AsyncSemaphore()
{
    std::deque<TaskCompletionSource<>> waiters;
    {
        const std::lock_guard lock(_state->mutex);
        waiters.swap(_state->waiters);
    }
    for (auto& waiter : waiters)
        waiter.TrySetCanceled();
}

QCoro::Task<> AsyncSemaphore::WaitAsync(CancellationToken token)
{
    auto state = _state;
    token.ThrowIfCancellationRequested();

    TaskCompletionSource<> turn;
    {
        const std::lock_guard lock(state->mutex);
        if (!state->held) {
            state->held = true;
            co_return;
        }
        state->waiters.push_back(turn);
    }
    // Cancelling leaves the entry queued: with A cancelled and B behind it, Release drops A and
    // completes B.
    const std::stop_callback onCancel(token.StopToken(), [turn]() mutable { turn.TrySetCanceled(); });
    co_await turn.Task();
}

void AsyncSemaphore::Release()
{
    _state->Release();
}

QCoro::Task<AsyncSemaphore::Lock> AsyncSemaphore::LockAsync(CancellationToken token)
{
    // Copied before the wait, since the semaphore may be destroyed while this coroutine is
    // suspended.
    auto state = _state;
    co_await WaitAsync(std::move(token));
    co_return Lock(std::move(state));
}

bool AsyncSemaphore::IsHeld() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->held;
}

} // namespace Tovrin::Async
