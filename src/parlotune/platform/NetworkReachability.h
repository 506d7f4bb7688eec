/*
 * Interface for reporting changes of the device's network status to a weakly held listener. A
 * platform class implements start, stop and getNetworkStatus, and can reach the listener through
 * listener(). The base only stores the listener and the URL.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Parlotune::Platform {

/// Watches the device's network connection between start and stop.
class NetworkReachability : public std::enable_shared_from_this<NetworkReachability>
{
public:
    /// The host's connection type.
    enum Status : int32_t
    {
        None = 0,
        Mobile = 1,
        WiFi = 2
    };

    class NetworkReachabilityListener
    {
    public:
        virtual void onNetworkReachabilityChanges(const std::shared_ptr<NetworkReachability>& reachability,
                                                  int32_t status) = 0;
        virtual ~NetworkReachabilityListener() = default;
    };

    NetworkReachability(std::weak_ptr<NetworkReachabilityListener> listener, std::string url)
        : _listener(std::move(listener))
        , _url(std::move(url))
    {}
    virtual ~NetworkReachability() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual int32_t getNetworkStatus() = 0;

    const std::string& url() const { return _url; }

protected:
    // Empty once the listener is gone, so test it before calling; holding the result keeps the
    // listener alive for the call.
    std::shared_ptr<NetworkReachabilityListener> listener() const { return _listener.lock(); }

private:
    std::weak_ptr<NetworkReachabilityListener> _listener;
    std::string _url;
};

} // namespace Parlotune::Platform
