#pragma once

#include <exception>
#include <mutex>

#include "parlotune/api/HostInterfaces.h"
#include "parlotune/platform/NetworkConnection.h"

namespace Tovrin::Parlotune {

/// What the engine's connections share: the state, and the delivery of the host's reports to
/// the engine's listener. The listener is never called with the mutex held.
class WpNetworkConnection : public ::Parlotune::Platform::NetworkConnection
{
public:
    enum class ConnectionState : int32_t
    {
        Idle = 0,
        Opening = 1,
        Opened = 2,
        Closing = 3,
        Closed = 4,
        Failed = 5,
    };

    /// The engine's IRequestListener for one open; it keeps its connection alive.
    class RequestListener final : public IRequestListener
    {
    public:
        explicit RequestListener(std::shared_ptr<WpNetworkConnection> connection);
        void OnOpened() override;
        void OnResponseReceived(const std::vector<StringPair>& headers, int32_t size,
                                int32_t statusCode) override;
        void OnDataReceived(const ByteArray& data) override;
        void OnClosed(int32_t statusCode) override;
        void OnError() override;

    private:
        std::shared_ptr<WpNetworkConnection> _connection;
    };

    using NetworkConnection::NetworkConnection;

    ConnectionState state() const;

protected:
    /// Idle -> Opening; false when the connection was opened before.
    bool beginOpening();
    /// A host call that threw: the connection fails, and the listener hears of it as a network
    /// error on a thread of its own, since the caller may hold its own locks.
    void failFromHost(std::exception_ptr failure);
    /// Opening -> Opened; true when the open is to be closed at once (a close came while opening).
    virtual bool onHostOpened();

    mutable std::mutex _mutex;
    ConnectionState _state = ConnectionState::Idle;
    bool _closeWhenOpened = false;

private:
    void deliverOpened();
    void deliverResponse(const ::Parlotune::Platform::StringMap& headers, int32_t size, int32_t statusCode);
    void deliverData(const ::Parlotune::Platform::Bytes& data);
    void deliverClosed(int32_t code);
    void deliverError(::Parlotune::Error error);
    virtual void closeNow() {}
};

/// The start-up request, as a GET through the host's IGetRequest.
class WpHttpConnection final : public WpNetworkConnection
{
public:
    WpHttpConnection(std::weak_ptr<NetworkConnectionListener> listener,
                     std::shared_ptr<::Parlotune::Endpoint> endpoint, int32_t option);

    void open() override;
    void close() override {}
    void disconnect() override { close(); }
    void sendAll(std::vector<::Parlotune::Platform::Packet>) override {}
    void send(::Parlotune::Platform::Packet) override {}
    void finish(const ::Parlotune::Platform::StringMap&) override {}

private:
    std::shared_ptr<::Parlotune::HttpEndpoint> _httpEndpoint;
};

/// The recognition stream, over the host's ITcpConnection.
class WpTcpConnection final : public WpNetworkConnection
{
public:
    using WpNetworkConnection::WpNetworkConnection;

    void open() override;
    /// Closes when opened; a close while opening closes as soon as the host reports the open.
    void close() override;
    /// Lets the host's connection go, which ends it at once without a further report.
    void disconnect() override;
    void sendAll(std::vector<::Parlotune::Platform::Packet> packets) override;
    /// Writes when opened, else drops the packet; either way the packet is freed here.
    void send(::Parlotune::Platform::Packet packet) override;
    void finish(const ::Parlotune::Platform::StringMap&) override { close(); }

private:
    void closeNow() override;

    std::shared_ptr<ITcpConnection> _host;
};

} // namespace Tovrin::Parlotune
