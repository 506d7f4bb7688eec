#pragma once

#include <memory>

#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"

namespace Tovrin::Testing {

/// A lifecycle driven by the test: Suspend raises `suspending` and hands back the operation, so
/// the test can see whether the deferrals taken were completed.
class FakeApplicationLifecycle final : public Platform::IApplicationLifecycle
{
    Q_OBJECT

public:
    Platform::PreviousExecutionState PreviousState() const override { return previousState; }
    bool IsSuspended() const override { return suspended; }

    std::shared_ptr<Platform::SuspendingOperation> Suspend()
    {
        suspended = true;
        auto operation = std::make_shared<Platform::SuspendingOperation>();
        emit suspending(operation.get());
        return operation;
    }
    void Resume()
    {
        suspended = false;
        emit resuming();
    }
    void Activate()
    {
        emit activated(suspended ? Platform::PreviousExecutionState::Suspended
                                 : Platform::PreviousExecutionState::Running);
    }

    Platform::PreviousExecutionState previousState = Platform::PreviousExecutionState::NotRunning;
    bool suspended = false;
};

/// Back requests raised by the test; RequestBack counts the calls.
class FakeBackRequests final : public Platform::IBackRequests
{
    Q_OBJECT

public:
    bool RequestBack() override
    {
        ++requests;
        Platform::BackRequestedEventArgs args;
        emit backRequested(&args);
        return args.handled;
    }
    int requests = 0;
};

} // namespace Tovrin::Testing
