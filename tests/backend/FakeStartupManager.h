#pragma once

#include "backend/common/IStartupManager.h"

namespace Tovrin::Search::Testing {

/// A start-up handshake whose state the test sets; Ready unless told otherwise. Counts the
/// handshakes it was asked to start.
class FakeStartupManager final : public Common::IStartupManager
{
public:
    Patterns::ServiceState State() const override { return state; }
    QCoro::Task<> InitializeAsync() override
    {
        ++initializations;
        co_return;
    }
    QCoro::Task<> ReinitializeAsync() override { co_return; }

    void SetState(Patterns::ServiceState value)
    {
        state = value;
        emit stateChanged(Patterns::StateChangedEventArgs(value));
    }

    Patterns::ServiceState state = Patterns::ServiceState::Ready;
    int initializations = 0;
};

} // namespace Tovrin::Search::Testing
