/*
 * Runs one refresh of the home page as a single coroutine, where each step waits for the one
 * before it and a failure ends the run there.
 */
#include "backend/kavlo/KavloManager.h"

#include "backend/kavlo/Converters/KavloConverter.h"
#include "base/Common/TaskUtils.h"
#include "base/Http/HttpUtils.h"
#include "base/Patterns/StateServiceExtensions.h"

namespace Tovrin::Search::Kavlo {

KavloManager::KavloManager(Http::ICommunicator<KavloParameters, Dto::KavloResponse>& communicator,
                           const Common::ILocationManager& locationManager,
                           const Http::INetworkInformationProvider& networkInformationProvider,
                           Storage::IAsyncRepository<Models::KavloModel>& repository,
                           Common::IStartupManager& startupManager)
    : _communicator(communicator)
    , _locationManager(locationManager)
    , _networkInformationProvider(networkInformationProvider)
    , _repository(repository)
    , _startupManager(startupManager)
{}

QCoro::Task<std::shared_ptr<Models::KavloModel>> KavloManager::RequestAsync()
{
    // A throw here is kept in the returned task and reaches the caller when it awaits.
    Http::HttpUtils::ThrowIfNetworkUnavailable(_networkInformationProvider);
    co_await _startupManager.InitializeAsync();
    co_await Patterns::StateServiceExtensions::WaitForReadyStateAsync(_startupManager);

    // Read after start-up and once for all attempts: a region changed between retries is not
    // picked up.
    const auto region = _locationManager.Region();
    KavloParameters parameters;
    if (!_locationManager.IsRegionDetectionEnabled() && region)
        parameters.RegionId = region->Id;

    // The lambda holds its own copy of the parameters but a bare `this`, so the manager must
    // outlive the task.
    auto response = co_await Tovrin::Common::TaskUtils::RetryAsync(
        [this, parameters] { return _communicator.RequestAsync(parameters); }, RetryCount);

    // Conversion stands outside the retry and before SetModel: its exceptions cause no further
    // request and leave the repository's model as it was.
    auto model = std::make_shared<Models::KavloModel>(Converters::KavloConverter::Convert(response));
    _repository.SetModel(model);
    co_await _repository.SaveAsync();
    co_return model;
}

} // namespace Tovrin::Search::Kavlo
