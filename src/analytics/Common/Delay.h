#pragma once

#include <chrono>

#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"

namespace Tovrin::Tessavo::Common {

/// Waits on the calling thread's event loop; cancellation ends the wait at once with
/// OperationCanceledException.
QCoro::Task<void> DelayAsync(std::chrono::milliseconds duration, Async::CancellationToken token);

} // namespace Tovrin::Tessavo::Common
