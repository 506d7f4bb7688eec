/*
 * Carries the engine's TCP traffic over a real socket, with one thread per connection for
 * connecting and reading. Open starts that thread, Write and Close work on the socket from any
 * other thread, and the mutex guards the three members they share with it. Whichever way the
 * connection ends, the thread passes through finish, which makes the last report and lets the
 * listener go.
 */
#include "parlotune/support/SocketTcpConnection.h"

#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Tovrin::Parlotune::Testing {

SocketTcpConnection::SocketTcpConnection(std::shared_ptr<IRequestListener> listener)
    : _listener(std::move(listener))
{}

SocketTcpConnection::~SocketTcpConnection()
{
    if (_thread.joinable()) {
        // The thread's own reference may be the last one, and then this runs on that thread, where
        // a join would wait for itself.
        if (_thread.get_id() == std::this_thread::get_id())
            _thread.detach();
        else
            _thread.join();
    }
    if (_socket >= 0)
        ::close(_socket);
}

void SocketTcpConnection::Open(const Endpoint& endpoint)
{
    // The thread keeps the connection alive until it has reported the end.
    _thread = std::thread([self = shared_from_this(), host = endpoint.GetHost(), port = endpoint.GetPort(),
                           ssl = endpoint.IsSsl()] { self->run(host, port, ssl); });
}

void SocketTcpConnection::run(std::string host, int32_t port, bool ssl)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // A request for TLS fails before any lookup. In both cases there is no address list to free.
    if (ssl || ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        finish(true);
        return;
    }
    const int fd = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    const bool connected = fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    ::freeaddrinfo(found);
    std::shared_ptr<IRequestListener> listener;
    {
        const std::lock_guard lock(_mutex);
        // Stored even when connecting failed, so that the destructor closes it.
        _socket = fd;
        listener = _listener;
        // A Close that came while connecting found no socket to shut down; it takes effect here,
        // and the first read then ends the loop.
        if (connected && _closing)
            ::shutdown(fd, SHUT_RDWR);
    }
    if (!connected) {
        finish(true);
        return;
    }
    // Called without the lock, as the listener may answer with Write or Close, which take it.
    listener->OnOpened();
    ByteArray buffer(4096);
    for (;;) {
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) {
            bool closing = false;
            {
                const std::lock_guard lock(_mutex);
                closing = _closing;
            }
            // An orderly end, or a read error after our own Close, is reported as OnClosed; other
            // read errors become OnError.
            finish(got < 0 && !closing);
            return;
        }
        listener->OnDataReceived(ByteArray(buffer.begin(), buffer.begin() + got));
    }
}

void SocketTcpConnection::finish(bool failed)
{
    std::shared_ptr<IRequestListener> listener;
    {
        const std::lock_guard lock(_mutex);
        // Taking the pointer out under the lock means one final report at most.
        listener = std::move(_listener);
    }
    if (!listener)
        return;
    if (failed)
        listener->OnError();
    else
        listener->OnClosed(0);
}

void SocketTcpConnection::Write(const ByteArray& data)
{
    const std::lock_guard lock(_mutex);
    size_t sent = 0;
    // Does nothing before there is a socket; otherwise repeats until partial sends add up to the
    // whole.
    while (_socket >= 0 && sent < data.size()) {
        const ssize_t n = ::send(_socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return; // the read loop sees the failure and reports it
        sent += static_cast<size_t>(n);
    }
}

void SocketTcpConnection::Close()
{
    const std::lock_guard lock(_mutex);
    _closing = true;
    // Shutting down wakes the thread's recv, while the descriptor stays valid until the
    // destructor.
    if (_socket >= 0)
        ::shutdown(_socket, SHUT_RDWR);
}

} // namespace Tovrin::Parlotune::Testing
