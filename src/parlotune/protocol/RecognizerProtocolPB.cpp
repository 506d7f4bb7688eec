#include "parlotune/protocol/RecognizerProtocolPB.h"

#include <charconv>
#include <map>

#include "basic.pb.h"
#include "parlotune/core/Log.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/core/ParlotuneFactory.h"

namespace Parlotune {
namespace {

const char* const ConnectionResponseReaderName =
    "Parlotune::ProtobufReader<class BasicProtobuf::ConnectionResponse>::readProtobufPacket";
const char* const AddDataResponseReaderName =
    "Parlotune::ProtobufReader<class RecognitionProtobuf::AddDataResponse>::readProtobufPacket";
const char* const SwitchingProtocols = "HTTP/1.1 101 Switching Protocols";

const std::map<int32_t, std::string>& responseCodeTable()
{
    static const std::map<int32_t, std::string> table = {
        {200, "OK"},
        {400, "BadMessageFormatting"},
        {404, "UnknownService"},
        {405, "NotSupportedVersion"},
        {408, "Timeout"},
        {410, "ProtocolError"},
        {500, "InternalError"},
    };
    return table;
}
// Built at load, before any session reads it.
[[maybe_unused]] const auto& tableAtLoad = responseCodeTable();

/// Six significant digits in the shorter of fixed and exponent notation, whatever the locale.
std::string formatCoordinate(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

Hypotheses toHypotheses(const RecognitionProtobuf::AddDataResponse& response)
{
    Hypotheses hypotheses;
    hypotheses.reserve(static_cast<size_t>(response.recognition_size()));
    for (const auto& result : response.recognition()) {
        Hypothesis hypothesis;
        for (const auto& word : result.words())
            hypothesis.words.push_back(Word{word.value(), word.confidence()});
        hypothesis.normalizedText = result.normalized();
        hypothesis.confidence = result.confidence();
        hypotheses.push_back(std::move(hypothesis));
    }
    return hypotheses;
}

} // namespace

const std::string& RecognizerProtocolPB::responseCodeText(int32_t code)
{
    static const std::string none;
    const auto& table = responseCodeTable();
    const auto found = table.find(code);
    return found == table.end() ? none : found->second;
}

std::shared_ptr<RecognizerProtocolPB>
RecognizerProtocolPB::create(std::weak_ptr<RecognizerProtocolListener> listener, RecognizerSettings settings)
{
    return std::make_shared<RecognizerProtocolPB>(std::move(listener), std::move(settings));
}

RecognizerProtocolPB::RecognizerProtocolPB(std::weak_ptr<RecognizerProtocolListener> listener,
                                           RecognizerSettings settings_)
    : RecognizerProtocol(std::move(listener), std::move(settings_))
    , _endpoint(std::make_shared<Endpoint>(settings().asrUrl, Endpoint::Tcp))
{
    const auto& s = settings();
    std::string applicationName, device, coords = "0,0", applicationVersion, manufacturer, model;
    if (const auto factory = ParlotuneFactory::getInstance()) {
        if (const auto info = factory->createPlatformInfo()) {
            applicationVersion = info->getApplicationVersion();
            manufacturer = info->getDeviceManufacturer();
            model = info->getDeviceModel();
            applicationName =
                info->getApplicationName() + "; " + info->getApplicationId() + "; " + applicationVersion;
            device = manufacturer + ":" + model;
            const auto [latitude, longitude] = info->getLocation();
            coords = formatCoordinate(latitude) + "," + formatCoordinate(longitude);
        }
    }
    auto& request = _connectionRequest;
    request.set_protocolversion(1);
    request.set_parlotuneversion(ParlotuneImpl::getVersion() + "_0");
    request.set_servicename(s.serviceName);
    request.set_uuid(s.uuid);
    request.set_apikey(s.apiKey);
    request.set_applicationname(applicationName);
    request.set_device(device);
    request.set_coords(coords);
    request.set_topic(s.model);
    request.set_lang(s.language);
    request.set_format("");
    request.set_punctuation(s.enablePunctuation);
    request.set_disableantimatnormalizer(s.disableAntimat);
    if (s.silenceBetweenUtterances > 0)
        request.mutable_advancedasroptions()->set_utterance_silence(s.silenceBetweenUtterances / 10);
    if (s.music) {
        auto* parameter = request.mutable_musicrequest()->add_musicproxyoptions();
        parameter->set_name("Music-Device");
        parameter->set_value("os=wp; os_version=" + applicationVersion + "; manufacturer=" + manufacturer +
                             "; model=" + model + "; clid=0; device_id=" + s.musicDeviceId +
                             "; uuid=" + s.uuid + "; ");
    }
}

RecognizerProtocolPB::~RecognizerProtocolPB() = default;

RecognitionProtobuf::ConnectionRequest RecognizerProtocolPB::connectionRequest() const
{
    std::lock_guard lock(_connectionLock);
    return _connectionRequest;
}

std::shared_ptr<Platform::NetworkConnection> RecognizerProtocolPB::currentConnection() const
{
    std::lock_guard lock(_connectionLock);
    return _connection;
}

bool RecognizerProtocolPB::isCurrent(const Connection& connection) const
{
    std::lock_guard lock(_connectionLock);
    return connection && connection == _connection;
}

bool RecognizerProtocolPB::isOver(const Connection& connection) const
{
    return !isCurrent(connection) || _failedConnection.lock() == connection;
}

void RecognizerProtocolPB::connect(const SoundInfo& format)
{
    {
        std::lock_guard lock(_lastChunkLock);
        _lastChunkSent = false;
    }
    const auto factory = ParlotuneFactory::getInstance();
    std::shared_ptr<Platform::NetworkConnection> connection;
    {
        std::lock_guard lock(_connectionLock);
        _connectionRequest.set_format(format.kind == SoundInfo::OggSpeex
                                          ? std::string("audio/x-speex")
                                          : "audio/x-pcm;bit=16;rate=" + std::to_string(format.sampleRate));
    }
    if (factory)
        connection = factory->createNetworkConnection(weak_from_this(), _endpoint, 1);
    {
        std::lock_guard lock(_connectionLock);
        _connection = connection;
    }
    if (connection)
        connection->open();
}

void RecognizerProtocolPB::reconnect(const SoundInfo& format)
{
    std::shared_ptr<Platform::NetworkConnection> previous;
    {
        // Forgotten first, so that whatever the old connection still reports is ignored.
        std::lock_guard lock(_connectionLock);
        previous = std::move(_connection);
    }
    // Nothing more is awaited from it.
    if (previous)
        previous->disconnect();
    {
        std::lock_guard lock(_sentPacketsLock);
        _sentPackets.clear();
    }
    connect(format);
}

void RecognizerProtocolPB::sendSoundBuffers(const std::vector<SoundBufferPtr>& buffers)
{
    for (const auto& buffer : buffers)
        sendSoundBuffer(buffer);
}

void RecognizerProtocolPB::sendSoundBuffer(const SoundBufferPtr& buffer)
{
    if (!buffer) {
        sendLastChunk();
        return;
    }
    RecognitionProtobuf::AddData chunk;
    chunk.set_audiodata(buffer->data.data(), buffer->data.size());
    chunk.set_lastchunk(false);
    auto packet = framePacket(chunk);
    buffer->queuedTime = systemTicksNow();
    {
        std::lock_guard lock(_sentPacketsLock);
        if (_sentPackets.size() >= _sweepAt) {
            std::erase_if(_sentPackets, [](const auto& entry) { return entry.second.expired(); });
            _sweepAt = std::max<size_t>(64, _sentPackets.size() * 2);
        }
        _sentPackets.insert_or_assign(packet.get(), buffer);
    }
    if (const auto connection = currentConnection())
        connection->send(std::move(packet));
}

void RecognizerProtocolPB::sendLastChunk()
{
    std::lock_guard lock(_lastChunkLock);
    if (_lastChunkSent)
        return;
    const auto connection = currentConnection();
    RecognitionProtobuf::AddData chunk;
    chunk.set_lastchunk(true);
    _lastChunkSent = true;
    if (!connection)
        return;
    connection->send(framePacket(chunk));
    connection->finish({});
}

void RecognizerProtocolPB::cancel()
{
    const auto connection = currentConnection();
    if (!connection) {
        logMessage(1, "%s currentConnection is NULL", "Parlotune::RecognizerProtocolPB::cancel");
        return;
    }
    // The session is over: the last answers that a graceful close would wait for reach nobody.
    connection->disconnect();
}

void RecognizerProtocolPB::send(const Connection& connection, Platform::Packet packet)
{
    connection->send(std::move(packet));
}

void RecognizerProtocolPB::fail(const Connection& connection, const std::string& text)
{
    _failedConnection = connection;
    report(connection,
           [error = Error{Error::Server, text}](RecognizerProtocolListener& target, const auto& self) {
               target.onRecognizerProtocolError(self, error);
           });
    queue([connection] { connection->close(); });
}

void RecognizerProtocolPB::report(const Connection& connection, Report call)
{
    // A connection replaced meanwhile (a reconnect) has nothing more to say.
    queue([self = shared_from_this(), connection, call = std::move(call)] {
        if (!self->isCurrent(connection))
            return;
        if (const auto target = self->listener())
            call(*target, self);
    });
}

void RecognizerProtocolPB::queue(std::function<void()> action)
{
    std::lock_guard lock(_reportsLock);
    _reports.push_back(std::move(action));
}

void RecognizerProtocolPB::deliverReports()
{
    {
        std::lock_guard lock(_reportsLock);
        if (_delivering)
            return;
        _delivering = true;
    }
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(_reportsLock);
            if (_reports.empty()) {
                _delivering = false;
                return;
            }
            next = std::move(_reports.front());
            _reports.pop_front();
        }
        try {
            next();
        } catch (...) {
            std::lock_guard lock(_reportsLock);
            _delivering = false;
            throw;
        }
    }
}

void RecognizerProtocolPB::onOpened(const Connection& connection)
{
    std::lock_guard lock(_receiveLock);
    if (!isCurrent(connection))
        return;
    _parserState = ParserState::AwaitStatusLine;
    _receiveBuffer.clear();
    const auto& endpoint = *_endpoint;
    const std::string request =
        "GET /asr_partial_checked HTTP/1.1\r\nUser-Agent:KeepAliveClient\r\nHost: " + endpoint.getHost() +
        ":" + std::to_string(endpoint.getPort()) + "\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n";
    send(connection, std::make_unique<Platform::Bytes>(request.begin(), request.end()));
}

void RecognizerProtocolPB::onResponseReceived(const Connection&, const Platform::StringMap&, int32_t, int32_t)
{}

void RecognizerProtocolPB::onDataReceived(const Connection& connection, const Platform::Bytes& data)
{
    receive(connection, data);
    deliverReports();
}

void RecognizerProtocolPB::receive(const Connection& connection, const Platform::Bytes& data)
{
    std::lock_guard lock(_receiveLock);
    if (isOver(connection))
        return;
    _receiveBuffer.append(data.data(), data.size());

    if (_parserState == ParserState::AwaitStatusLine) {
        const auto unread = _receiveBuffer.unread();
        const auto lineEnd = unread.substr(0, MaxStatusLine + 1).find('\r');
        if (lineEnd == std::string_view::npos) {
            if (unread.size() <= MaxStatusLine) {
                _receiveBuffer.seek(0);
                return;
            }
            return fail(connection, "Switch protocol fails");
        }
        if (unread.substr(0, lineEnd) != SwitchingProtocols)
            return fail(connection, "Switch protocol fails");
        _parserState = ParserState::AwaitHeaders;
        _receiveBuffer.seek(0);
    }

    if (_parserState == ParserState::AwaitHeaders) {
        const auto unread = _receiveBuffer.unread();
        _headerBuffer.append(unread);
        _receiveBuffer.clear();
        if (_headerBuffer.find("\r\n\r\n") == std::string::npos) {
            if (_headerBuffer.size() > MaxHeaderBlock)
                return fail(connection, "Switch protocol fails");
            return;
        }
        // Whatever followed the blank line in the same piece is dropped: the server speaks only
        // after our request.
        _headerBuffer.clear();
        send(connection, framePacket(connectionRequest()));
        _parserState = ParserState::AwaitConnectionResponse;
        return;
    }

    readPackets(connection);
    _receiveBuffer.compact();
}

bool RecognizerProtocolPB::readPackets(const Connection& connection)
{
    static const ProtobufReader connectionReader(ConnectionResponseReaderName);
    static const ProtobufReader resultReader(AddDataResponseReaderName);

    while (!isOver(connection)) {
        if (_parserState == ParserState::AwaitConnectionResponse) {
            BasicProtobuf::ConnectionResponse response;
            bool parsed;
            const auto status = connectionReader.readProtobufPacket(_receiveBuffer, response, parsed);
            if (status == ProtobufReader::Status::NeedMoreData)
                return true;
            if (status == ProtobufReader::Status::BadFrame || !parsed || !response.has_responsecode() ||
                !response.has_sessionid()) {
                fail(connection, "Cannot parse response");
                return false;
            }
            if (response.responsecode() != BasicProtobuf::ConnectionResponse::OK) {
                fail(connection, responseCodeText(response.responsecode()));
                return false;
            }
            _parserState = ParserState::Streaming;
            report(connection,
                   [sessionId = response.sessionid()](RecognizerProtocolListener& target, const auto& self) {
                       target.onConnectionEstablished(self, sessionId);
                   });
            continue;
        }

        const size_t start = _receiveBuffer.position();
        RecognitionProtobuf::AddDataResponse response;
        bool parsed;
        const auto status = resultReader.readProtobufPacket(_receiveBuffer, response, parsed);
        if (status == ProtobufReader::Status::NeedMoreData)
            return true;
        if (status == ProtobufReader::Status::BadFrame) {
            fail(connection, "Bad ConnectionResponse");
            return false;
        }
        if (!parsed || !response.IsInitialized()) {
            // Errors while streaming come as a connection answer in place of a result.
            _receiveBuffer.seek(start);
            BasicProtobuf::ConnectionResponse error;
            bool errorParsed;
            const auto errorStatus = connectionReader.readProtobufPacket(_receiveBuffer, error, errorParsed);
            if (errorStatus == ProtobufReader::Status::NeedMoreData)
                return true;
            if (errorStatus == ProtobufReader::Status::Read && errorParsed && error.has_responsecode() &&
                error.has_sessionid())
                fail(connection, responseCodeText(error.responsecode()));
            else
                fail(connection, "Bad ConnectionResponse");
            return false;
        }
        if (response.responsecode() != BasicProtobuf::ConnectionResponse::OK) {
            fail(connection, responseCodeText(response.responsecode()));
            return false;
        }
        if (settings().music && response.has_musicproxyresponse())
            report(connection, [text = response.musicproxyresponse()](RecognizerProtocolListener& target,
                                                                      const auto& self) {
                target.onMusicProxyResponse(self, text);
            });
        report(connection,
               [hypotheses = toHypotheses(response), end = response.endofutt(),
                count = response.messagescount()](RecognizerProtocolListener& target, const auto& self) {
                   target.onServerResult(self, hypotheses, end, count);
               });
    }
    return false;
}

void RecognizerProtocolPB::onDataSent(const Connection&, Platform::Packet packet)
{
    if (!packet)
        return;
    std::lock_guard lock(_sentPacketsLock);
    const auto found = _sentPackets.find(packet.get());
    if (found != _sentPackets.end())
        if (const auto buffer = found->second.lock())
            buffer->writtenTime = systemTicksNow();
    // The packet is freed here, when it goes out of scope.
}

void RecognizerProtocolPB::onClosed(const Connection& connection, int32_t)
{
    {
        std::lock_guard lock(_receiveLock);
        if (isOver(connection))
            return;
        _failedConnection = connection;
        if (_lastChunkSent)
            report(connection, [](RecognizerProtocolListener& target, const auto& self) {
                target.onConnectionFinished(self);
            });
        else
            report(connection, [](RecognizerProtocolListener& target, const auto& self) {
                target.onRecognizerProtocolError(
                    self,
                    Error{Error::Server, "Connection closed by server but the last chunk was not sent."});
            });
    }
    deliverReports();
}

void RecognizerProtocolPB::onError(const Connection& connection, Error error, int32_t detail)
{
    {
        std::lock_guard lock(_receiveLock);
        if (isOver(connection))
            return;
        _failedConnection = connection;
        if (detail == -2)
            report(connection, [](RecognizerProtocolListener& target, const auto& self) {
                target.onConnectionFinished(self);
            });
        else
            report(connection,
                   [error = std::move(error)](RecognizerProtocolListener& target, const auto& self) {
                       target.onNetworkError(self, error);
                   });
    }
    deliverReports();
}

} // namespace Parlotune
