/*
 * Builds the SDK's object graph from the platform services the program hands over and gives out
 * the finished service. SetEnvironment checks and stores those services, GetTessavoService copies
 * them and builds an Sdk from the copy, and the remaining methods reach that Sdk through an atomic
 * pointer. SetEnvironment therefore has to come before GetTessavoService, while StartWorker may
 * come before or after it: an early request is kept in a flag that is read once the graph stands.
 * The mutex covers the stored environment alone.
 */
#include "analytics/TessavoBootstrapper.h"

#include <memory>
#include <mutex>
#include <optional>

#include "analytics/ApiKeyValidator.h"
#include "analytics/ConfigRepository.h"
#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/DTO/StartupSerializer.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/DefaultTessavoHostProvider.h"
#include "analytics/Platform/CurrentApplicationLifetimeEventSource.h"
#include "analytics/Platform/HttpClientFactory.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/Platform/UwpNetworkInformationProvider.h"
#include "analytics/Platform/WinRtDevicePropertiesProvider.h"
#include "analytics/Platform/WinRtLocaleProvider.h"
#include "analytics/Platform/WinRtProductInfoProvider.h"
#include "analytics/Platform/Wp8SingleShotLocationProvider.h"
#include "analytics/SessionController.h"
#include "analytics/SessionRepository.h"
#include "analytics/SessionsRequestParametersController.h"
#include "analytics/StartupController.h"
#include "analytics/TessavoService.h"
#include "analytics/V100Client.h"
#include "analytics/V100QueryBuilder.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo {
namespace {

/// Every object of the SDK, in the order they are built; kept for the process.
struct Sdk
{
    // The pointers are dereferenced without a test, because SetEnvironment has already refused a
    // null one. Members are constructed in the order of their declarations below, whatever the
    // order of this list, so an object passed on by reference has to be declared above the object
    // that receives it.
    explicit Sdk(const TessavoEnvironment& environment)
        : locationProvider(*environment.geolocator)
        , networkProvider(*environment.networkState)
        , devicePropertiesProvider(*environment.deviceFacts)
        , productInfoProvider(*environment.packageInfo)
        , sessionsStorage(sessionsSerializer, environment.localFolder)
        , mapStorage(mapSerializer, environment.localFolder)
        , configStorage(configSerializer, environment.localFolder)
        , lifetimeSource(*environment.lifecycle)
        , hostProvider(environment.startupHost)
        , sessionRepository(sessionsStorage)
        , configRepository(configStorage, apiKeyProvider, locationProvider, lifetimeSource)
        , queryBuilder(hostProvider, configRepository, productInfoProvider, apiKeyProvider,
                       devicePropertiesProvider, localeProvider)
        , parametersController(mapStorage, queryBuilder)
        , sessionBuilder(networkProvider, localeProvider)
        , client(queryBuilder, configRepository, startupSerializer, devicePropertiesProvider,
                 httpClientFactory)
        , startupController(client, configRepository)
        , sessionController(sessionBuilder, configRepository, sessionRepository, parametersController)
        , service(client, sessionController, startupController, configRepository, lifetimeSource,
                  devicePropertiesProvider, locationProvider, environment.localFolder,
                  environment.workerAfterFirstFrame ? TessavoService::WorkerStart::OnStartWorker
                                                    : TessavoService::WorkerStart::AtConstruction)
    {}

    DL::ConfigProtoSerializer configSerializer;
    DTO::SessionsProtoSerializer sessionsSerializer;
    DTO::UlongToStringDictSerializer mapSerializer;
    Platform::Wp8SingleShotLocationProvider locationProvider;
    Platform::WinRtLocaleProvider localeProvider;
    Platform::UwpNetworkInformationProvider networkProvider;
    Platform::WinRtDevicePropertiesProvider devicePropertiesProvider;
    Platform::WinRtProductInfoProvider productInfoProvider;
    Platform::LocalFolderStorage<std::vector<DTO::ReportMessage::Session>> sessionsStorage;
    Platform::LocalFolderStorage<DTO::SessionIdMap> mapStorage;
    Platform::LocalFolderStorage<DL::Config> configStorage;
    Platform::CurrentApplicationLifetimeEventSource lifetimeSource;
    DefaultTessavoHostProvider hostProvider;
    SessionRepository sessionRepository;
    // Takes no arguments and so is absent from the initializer list; it stands here because
    // ConfigRepository and V100QueryBuilder below receive it.
    ApiKeyProvider apiKeyProvider;
    ConfigRepository configRepository;
    V100QueryBuilder queryBuilder;
    SessionsRequestParametersController parametersController;
    SessionBuilder sessionBuilder;
    DTO::StartupSerializer startupSerializer;
    Platform::HttpClientFactory httpClientFactory;
    V100Client client;
    StartupController startupController;
    SessionController sessionController;
    // Has to stay last: with WorkerStart::AtConstruction its constructor starts the worker thread,
    // which may use the objects above before the Sdk constructor returns.
    TessavoService service;
};

std::mutex environmentLock;
std::optional<TessavoEnvironment> environment;
// Null until a whole Sdk is built, so a reader that finds a pointer finds constructed objects
// behind it.
std::atomic<Sdk*> sdk = nullptr;
std::atomic<bool> workerStartAsked = false;

} // namespace

void TessavoBootstrapper::SetEnvironment(TessavoEnvironment value)
{
    if (!value.deviceFacts)
        throw ArgumentNullException("deviceFacts");
    if (!value.packageInfo)
        throw ArgumentNullException("packageInfo");
    if (!value.geolocator)
        throw ArgumentNullException("geolocator");
    if (!value.networkState)
        throw ArgumentNullException("networkState");
    if (!value.lifecycle)
        throw ArgumentNullException("lifecycle");
    // The checks come before the assignment, so a call that throws leaves an earlier environment
    // in place.
    const std::lock_guard lock(environmentLock);
    environment = std::move(value);
}

Interface::ITessavoService& TessavoBootstrapper::GetTessavoService()
{
    TessavoEnvironment current;
    {
        const std::lock_guard lock(environmentLock);
        if (!environment)
            throw InvalidOperationException(
                "The analytics SDK is used before the program set its environment");
        // A copy, so that the lock is released before the objects are built.
        current = *environment;
    }
    // Lives for the process, like the app's own services that it follows.
    auto* built = new Sdk(current);
    // If each side sees the other, the service's StartWorker is called twice, and its call_once
    // turns the second call into nothing.
    sdk = built;
    // Built after the first frame: nobody would ask again. (Both sides store, then load, so at
    // least one of them sees the other.)
    if (workerStartAsked)
        built->service.StartWorker();
    return built->service;
}

Platform::WinRtDevicePropertiesProvider* TessavoBootstrapper::DevicePropertiesProvider()
{
    // One load into a local: testing and using the atomic separately could see two different
    // values.
    Sdk* current = sdk;
    return current ? &current->devicePropertiesProvider : nullptr;
}

Platform::CurrentApplicationLifetimeEventSource* TessavoBootstrapper::LifetimeEventSource()
{
    Sdk* current = sdk;
    return current ? &current->lifetimeSource : nullptr;
}

void TessavoBootstrapper::StartWorker()
{
    // The flag has to be set before the pointer is read. In the other order this call could read
    // null, GetTessavoService could then store the pointer and read false, and neither would start
    // the worker.
    workerStartAsked = true;
    if (Sdk* current = sdk)
        current->service.StartWorker();
}

} // namespace Tovrin::Tessavo
