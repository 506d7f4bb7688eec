#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Async {

struct AsyncSemaphoreState;

/// A one-slot asynchronous semaphore: one holder at a time, the others wait in arrival order
/// without blocking their thread. Safe to use from several threads.
class AsyncSemaphore
{
public:
    /// Holds the slot until destroyed; also safe when the semaphore itself is gone by then.
    class Lock
    {
    public:
        Lock(Lock&&) noexcept = default;
        Lock& operator=(Lock&& other) noexcept;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        friend class AsyncSemaphore;
        explicit Lock(std::shared_ptr<AsyncSemaphoreState> state);
        std::shared_ptr<AsyncSemaphoreState> _state;
    };

    AsyncSemaphore();
    /// Its waiters end with OperationCanceledException: the slot they wait for is gone.
    ~AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    /// Takes the slot once it is free. Ends with OperationCanceledException when the token is
    /// cancelled first; a cancelled waiter never takes the slot.
    QCoro::Task<> WaitAsync(CancellationToken token = {});
    /// Gives the slot to the longest waiter, or frees it. Throws InvalidOperationException when
    /// the slot is not held.
    void Release();
    /// WaitAsync, then a Lock that releases the slot when it goes out of scope.
    QCoro::Task<Lock> LockAsync(CancellationToken token = {});

    bool IsHeld() const;

private:
    std::shared_ptr<AsyncSemaphoreState> _state;
};

/// The state that the semaphore and its locks share.
struct AsyncSemaphoreState
{
    mutable std::mutex mutex;
    bool held = false;
    std::deque<TaskCompletionSource<>> waiters;

    void Release();
};

} // namespace Tovrin::Async
