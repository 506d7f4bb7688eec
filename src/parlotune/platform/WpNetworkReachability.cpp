#include "parlotune/platform/WpNetworkReachability.h"

#include "parlotune/core/Guarded.h"
#include "parlotune/platform/HostContainer.h"

namespace Tovrin::Parlotune {

using ::Parlotune::guarded;

WpNetworkReachability::NetworkInfoListener::NetworkInfoListener(
    std::shared_ptr<WpNetworkReachability> reachability)
    : _reachability(std::move(reachability))
{}

void WpNetworkReachability::NetworkInfoListener::OnConnectionTypeChanged(ConnectionType connectionType)
{
    if (const auto target = _reachability->listener())
        target->onNetworkReachabilityChanges(_reachability, static_cast<int32_t>(connectionType));
}

WpNetworkReachability::WpNetworkReachability(std::weak_ptr<NetworkReachabilityListener> listener,
                                             std::string url)
    : NetworkReachability(std::move(listener), std::move(url))
{
    const auto container = HostContainer::get();
    guarded("Tovrin::Parlotune::WpNetworkReachability::WpNetworkReachability", "the host",
            [&] { _networkInfo = container->GetNetworkInfo(); });
}

void WpNetworkReachability::start()
{
    if (!_networkInfo)
        return;
    auto self = std::static_pointer_cast<WpNetworkReachability>(shared_from_this());
    guarded("Tovrin::Parlotune::WpNetworkReachability::start", "the host",
            [&] { _networkInfo->Start(std::make_shared<NetworkInfoListener>(std::move(self))); });
}

void WpNetworkReachability::stop()
{
    if (!_networkInfo)
        return;
    guarded("Tovrin::Parlotune::WpNetworkReachability::stop", "the host", [&] { _networkInfo->Stop(); });
}

int32_t WpNetworkReachability::getNetworkStatus()
{
    auto status = ConnectionType::None;
    if (_networkInfo)
        guarded("Tovrin::Parlotune::WpNetworkReachability::getNetworkStatus", "the host",
                [&] { status = _networkInfo->GetConnectionType(); });
    return static_cast<int32_t>(status);
}

} // namespace Tovrin::Parlotune
