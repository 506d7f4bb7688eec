#pragma once

#include <chrono>

#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"

namespace Tovrin::Async {

/// Completes after the duration of the process clock, on the calling thread. Ends at once with
/// OperationCanceledException when the token is cancelled, from whichever thread; a token that
/// is cancelled already ends it before any wait. A duration of zero or less does not wait.
QCoro::Task<> Delay(std::chrono::milliseconds duration, CancellationToken token = {});

} // namespace Tovrin::Async
