/*
 * Drives the waits for a service state with a hand-operated service and checks when they end and
 * that they leave no signal connection behind. Each wait starts as a task, the test changes the
 * state, and Await then collects the result or the exception. The receiver count of the fake
 * service is the evidence that a finished wait has disconnected.
 */
#include "base/Patterns/StateServiceExtensions.h"

#include <gtest/gtest.h>
#include <thread>

#include "platform/Errors.h"
#include "support/Await.h"

namespace Tovrin::Patterns {
namespace {

using Testing::Await;

class StateService final : public IStateService
{
public:
    ServiceState State() const override { return _state; }
    void Set(ServiceState state)
    {
        // The state is stored before the signal goes out, so a slot that asks State() sees the new
        // value.
        _state = state;
        emit stateChanged(StateChangedEventArgs(state));
    }
    // QObject keeps receivers() protected, so the fake exposes it. The argument type is fully
    // qualified because the lookup compares the signature as text.
    int Receivers() const { return receivers(SIGNAL(stateChanged(Tovrin::Patterns::StateChangedEventArgs))); }

private:
    std::atomic<ServiceState> _state = ServiceState::Stopped;
};

template <class T> bool IsDone(const QCoro::Task<T>& task)
{
    return task.isReady();
}

TEST(StateServiceExtensionsTest, EndsWhenTheServiceIsOrBecomesReady)
{
    StateService service;
    service.Set(ServiceState::Ready);
    Await(StateServiceExtensions::WaitForReadyStateAsync(service));
    EXPECT_EQ(service.Receivers(), 0);

    service.Set(ServiceState::Starting);
    auto waiting = StateServiceExtensions::WaitForReadyStateAsync(service);
    service.Set(ServiceState::Fail);
    // Gives queued work a chance to run, so a task still waiting means that Fail did not end it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsDone(waiting));
    std::thread([&] { service.Set(ServiceState::Ready); }).join(); // reported from another thread
    Await(std::move(waiting));
    EXPECT_EQ(service.Receivers(), 0);
}

TEST(StateServiceExtensionsTest, ASettledStateIsReadyOrFail)
{
    for (const auto end : {ServiceState::Ready, ServiceState::Fail}) {
        StateService service;
        service.Set(end);
        Await(StateServiceExtensions::WaitForSettledStateAsync(service));

        service.Set(ServiceState::Starting);
        auto waiting = StateServiceExtensions::WaitForSettledStateAsync(service);
        service.Set(ServiceState::Stopped);
        QCoreApplication::processEvents();
        EXPECT_FALSE(IsDone(waiting));
        service.Set(end);
        Await(std::move(waiting));
        EXPECT_EQ(service.Receivers(), 0);
    }
}

TEST(StateServiceExtensionsTest, CancellingEndsTheWaitAtOnce)
{
    StateService service;
    service.Set(ServiceState::Starting);
    Async::CancellationSource cancel;
    auto waiting = StateServiceExtensions::WaitForReadyStateAsync(service, cancel.Token());
    cancel.Cancel();
    EXPECT_THROW(Await(std::move(waiting)), OperationCanceledException);
    // A ready state after the cancellation finds nobody listening.
    service.Set(ServiceState::Ready);
    EXPECT_EQ(service.Receivers(), 0);
}

} // namespace
} // namespace Tovrin::Patterns
