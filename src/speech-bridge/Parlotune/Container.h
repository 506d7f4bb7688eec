#pragma once

#include <memory>

#include "parlotune/api/HostInterfaces.h"
#include "speech-bridge/Parlotune/HostServices.h"

namespace Tovrin::Parlotune {

/// The engine's way into the app: the same application facts, device facts, location provider
/// and preferences on every call, and a new network watcher, connection or request on each.
/// Build it on the UI thread (the device facts measure the window).
class Container final : public IContainer
{
public:
    /// A null location provider is ArgumentNullException("locationProvider").
    Container(const HostPlatform& platform, std::shared_ptr<ILocationProvider> locationProvider);

    std::shared_ptr<IApplicationInfo> GetApplicationInfo() override { return _applicationInfo; }
    std::shared_ptr<IDeviceInfo> GetDeviceInfo() override { return _deviceInfo; }
    std::shared_ptr<ILocationProvider> GetLocationProvider() override { return _locationProvider; }
    std::shared_ptr<IPreferencesStorage> GetPreferencesStorage() override { return _preferencesStorage; }
    std::shared_ptr<INetworkInfo> GetNetworkInfo() override;
    /// A null listener is ArgumentNullException("listener") (also for the request).
    std::shared_ptr<ITcpConnection> GetTcpConnection(std::shared_ptr<IRequestListener> listener) override;
    std::shared_ptr<IGetRequest> GetHttpGetRequest(std::shared_ptr<IRequestListener> listener) override;

private:
    std::shared_ptr<ApplicationInfo> _applicationInfo;
    std::shared_ptr<DeviceInfo> _deviceInfo;
    std::shared_ptr<ILocationProvider> _locationProvider;
    std::shared_ptr<PreferencesStorage> _preferencesStorage;
    Platform::INetworkState& _network;
};

} // namespace Tovrin::Parlotune
