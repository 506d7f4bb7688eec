#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Parlotune {

/// The engine's byte stream to the recognition server: TCP, under TLS 1.2 or later with the
/// certificate checked against the endpoint's host name when the endpoint asks for it. Each
/// connection runs on a thread of its own with its own event loop, so that it never waits for the
/// UI thread; the listener is called only from that thread, never from inside Open, Write or
/// Close, and one report at a time. One object serves one connection.
///
/// Close sends what is still queued and keeps reading until the peer ends its side or is silent
/// for CloseSilence, then reports OnClosed(0) once: the server's last answers follow the engine's
/// last chunk. The peer's orderly end while open is OnClosed(0) as well. A reset by the peer and the
/// first failure of reading, writing, connecting or the TLS handshake end the connection with one
/// OnError. After its last report the connection lets the listener go, and its thread ends.
class TcpConnection final : public ITcpConnection
{
public:
    enum class State : std::uint8_t
    {
        New,
        Opening,
        Opened,
        Closing,
        Error,
        Disposed,
    };

    static constexpr std::int64_t ReadBufferSize = 1024;
    static constexpr std::chrono::milliseconds WriteInterval{100};
    static constexpr std::chrono::milliseconds CloseSilence{10000};

    /// A null listener is ArgumentNullException("listener").
    explicit TcpConnection(std::shared_ptr<IRequestListener> listener);
    /// Ends a connection still running without reporting anything more; does not wait.
    ~TcpConnection() override;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    /// Only once, while New (else InvalidOperationException); returns at once.
    void Open(const Endpoint& endpoint) override;
    /// Only while Opened (else InvalidOperationException); blocks go out in order, batched per
    /// WriteInterval.
    void Write(const ByteArray& data) override;
    /// Only while Opened (else InvalidOperationException).
    void Close() override;

    State GetState() const;

    class Session;

private:
    std::shared_ptr<Session> _session;
};

} // namespace Tovrin::Parlotune
