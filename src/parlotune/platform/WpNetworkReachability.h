#pragma once

#include "parlotune/api/HostInterfaces.h"
#include "parlotune/platform/NetworkReachability.h"

namespace Tovrin::Parlotune {

/// The device's network, over the host's INetworkInfo; the status is the host's connection type.
class WpNetworkReachability final : public ::Parlotune::Platform::NetworkReachability
{
public:
    /// The engine's INetworkInfoListener for one start; it keeps the reachability object alive.
    class NetworkInfoListener final : public INetworkInfoListener
    {
    public:
        explicit NetworkInfoListener(std::shared_ptr<WpNetworkReachability> reachability);
        void OnConnectionTypeChanged(ConnectionType connectionType) override;

    private:
        std::shared_ptr<WpNetworkReachability> _reachability;
    };

    /// Throws std::runtime_error "Container is not initialized" before configuration. A host
    /// that cannot hand out its network information leaves the object without a network.
    WpNetworkReachability(std::weak_ptr<NetworkReachabilityListener> listener, std::string url);

    void start() override;
    void stop() override;
    /// None when the host cannot tell.
    int32_t getNetworkStatus() override;

private:
    std::shared_ptr<INetworkInfo> _networkInfo; // none when the host failed to give one
};

} // namespace Tovrin::Parlotune
