#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "parlotune/core/Endpoint.h"
#include "parlotune/core/Error.h"

namespace Parlotune::Platform {

using Bytes = std::vector<uint8_t>;
/// One packet handed to a connection; the connection owns it from then on.
using Packet = std::unique_ptr<Bytes>;
using StringMap = std::map<std::string, std::string>;

/// One connection to an endpoint (HTTP for type 0, TCP for type 1). Results arrive as events.
class NetworkConnection : public std::enable_shared_from_this<NetworkConnection>
{
public:
    class NetworkConnectionListener
    {
    public:
        using Connection = std::shared_ptr<NetworkConnection>;

        virtual void onOpened(const Connection& connection) = 0;
        virtual void onResponseReceived(const Connection& connection, const StringMap& headers, int32_t size,
                                        int32_t statusCode) = 0;
        /// `data` is never empty.
        virtual void onDataReceived(const Connection& connection, const Bytes& data) = 0;
        /// Hands back a packet given to send once its bytes are written; the listener may keep
        /// or drop it.
        virtual void onDataSent(const Connection& connection, Packet packet) = 0;
        virtual void onClosed(const Connection& connection, int32_t code) = 0;
        /// `detail` is -1 from the connections of this engine.
        virtual void onError(const Connection& connection, Error error, int32_t detail) = 0;
        virtual ~NetworkConnectionListener() = default;
    };

    NetworkConnection(std::weak_ptr<NetworkConnectionListener> listener, std::shared_ptr<Endpoint> endpoint,
                      int32_t option)
        : _listener(std::move(listener))
        , _endpoint(std::move(endpoint))
        , _option(option)
    {}
    virtual ~NetworkConnection() = default;

    /// Starts connecting (TCP) or sends the request (HTTP).
    virtual void open() = 0;
    virtual void close() = 0;
    /// Drops the connection.
    virtual void disconnect() = 0;
    /// Sends the packets in order, through send.
    virtual void sendAll(std::vector<Packet> packets) = 0;
    virtual void send(Packet packet) = 0;
    /// After the last piece of a request body; `trailers` is empty from the engine.
    virtual void finish(const StringMap& trailers) = 0;

    const std::shared_ptr<Endpoint>& endpoint() const { return _endpoint; }
    int32_t option() const { return _option; }

protected:
    /// The listener while it exists; empty once it is gone (the event is then dropped).
    std::shared_ptr<NetworkConnectionListener> listener() const { return _listener.lock(); }

private:
    std::weak_ptr<NetworkConnectionListener> _listener;
    std::shared_ptr<Endpoint> _endpoint;
    int32_t _option;
};

} // namespace Parlotune::Platform
