/*
 * Races a clock timer against the token on one completion source; whichever completes it first
 * decides how the wait ends.
 */
#include "platform/async/Delay.h"

#include <stop_token>

#include "platform/async/Clock.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Async {

QCoro::Task<> Delay(std::chrono::milliseconds duration, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (duration <= std::chrono::milliseconds(0))
        co_return;

    TaskCompletionSource<> elapsed;
    // Held across the await, since destroying it would cancel the callback.
    const auto timer = CurrentClock().Schedule(duration, [elapsed]() mutable { elapsed.TrySetResult(); });
    const std::stop_callback onCancel(token.StopToken(), [elapsed]() mutable { elapsed.TrySetCanceled(); });
    co_await elapsed.Task();
}

} // namespace Tovrin::Async
