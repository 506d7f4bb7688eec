#pragma once

#include <qcoro/qcorotask.h>

#include "base/Patterns/IStateService.h"

namespace Tovrin::Search::Common {

/// The start-up handshake with the backend. Its result (hosts, user identifier, services,
/// country) is stored; the clients wait for its Ready state (Patterns::StateServiceExtensions::
/// WaitForReadyStateAsync) before they send anything.
class IStartupManager : public Patterns::IStateService
{
    Q_OBJECT

public:
    using Patterns::IStateService::IStateService;

    /// Runs the handshake unless it is starting or ready. Never fails: a failure ends in a state.
    virtual QCoro::Task<> InitializeAsync() = 0;
    /// Repeats the handshake when the stored answer is older than 8 hours, else as InitializeAsync.
    virtual QCoro::Task<> ReinitializeAsync() = 0;
};

} // namespace Tovrin::Search::Common
