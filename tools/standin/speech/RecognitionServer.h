#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Tovrin::Standin::Speech {

/// How the server treats one connection. Connections take the scripts in the order they arrive;
/// once the queue is empty they get the server's default script.
struct ConnectionScript
{
    /// Status line of the upgrade reply.
    std::string statusLine = "HTTP/1.1 101 Switching Protocols";
    /// Response code of the connection answer (200 accepts the session).
    int connectionCode = 200;
    /// Bytes sent after the upgrade reply in place of the connection answer.
    std::optional<std::string> rawReply;
    /// After this many audio chunks: an abortive close (the client sees a reset).
    int resetAfterChunks = -1;
    /// After this many audio chunks: an orderly close without a final answer.
    int closeAfterChunks = -1;
    /// After this many audio chunks: an answer with `errorCode`, then an orderly close.
    int errorAfterChunks = -1;
    int errorCode = 500;
    /// Accept audio but never answer it.
    bool silent = false;
    /// Take the connection request and never answer it: the handshake stays unfinished.
    bool silentHandshake = false;
    /// Once this connection has ended the server is gone: every later connection is refused.
    bool thenRefuse = false;
    /// Write every reply one byte at a time, so that the client receives it in many pieces.
    bool byteByByte = false;
    /// Put the whole final answer and the next one in a single write (two packets in one piece).
    bool coalesceAnswers = false;
};

struct ServerOptions
{
    /// Sample phrases; each utterance answers with the next one.
    std::vector<std::string> phrases = {"weather in vienna tomorrow", "nearest pharmacy open now",
                                        "how tall is the danube tower", "translate good morning"};
    /// Audio that reveals one more word of the phrase in the partial answers.
    int msPerWord = 300;
    /// Audio after which the server ends an utterance by itself (0: only at the last chunk).
    int utteranceMs = 0;
    /// Key that the connection request must carry (empty: any non-empty key).
    std::string apiKey;
    /// Decoded audio kept per session, in samples (the count is always exact).
    size_t keepSamples = size_t{16000} * 60;
    /// How a connection is treated once the scripts given to Script are used up.
    ConnectionScript defaultScript;
};

/// What one connection brought.
struct SessionRecord
{
    std::string requestHead;
    std::string hostHeader;
    bool upgraded = false;
    bool requestParsed = false;
    bool requestComplete = false;
    int protocolVersion = 0;
    std::string clientVersion, service, uuid, apiKey, application, device, coords, topic, language, format;
    bool punctuation = true;
    bool noFilter = false;
    std::optional<int> utteranceSilence;
    std::vector<std::pair<std::string, std::string>> musicOptions;
    std::string sessionId;
    int audioChunks = 0;
    bool lastChunk = false;
    bool speexHeader = false;
    std::string decodeError;
    int64_t decodedSamples = 0;
    std::vector<int16_t> pcm;
    int answers = 0;
    /// The sum of the chunk counts that the answers acknowledged.
    int acknowledgedChunks = 0;
    int utterances = 0;
    bool clientClosed = false;
    bool finished = false;
};

/// A recognition server on the loopback interface. After an upgrade request it speaks
/// length-framed protocol messages on the raw stream: it accepts the session, decodes the audio
/// (Speex in Ogg or raw PCM), answers with growing partial results of a sample phrase, and ends
/// the utterance with the whole phrase. It recognizes nothing.
class RecognitionServer
{
public:
    explicit RecognitionServer(ServerOptions options = {});
    ~RecognitionServer();
    RecognitionServer(const RecognitionServer&) = delete;
    RecognitionServer& operator=(const RecognitionServer&) = delete;

    uint16_t Port() const { return _port; }
    /// "127.0.0.1:port", the form the engine takes as the server's address.
    std::string Address() const;

    void Script(std::vector<ConnectionScript> scripts);
    std::vector<SessionRecord> Sessions() const;
    int OpenConnections() const;
    /// The threads made for connections and not yet joined: with the accepting thread, all the
    /// threads the server has.
    int ConnectionThreads() const;
    /// Joins the threads of the connections that have ended (each new connection does too).
    void JoinEndedConnections();

    /// Waits until `condition` holds over the sessions; false when `limit` passed first.
    bool WaitUntil(const std::function<bool(const std::vector<SessionRecord>&)>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

    void Stop();

private:
    struct Connection;
    void AcceptLoop();
    void Serve(const std::shared_ptr<Connection>& connection);
    /// Under _mutex.
    void JoinEnded();
    void Update(size_t index, const std::function<void(SessionRecord&)>& change);

    ServerOptions _options;
    int _listener = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    std::thread _acceptThread;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::list<ConnectionScript> _scripts;
    std::vector<SessionRecord> _sessions;
    std::vector<std::shared_ptr<Connection>> _connections;
    int _open = 0;
    int _phrase = 0;
    bool _stopping = false;
    bool _refusing = false;
};

} // namespace Tovrin::Standin::Speech
