/*
 * Gathers what the engine needs from the app into one object. The constructor reads the
 * application and device facts once and keeps them, while each network watcher, connection or
 * request is built anew. The platform's settings store and network state are held by reference, so
 * both must outlive the container and the objects it hands out.
 */
#include "speech-bridge/Parlotune/Container.h"

#include "platform/Errors.h"
#include "speech-bridge/Parlotune/HttpGetRequest.h"
#include "speech-bridge/Parlotune/TcpConnection.h"

namespace Tovrin::Parlotune {

namespace {

std::shared_ptr<ILocationProvider> Required(std::shared_ptr<ILocationProvider> provider)
{
    // Called from the initializer list, so a null provider throws before the constructor body
    // reads the platform or measures the window.
    if (!provider)
        throw ArgumentNullException("locationProvider");
    return provider;
}

} // namespace

Container::Container(const HostPlatform& platform, std::shared_ptr<ILocationProvider> locationProvider)
    : _locationProvider(Required(std::move(locationProvider)))
    , _network(platform.network)
{
    _applicationInfo = std::make_shared<ApplicationInfo>(platform.package, platform.localFolder);
    _deviceInfo =
        std::make_shared<DeviceInfo>(platform.device, platform.screen, DeviceInfo::PreferredLanguage());
    _preferencesStorage = std::make_shared<PreferencesStorage>(platform.settings);
}

std::shared_ptr<INetworkInfo> Container::GetNetworkInfo()
{
    // A watcher holds one listener, so separate watchers let callers start and stop without
    // replacing each other's.
    return std::make_shared<NetworkInfo>(_network);
}

std::shared_ptr<ITcpConnection> Container::GetTcpConnection(std::shared_ptr<IRequestListener> listener)
{
    return std::make_shared<TcpConnection>(std::move(listener));
}

std::shared_ptr<IGetRequest> Container::GetHttpGetRequest(std::shared_ptr<IRequestListener> listener)
{
    return std::make_shared<HttpGetRequest>(std::move(listener));
}

} // namespace Tovrin::Parlotune
