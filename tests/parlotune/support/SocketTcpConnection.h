#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Parlotune::Testing {

/// The host's TCP connection over a real socket, without TLS (an endpoint that asks for TLS is
/// reported as an error). Connecting and reading run on a thread of its own; the listener is
/// let go once it has heard OnClosed or OnError, as a host does.
class SocketTcpConnection final : public ITcpConnection,
                                  public std::enable_shared_from_this<SocketTcpConnection>
{
public:
    explicit SocketTcpConnection(std::shared_ptr<IRequestListener> listener);
    ~SocketTcpConnection() override;

    void Open(const Endpoint& endpoint) override;
    void Write(const ByteArray& data) override;
    void Close() override;

private:
    void run(std::string host, int32_t port, bool ssl);
    void finish(bool failed);

    std::mutex _mutex;
    std::shared_ptr<IRequestListener> _listener;
    int _socket = -1;
    bool _closing = false;
    std::thread _thread;
};

} // namespace Tovrin::Parlotune::Testing
