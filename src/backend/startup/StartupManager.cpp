/*
 * Runs the start-up handshake as a small state machine and stores what it brings. InitializeAsync
 * goes from Stopped or Fail through Starting to Ready or Fail, and SetState signals each change.
 * ReinitializeAsync drops an outdated Ready to Stopped first, since InitializeAsync would
 * otherwise return early.
 */
#include "backend/startup/StartupManager.h"

#include "backend/startup/StartupAdapter.h"
#include "base/Common/DateTimeUtils.h"
#include "base/Common/TaskUtils.h"
#include "base/Http/HttpUtils.h"
#include "base/Http/InvalidResponseException.h"
#include "platform/async/Clock.h"
#include "platform/async/OwnerGuard.h"

namespace Tovrin::Search::Startup {

using Patterns::ServiceState;

StartupManager::StartupManager(Http::ICommunicator<StartupParameters, Dto::StartupResponse>& communicator,
                               Common::ICountryInitProvider& countryInitProvider,
                               Storage::IRepository<StartupModel>& repository,
                               Common::IUuidProvider& uuidProvider)
    : _communicator(communicator)
    , _countryInitProvider(countryInitProvider)
    , _repository(repository)
    , _uuidProvider(uuidProvider)
{}

QCoro::Task<> StartupManager::InitializeAsync()
{
    // A return while Starting does not mean that the answer is there; such a caller still has to
    // wait for the ready state.
    if (_state == ServiceState::Ready || _state == ServiceState::Starting)
        co_return;
    const Async::OwnerGuard alive(this);
    // Set before the first wait, so that no second handshake starts meanwhile.
    SetState(ServiceState::Starting);
    try {
        const auto response = co_await alive(Tovrin::Common::TaskUtils::RetryAsync(
            [this] { return _communicator.RequestAsync(StartupParameters::Empty); }, RetryCount));
        if (!response)
            throw Http::InvalidResponseException("The start-up answer is empty");
        // Stored before the state turns Ready, so that whoever reacts to the signal reads the new
        // answer. An exception from Store ends in the handler below, like a failed request.
        Store(*response);
        SetState(ServiceState::Ready);
    } catch (...) {
        // Once the owner is gone, neither the state nor the repository may be touched, so the
        // exception is passed on before either is used.
        if (!alive.IsAlive())
            throw;
        Http::HttpUtils::SendError(std::current_exception());
        // The stored answer decides: one 10 hours old still gives Ready, while one 80 hours old,
        // or none, gives Fail.
        SetState(IsOutdated(DataExpirationInterval) ? ServiceState::Fail : ServiceState::Ready);
    }
}

void StartupManager::Store(const Dto::StartupResponse& response)
{
    // A stored identifier is never replaced; an answer without one leaves it as it is.
    const auto uuid = _uuidProvider.Uuid();
    if ((!uuid || uuid->isEmpty()) && !response.Uuid.isEmpty())
        _uuidProvider.Update(response.Uuid);

    const auto model = _repository.Model();
    StartupAdapter::Update(*model, response);
    _repository.SaveModel();

    if (response.Locale && response.Locale->Country)
        _countryInitProvider.Update(response.Locale->Country->CountryId, response.Locale->Country->Reliable);
}

QCoro::Task<> StartupManager::ReinitializeAsync()
{
    // After 9 hours a Ready state is dropped and the handshake runs again; after 3 hours it stays
    // and the call below returns at once. From Fail the handshake runs whatever the age.
    if (_state == ServiceState::Ready && IsOutdated(ReinitializationInterval))
        SetState(ServiceState::Stopped);
    co_await InitializeAsync();
}

bool StartupManager::IsOutdated(std::chrono::milliseconds interval) const
{
    const QDateTime stored = _repository.Model()->LastUpdateTime;
    return !stored.isValid() ||
           Tovrin::Common::DateTimeUtils::IsOutdated(stored, interval, Async::CurrentClock().UtcNow());
}

void StartupManager::SetState(ServiceState state)
{
    if (state == _state)
        return;
    // Set before the signal, so that a slot calling State() sees the new value.
    _state = state;
    emit stateChanged(Patterns::StateChangedEventArgs(state));
}

} // namespace Tovrin::Search::Startup
