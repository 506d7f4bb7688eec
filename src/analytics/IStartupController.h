#pragma once

#include <qcoro/qcorotask.h>

#include "platform/async/Cancellation.h"

namespace Tovrin::Tessavo {

class IStartupController
{
public:
    virtual ~IStartupController() = default;
    /// Runs the start-up exchange when due; true when the UUID and the report address are known.
    virtual QCoro::Task<bool> ValidateStartupAsync(Async::CancellationToken token) = 0;
};

} // namespace Tovrin::Tessavo
