/*
 * Turns a service's state signal into a task that can be awaited. Both public methods differ only
 * in the predicate they give WaitForState, which subscribes, then checks the current state, then
 * listens for cancellation, and finally suspends. Whichever of these sources completes the shared
 * completion source first decides how the wait ends.
 */
#include "base/Patterns/StateServiceExtensions.h"

#include <memory>
#include <stop_token>

#include <QPointer>

#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Patterns {

namespace {

using StatePredicate = bool (*)(ServiceState);

// Takes the service by a guarded pointer: the wait may outlive the caller's reference.
QCoro::Task<> WaitForState(QPointer<IStateService> stateService, StatePredicate wanted,
                           Async::CancellationToken token)
{
    Async::TaskCompletionSource<> ready;
    // Subscribed before the state is read, so that a change in between is not missed.
    const auto connection = QObject::connect(stateService.data(), &IStateService::stateChanged,
                                             [ready, wanted](const StateChangedEventArgs& args) mutable {
                                                 if (wanted(args.State()))
                                                     ready.TrySetResult();
                                             });
    // Declared right after the connection, so that the handler is removed on each way out,
    // including a cancellation thrown by co_await.
    struct Unsubscribe
    {
        QMetaObject::Connection connection;
        ~Unsubscribe() { QObject::disconnect(connection); }
    } const unsubscribe{connection};

    if (stateService && wanted(stateService->State()))
        ready.TrySetResult();
    // A stop_callback runs at once when the stop was requested earlier, so an already cancelled
    // token does not leave the wait hanging. It is registered after the state check, which gives a
    // service already in the wanted state precedence.
    const std::stop_callback onCancel(token.StopToken(), [ready]() mutable { ready.TrySetCanceled(); });
    co_await ready.Task();
}

} // namespace

QCoro::Task<> StateServiceExtensions::WaitForReadyStateAsync(IStateService& stateService,
                                                             Async::CancellationToken token)
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // StatePredicate.
    return WaitForState(
        &stateService, [](ServiceState state) { return state == ServiceState::Ready; }, std::move(token));
}

QCoro::Task<> StateServiceExtensions::WaitForSettledStateAsync(IStateService& stateService,
                                                               Async::CancellationToken token)
{
    return WaitForState(
        &stateService,
        [](ServiceState state) { return state == ServiceState::Ready || state == ServiceState::Fail; },
        std::move(token));
}

} // namespace Tovrin::Patterns
