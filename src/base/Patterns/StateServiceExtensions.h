#pragma once

#include <qcoro/qcorotask.h>

#include "base/Patterns/IStateService.h"
#include "platform/async/Cancellation.h"

namespace Tovrin::Patterns {

class StateServiceExtensions
{
public:
    StateServiceExtensions() = delete;

    /// Completes once the service is, or becomes, Ready (a Fail does not end it); there is no
    /// time-out. A cancelled token ends it with OperationCanceledException. Resumes on the
    /// awaiting thread, whichever thread reports the state.
    static QCoro::Task<>
    WaitForReadyStateAsync(IStateService& stateService,
                           Async::CancellationToken token = Async::CancellationToken::None());
    /// The same until the service is, or becomes, Ready or Fail: the end of a start under way.
    static QCoro::Task<>
    WaitForSettledStateAsync(IStateService& stateService,
                             Async::CancellationToken token = Async::CancellationToken::None());
};

} // namespace Tovrin::Patterns
