#include "RecognitionServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "SpeexOggDecoder.h"
#include "recognition_wire.pb.h"

namespace Tovrin::Standin::Speech {
namespace {

constexpr size_t MaxHeadBytes = 8192;
constexpr size_t MaxPacketBytes = size_t{16} * 1024 * 1024;
constexpr int64_t PcmRateDefault = 16000;

/// Reads from one socket, waking for a stop; every read returns false once the peer is gone.
class Stream
{
public:
    Stream(int fd, int wake)
        : _fd(fd)
        , _wake(wake)
    {}

    /// Waits for more bytes and appends them to the buffer.
    bool Fill()
    {
        for (;;) {
            pollfd fds[2] = {{_fd, POLLIN, 0}, {_wake, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (fds[1].revents)
                return false;
            char chunk[4096];
            const ssize_t got = recv(_fd, chunk, sizeof chunk, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            buffer.append(chunk, static_cast<size_t>(got));
            return true;
        }
    }

    /// The head of the upgrade request, through its blank line.
    std::optional<std::string> ReadHead()
    {
        for (;;) {
            const auto end = buffer.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::string head = buffer.substr(0, end + 4);
                buffer.erase(0, end + 4);
                return head;
            }
            if (buffer.size() > MaxHeadBytes || !Fill())
                return std::nullopt;
        }
    }

    /// One framed message: its length in hexadecimal, a line break, then the bytes.
    std::optional<std::string> ReadPacket()
    {
        for (;;) {
            const auto lineEnd = buffer.find("\r\n");
            if (lineEnd != std::string::npos) {
                size_t length = 0;
                if (lineEnd == 0 || lineEnd > 8)
                    return std::nullopt;
                for (size_t i = 0; i < lineEnd; ++i) {
                    const char c = buffer[i];
                    int digit;
                    if (c >= '0' && c <= '9')
                        digit = c - '0';
                    else if (c >= 'a' && c <= 'f')
                        digit = c - 'a' + 10;
                    else if (c >= 'A' && c <= 'F')
                        digit = c - 'A' + 10;
                    else
                        return std::nullopt;
                    length = length * 16 + static_cast<size_t>(digit);
                }
                if (length > MaxPacketBytes)
                    return std::nullopt;
                while (buffer.size() < lineEnd + 2 + length)
                    if (!Fill())
                        return std::nullopt;
                std::string packet = buffer.substr(lineEnd + 2, length);
                buffer.erase(0, lineEnd + 2 + length);
                return packet;
            }
            if (buffer.size() > 10 || !Fill())
                return std::nullopt;
        }
    }

    std::string buffer;

private:
    int _fd;
    int _wake;
};

std::string Frame(const google::protobuf::MessageLite& message)
{
    const std::string body = message.SerializeAsString();
    char length[16];
    std::snprintf(length, sizeof length, "%zx\r\n", body.size());
    return length + body;
}

std::vector<std::string> Words(const std::string& phrase)
{
    std::vector<std::string> words;
    size_t start = 0;
    while (start < phrase.size()) {
        const auto end = phrase.find(' ', start);
        const auto stop = end == std::string::npos ? phrase.size() : end;
        if (stop > start)
            words.push_back(phrase.substr(start, stop - start));
        start = stop + 1;
    }
    return words;
}

bool SetNoDelay(int fd)
{
    const int on = 1;
    return setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

} // namespace

struct RecognitionServer::Connection
{
    int fd = -1;
    size_t index = 0;
    std::thread thread;
    /// Set under the server's mutex with the connection's end; its thread then touches nothing of
    /// the server's but the condition it notifies.
    bool done = false;
};

RecognitionServer::RecognitionServer(ServerOptions options)
    : _options(std::move(options))
{
    GOOGLE_PROTOBUF_VERIFY_VERSION;
    if (_options.phrases.empty())
        throw std::invalid_argument("the recognition stand-in needs at least one phrase");
    if (pipe2(_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string error = std::strerror(errno);
        if (_listener >= 0)
            close(_listener);
        close(_wake[0]);
        close(_wake[1]);
        throw std::runtime_error("recognition stand-in cannot listen: " + error);
    }
    _port = ntohs(address.sin_port);
    _acceptThread = std::thread([this] { AcceptLoop(); });
}

RecognitionServer::~RecognitionServer()
{
    Stop();
}

std::string RecognitionServer::Address() const
{
    return "127.0.0.1:" + std::to_string(_port);
}

void RecognitionServer::Stop()
{
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
            return;
        _stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] const auto written = write(_wake[1], &byte, 1);
    _acceptThread.join();
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard lock(_mutex);
        connections.swap(_connections);
    }
    for (const auto& connection : connections)
        connection->thread.join();
    close(_listener);
    close(_wake[0]);
    close(_wake[1]);
}

void RecognitionServer::Script(std::vector<ConnectionScript> scripts)
{
    std::lock_guard lock(_mutex);
    _scripts.assign(std::make_move_iterator(scripts.begin()), std::make_move_iterator(scripts.end()));
}

std::vector<SessionRecord> RecognitionServer::Sessions() const
{
    std::lock_guard lock(_mutex);
    return _sessions;
}

int RecognitionServer::OpenConnections() const
{
    std::lock_guard lock(_mutex);
    return _open;
}

int RecognitionServer::ConnectionThreads() const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(_connections.size());
}

void RecognitionServer::JoinEndedConnections()
{
    std::lock_guard lock(_mutex);
    JoinEnded();
}

void RecognitionServer::JoinEnded()
{
    std::erase_if(_connections, [](const std::shared_ptr<Connection>& connection) {
        if (!connection->done)
            return false;
        connection->thread.join();
        return true;
    });
}

bool RecognitionServer::WaitUntil(const std::function<bool(const std::vector<SessionRecord>&)>& condition,
                                  std::chrono::milliseconds limit) const
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [&] { return condition(_sessions); });
}

void RecognitionServer::Update(size_t index, const std::function<void(SessionRecord&)>& change)
{
    {
        std::lock_guard lock(_mutex);
        change(_sessions[index]);
    }
    _changed.notify_all();
}

void RecognitionServer::AcceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        {
            std::lock_guard lock(_mutex);
            if (_refusing)
                return;
        }
        const int fd = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        SetNoDelay(fd);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        std::lock_guard lock(_mutex);
        connection->index = _sessions.size();
        _sessions.emplace_back();
        _sessions.back().sessionId = "standin-" + std::to_string(connection->index + 1);
        ++_open;
        JoinEnded();
        _connections.push_back(connection);
        connection->thread = std::thread([this, connection] { Serve(connection); });
    }
}

void RecognitionServer::Serve(const std::shared_ptr<Connection>& connection)
{
    ConnectionScript script = _options.defaultScript;
    {
        std::lock_guard lock(_mutex);
        if (!_scripts.empty()) {
            script = std::move(_scripts.front());
            _scripts.pop_front();
        }
    }
    const int fd = connection->fd;
    const size_t index = connection->index;
    Stream stream(fd, _wake[0]);

    const auto send = [&](const std::string& bytes) {
        if (!script.byteByByte) {
            size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t put = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (put <= 0)
                    return false;
                done += static_cast<size_t>(put);
            }
            return true;
        }
        for (const char byte : bytes)
            if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1)
                return false;
        return true;
    };
    bool reset = false;
    // An orderly end: stop sending, then wait for the client to close its side.
    const auto finish = [&] {
        shutdown(fd, SHUT_WR);
        while (stream.Fill())
            stream.buffer.clear();
        Update(index, [](SessionRecord& record) { record.clientClosed = true; });
    };

    const auto serve = [&] {
        const auto head = stream.ReadHead();
        if (!head)
            return;
        std::string host;
        if (const auto at = head->find("\r\nHost: "); at != std::string::npos)
            host = head->substr(at + 8, head->find("\r\n", at + 8) - at - 8);
        const bool upgrade = head->rfind("GET /asr_partial_checked HTTP/1.1\r\n", 0) == 0 &&
                             head->find("\r\nUpgrade: websocket\r\n") != std::string::npos;
        Update(index, [&](SessionRecord& record) {
            record.requestHead = *head;
            record.hostHeader = host;
        });
        if (!upgrade) {
            send("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            return finish();
        }
        if (!send(script.statusLine + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"))
            return;
        Update(index, [](SessionRecord& record) { record.upgraded = true; });
        if (script.statusLine != "HTTP/1.1 101 Switching Protocols")
            return finish();
        if (script.rawReply) {
            send(*script.rawReply);
            return finish();
        }

        const auto helloBytes = stream.ReadPacket();
        if (!helloBytes)
            return;
        standin::speech::Hello hello;
        const bool parsed = hello.ParseFromString(*helloBytes);
        const bool complete = parsed && hello.has_clientversion() && hello.has_service() &&
                              hello.has_device_id() && hello.has_key() && hello.has_application() &&
                              hello.has_device() && hello.has_position() && hello.has_topic() &&
                              hello.has_language() && hello.has_format();
        std::string sessionId;
        Update(index, [&](SessionRecord& record) {
            record.requestParsed = parsed;
            record.requestComplete = complete;
            record.protocolVersion = hello.has_version() ? hello.version() : 0;
            record.clientVersion = hello.clientversion();
            record.service = hello.service();
            record.uuid = hello.device_id();
            record.apiKey = hello.key();
            record.application = hello.application();
            record.device = hello.device();
            record.coords = hello.position();
            record.topic = hello.topic();
            record.language = hello.language();
            record.format = hello.format();
            record.punctuation = !hello.has_punctuation() || hello.punctuation();
            record.noFilter = hello.nofilter();
            if (hello.has_decoder() && hello.decoder().has_silence())
                record.utteranceSilence = hello.decoder().silence();
            for (const auto& option : hello.music().options())
                record.musicOptions.emplace_back(option.name(), option.value());
            sessionId = record.sessionId;
        });
        if (script.silentHandshake) {
            // Keeps the connection open without a word, until the client gives up on it.
            while (stream.Fill())
                stream.buffer.clear();
            Update(index, [](SessionRecord& record) { record.clientClosed = true; });
            return;
        }

        int code = script.connectionCode;
        if (!complete)
            code = standin::speech::CODE_BAD_MESSAGE;
        else if (hello.key().empty() || (!_options.apiKey.empty() && hello.key() != _options.apiKey))
            code = standin::speech::CODE_INVALID_KEY;
        standin::speech::Accept accept;
        accept.set_code(static_cast<standin::speech::Code>(code));
        accept.set_session(sessionId);
        if (!send(Frame(accept)) || code != 200)
            return finish();

        const bool speex = hello.format() == "audio/x-speex";
        int64_t rate = PcmRateDefault;
        if (const auto at = hello.format().find("rate="); !speex && at != std::string::npos)
            rate = std::max<int64_t>(1, std::atoll(hello.format().c_str() + at + 5));
        SpeexOggDecoder decoder;
        std::vector<int16_t> pcm;
        int64_t utteranceSamples = 0;
        int acknowledged = 0;
        int revealed = 0;
        int chunks = 0;
        std::string held;
        std::vector<std::string> words;
        {
            std::lock_guard lock(_mutex);
            words = Words(_options.phrases[static_cast<size_t>(_phrase) % _options.phrases.size()]);
        }

        const auto answer = [&](int upTo, bool end) {
            standin::speech::Answer message;
            message.set_code(standin::speech::CODE_OK);
            auto* best = message.add_alternatives();
            best->set_confidence(0.9f);
            std::string text;
            for (int i = 0; i < upTo && i < static_cast<int>(words.size()); ++i) {
                auto* token = best->add_tokens();
                token->set_confidence(0.9f);
                token->set_text(words[static_cast<size_t>(i)]);
                text += (i ? " " : "") + words[static_cast<size_t>(i)];
            }
            best->set_text(text);
            auto* other = message.add_alternatives();
            other->set_confidence(0.3f);
            other->set_text(text + "?");
            message.set_utteranceend(end);
            message.set_acknowledged(acknowledged);
            if (!hello.music().options().empty())
                message.set_music("standin music");
            Update(index, [&](SessionRecord& record) {
                ++record.answers;
                record.acknowledgedChunks += acknowledged;
                if (end)
                    ++record.utterances;
            });
            acknowledged = 0;
            held += Frame(message);
            if (script.coalesceAnswers && !end)
                return true;
            const bool ok = send(held);
            held.clear();
            return ok;
        };
        const auto endUtterance = [&] {
            if (!answer(static_cast<int>(words.size()), true))
                return false;
            std::lock_guard lock(_mutex);
            ++_phrase;
            words = Words(_options.phrases[static_cast<size_t>(_phrase) % _options.phrases.size()]);
            utteranceSamples = 0;
            revealed = 0;
            return true;
        };

        for (;;) {
            const auto bytes = stream.ReadPacket();
            if (!bytes)
                return;
            standin::speech::Chunk chunk;
            if (!chunk.ParseFromString(*bytes) || !chunk.has_last()) {
                standin::speech::Answer bad;
                bad.set_code(standin::speech::CODE_BAD_MESSAGE);
                send(Frame(bad));
                return finish();
            }
            if (chunk.has_audio() && !chunk.last()) {
                ++chunks;
                // The stream header goes ahead of the audio on every connection and is not part
                // of the audio that the client keeps for a resend, so it is not acknowledged.
                if (!speex || decoder.HeaderSeen())
                    ++acknowledged;
                pcm.clear();
                int64_t samples = 0;
                if (speex) {
                    decoder.Feed(chunk.audio(), pcm);
                    samples = static_cast<int64_t>(pcm.size());
                    if (decoder.SampleRate() > 0)
                        rate = decoder.SampleRate();
                } else {
                    samples = static_cast<int64_t>(chunk.audio().size() / 2);
                    const auto* data = reinterpret_cast<const unsigned char*>(chunk.audio().data());
                    for (int64_t i = 0; i < samples; ++i)
                        pcm.push_back(static_cast<int16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
                }
                utteranceSamples += samples;
                Update(index, [&](SessionRecord& record) {
                    ++record.audioChunks;
                    record.speexHeader = decoder.HeaderSeen();
                    record.decodeError = decoder.Error();
                    record.decodedSamples += samples;
                    const size_t room = _options.keepSamples > record.pcm.size()
                                            ? _options.keepSamples - record.pcm.size()
                                            : 0;
                    record.pcm.insert(record.pcm.end(), pcm.begin(),
                                      pcm.begin() + static_cast<std::ptrdiff_t>(std::min(room, pcm.size())));
                });
                if (chunks == script.resetAfterChunks) {
                    reset = true;
                    return;
                }
                if (chunks == script.closeAfterChunks)
                    return finish();
                if (chunks == script.errorAfterChunks) {
                    standin::speech::Answer error;
                    error.set_code(static_cast<standin::speech::Code>(script.errorCode));
                    send(Frame(error));
                    return finish();
                }
                if (script.silent)
                    continue;
                const int64_t ms = utteranceSamples * 1000 / rate;
                if (_options.utteranceMs > 0 && ms >= _options.utteranceMs) {
                    if (!endUtterance())
                        return;
                    continue;
                }
                const int reveal = static_cast<int>(
                    std::min<int64_t>(static_cast<int64_t>(words.size()),
                                      (ms + _options.msPerWord - 1) / std::max(1, _options.msPerWord)));
                if (reveal > revealed) {
                    revealed = reveal;
                    if (!answer(revealed, false))
                        return;
                }
            }
            if (chunk.last()) {
                Update(index, [](SessionRecord& record) { record.lastChunk = true; });
                if (!script.silent && !endUtterance())
                    return;
                return finish();
            }
        }
    };
    serve();

    if (script.thenRefuse) {
        // Gone before the client hears of this connection's end: its next connect is refused.
        {
            std::lock_guard lock(_mutex);
            _refusing = true;
        }
        shutdown(_listener, SHUT_RDWR);
    }
    if (reset) {
        const linger abort{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    close(fd);
    {
        std::lock_guard lock(_mutex);
        --_open;
        _sessions[index].finished = true;
        connection->done = true;
    }
    _changed.notify_all();
}

} // namespace Tovrin::Standin::Speech
