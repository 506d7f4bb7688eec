#pragma once

#include "backend/common/ILocationManager.h"
#include "backend/common/IStartupManager.h"
#include "backend/kavlo/Dto/KavloResponse.h"
#include "backend/kavlo/IKavloManager.h"
#include "backend/kavlo/KavloParameters.h"
#include "base/Http/ICommunicator.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Storage/IRepository.h"

namespace Tovrin::Search::Kavlo {

/// One refresh of the home page: network check, start-up handshake, the user's region, the
/// request (5 attempts back to back, each with a fresh address and position), the conversion
/// and the stored model. Keeps no state between refreshes.
class KavloManager final : public IKavloManager
{
public:
    /// Request attempts in all.
    static constexpr int RetryCount = 5;

    KavloManager(Http::ICommunicator<KavloParameters, Dto::KavloResponse>& communicator,
                 const Common::ILocationManager& locationManager,
                 const Http::INetworkInformationProvider& networkInformationProvider,
                 Storage::IAsyncRepository<Models::KavloModel>& repository,
                 Common::IStartupManager& startupManager);

    QCoro::Task<std::shared_ptr<Models::KavloModel>> RequestAsync() override;

private:
    Http::ICommunicator<KavloParameters, Dto::KavloResponse>& _communicator;
    const Common::ILocationManager& _locationManager;
    const Http::INetworkInformationProvider& _networkInformationProvider;
    Storage::IAsyncRepository<Models::KavloModel>& _repository;
    Common::IStartupManager& _startupManager;
};

} // namespace Tovrin::Search::Kavlo
