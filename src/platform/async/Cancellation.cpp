/*
 * Swaps stop sources under a mutex, so that each renewal retires the tokens handed out before it.
 */
#include "platform/async/Cancellation.h"

#include "platform/Errors.h"

namespace Tovrin::Async {

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationToken SerialCancellation::CancelAndRenew()
{
    std::stop_source previous;
    CancellationToken token;
    {
        const std::lock_guard lock(_mutex);
        previous = std::exchange(_source, std::stop_source());
        // Taken under the same lock as the swap, so that a concurrent renewal cannot replace the
        // new source before its token is read.
        token = CancellationToken(_source.get_token());
    }
    // Cancelled after the swap and outside the lock: callbacks may start new work.
    previous.request_stop();
    return token;
}

CancellationToken SerialCancellation::Current() const
{
    const std::lock_guard lock(_mutex);
    return CancellationToken(_source.get_token());
}

void SerialCancellation::Cancel()
{
    CancelAndRenew();
}

} // namespace Tovrin::Async
