#pragma once

#include <chrono>

#include "backend/common/ICountryInitProvider.h"
#include "backend/common/IStartupManager.h"
#include "backend/common/IUuidProvider.h"
#include "backend/startup/Dto/StartupResponse.h"
#include "backend/startup/StartupModel.h"
#include "backend/startup/StartupParameters.h"
#include "base/Http/ICommunicator.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::Startup {

/// Runs the start-up handshake, stores its answer and hands the user identifier and the country
/// on. Its state starts at Stopped in every process. Use it from one thread.
class StartupManager final : public Common::IStartupManager
{
    Q_OBJECT

public:
    /// Attempts in all, one right after another.
    static constexpr int RetryCount = 5;
    /// A stored answer older than this is asked again on a refresh.
    static constexpr std::chrono::hours ReinitializationInterval{8};
    /// A failed handshake keeps the clients working on a stored answer younger than this.
    static constexpr std::chrono::hours DataExpirationInterval{72};

    StartupManager(Http::ICommunicator<StartupParameters, Dto::StartupResponse>& communicator,
                   Common::ICountryInitProvider& countryInitProvider,
                   Storage::IRepository<StartupModel>& repository, Common::IUuidProvider& uuidProvider);

    QCoro::Task<> InitializeAsync() override;
    QCoro::Task<> ReinitializeAsync() override;
    Patterns::ServiceState State() const override { return _state; }

    /// True when the stored answer is older than the interval, was stored in the future (the clock
    /// was set back), or was never stored.
    bool IsOutdated(std::chrono::milliseconds interval) const;

private:
    void SetState(Patterns::ServiceState state);
    void Store(const Dto::StartupResponse& response);

    Http::ICommunicator<StartupParameters, Dto::StartupResponse>& _communicator;
    Common::ICountryInitProvider& _countryInitProvider;
    Storage::IRepository<StartupModel>& _repository;
    Common::IUuidProvider& _uuidProvider;
    Patterns::ServiceState _state = Patterns::ServiceState::Stopped;
};

} // namespace Tovrin::Search::Startup
