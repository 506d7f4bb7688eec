#include "base/Patterns/StateServiceExtensions.h"

#include <memory>
#include <stop_token>

#include <QPointer>

#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Patterns {

namespace {

// Takes the service by a guarded pointer: the wait may outlive the caller's reference.
QCoro::Task<> WaitForReady(QPointer<IStateService> stateService, Async::CancellationToken token)
{
    Async::TaskCompletionSource<> ready;
    // Subscribed before the state is read, so that a change in between is not missed.
    const auto connection = QObject::connect(stateService.data(), &IStateService::stateChanged,
                                             [ready](const StateChangedEventArgs& args) mutable {
                                                 if (args.State() == ServiceState::Ready)
                                                     ready.TrySetResult();
                                             });
    struct Unsubscribe
    {
        QMetaObject::Connection connection;
        ~Unsubscribe() { QObject::disconnect(connection); }
    } const unsubscribe{connection};

    if (stateService && stateService->State() == ServiceState::Ready)
        ready.TrySetResult();
    const std::stop_callback onCancel(token.StopToken(), [ready]() mutable { ready.TrySetCanceled(); });
    co_await ready.Task();
}

} // namespace

QCoro::Task<> StateServiceExtensions::WaitForReadyStateAsync(IStateService& stateService,
                                                             Async::CancellationToken token)
{
    return WaitForReady(&stateService, std::move(token));
}

} // namespace Tovrin::Patterns
