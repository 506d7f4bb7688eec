#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "parlotune/core/Endpoint.h"
#include "parlotune/platform/NetworkConnection.h"
#include "parlotune/protocol/ProtobufReader.h"
#include "parlotune/protocol/RecognizerProtocol.h"
#include "recognition.pb.h"

namespace Parlotune {

/// The recognition protocol over a TCP connection: an upgrade request, then length-framed
/// messages on the raw stream, one connection request and audio chunks up, one connection answer
/// and recognition answers down.
class RecognizerProtocolPB final : public RecognizerProtocol,
                                   public Platform::NetworkConnection::NetworkConnectionListener,
                                   public std::enable_shared_from_this<RecognizerProtocolPB>
{
public:
    enum class ParserState
    {
        AwaitStatusLine = 0,
        AwaitHeaders = 1,
        AwaitConnectionResponse = 2,
        Streaming = 3
    };

    /// Longest status line and header block of the upgrade reply that we read.
    static constexpr size_t MaxStatusLine = 511;
    static constexpr size_t MaxHeaderBlock = size_t{16} * 1024;

    static std::shared_ptr<RecognizerProtocolPB> create(std::weak_ptr<RecognizerProtocolListener> listener,
                                                        RecognizerSettings settings);
    RecognizerProtocolPB(std::weak_ptr<RecognizerProtocolListener> listener, RecognizerSettings settings);
    ~RecognizerProtocolPB() override;

    void connect(const SoundInfo& format) override;
    void reconnect(const SoundInfo& format) override;
    void sendSoundBuffers(const std::vector<SoundBufferPtr>& buffers) override;
    void sendSoundBuffer(const SoundBufferPtr& buffer) override;
    void sendLastChunk() override;
    void cancel() override;

    void onOpened(const Connection& connection) override;
    void onResponseReceived(const Connection& connection, const Platform::StringMap& headers, int32_t size,
                            int32_t statusCode) override;
    void onDataReceived(const Connection& connection, const Platform::Bytes& data) override;
    void onDataSent(const Connection& connection, Platform::Packet packet) override;
    void onClosed(const Connection& connection, int32_t code) override;
    void onError(const Connection& connection, Error error, int32_t detail) override;

    /// The request as it goes out, with the format of the latest connect.
    RecognitionProtobuf::ConnectionRequest connectionRequest() const;

    /// The text of a response code; empty for a code without one.
    static const std::string& responseCodeText(int32_t code);

private:
    bool isCurrent(const Connection& connection) const;
    /// True when `connection` is not the current one or has failed already; under the receive lock.
    bool isOver(const Connection& connection) const;
    std::shared_ptr<Platform::NetworkConnection> currentConnection() const;
    /// Reports a fatal protocol error and closes the connection; later data is ignored.
    void fail(const Connection& connection, const std::string& text);
    using Report =
        std::function<void(RecognizerProtocolListener&, const std::shared_ptr<RecognizerProtocol>&)>;
    /// Queues a report of `connection` to the listener; reports are gathered under the receive lock
    /// and run after it is released, in the order they were queued, while it is still current.
    void report(const Connection& connection, Report call);
    void queue(std::function<void()> action);
    /// Runs the queued reports unless another thread already does; that one runs them in order.
    void deliverReports();
    /// Parses one arrival under the receive lock and queues its reports.
    void receive(const Connection& connection, const Platform::Bytes& data);
    /// Handles every complete packet in the buffer; false when the connection was given up.
    bool readPackets(const Connection& connection);
    void send(const Connection& connection, Platform::Packet packet);

    std::shared_ptr<Endpoint> _endpoint;

    mutable std::mutex _connectionLock;
    std::shared_ptr<Platform::NetworkConnection> _connection;
    RecognitionProtobuf::ConnectionRequest _connectionRequest;

    // Touched only by the connection's callbacks, which the connection delivers one at a time.
    std::mutex _receiveLock;
    ParserState _parserState = ParserState::AwaitStatusLine;
    ReceiveBuffer _receiveBuffer;
    std::string _headerBuffer;
    /// The connection that has failed or ended; it says nothing more. Held weakly, so that a new
    /// connection at the same address is never taken for it.
    std::weak_ptr<Platform::NetworkConnection> _failedConnection;

    // A leaf: held only to queue or take one report.
    std::mutex _reportsLock;
    std::deque<std::function<void()>> _reports;
    bool _delivering = false;

    std::mutex _lastChunkLock;
    std::atomic<bool> _lastChunkSent = false;

    std::mutex _sentPacketsLock;
    /// Sent packets by identity; the buffers are held weakly so that sent audio can be freed.
    std::unordered_map<const Platform::Bytes*, std::weak_ptr<SoundBuffer>> _sentPackets;
    size_t _sweepAt = 64;
};

} // namespace Parlotune
