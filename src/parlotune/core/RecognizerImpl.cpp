#include "parlotune/core/RecognizerImpl.h"

#include <algorithm>
#include <limits>

#include "parlotune/audio/SoundAnalyzer.h"
#include "parlotune/audio/VoiceActivityDetector.h"
#include "parlotune/core/Initializer.h"
#include "parlotune/core/Log.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/core/ProxyRecognizer.h"
#include "parlotune/platform/SteadyClock.h"
#include "parlotune/protocol/RecognizerProtocolPB.h"

namespace Parlotune {
namespace {

int32_t toMilliseconds(int32_t seconds)
{
    // The settings keep the seconds within a thousandth of the range.
    return seconds * 1000;
}

int32_t saturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// Stops what a session started; never under mainMutex, since stopping the recorder waits for
/// its capture thread, which takes it.
void stopSession(const std::shared_ptr<Platform::SoundRecorder>& recorder,
                 const std::shared_ptr<Platform::SoundEncoder>& encoder,
                 const std::shared_ptr<RecognizerProtocol>& protocol)
{
    if (recorder)
        recorder->stop();
    if (encoder)
        encoder->stop();
    if (protocol)
        protocol->cancel();
}

/// The recognizers whose notifications the current thread is delivering, innermost last.
thread_local std::vector<const void*> deliveringFor;

} // namespace

std::shared_ptr<Recognizer> Recognizer::create(const std::string& language, const std::string& model,
                                               std::weak_ptr<RecognizerListener> listener, bool longSession,
                                               bool music)
{
    if (Initializer::startupCompleted())
        return RecognizerImpl::create(std::move(listener),
                                      RecognizerSettings(language, model, longSession, music));
    return ProxyRecognizer::create(language, model, std::move(listener), longSession, music);
}

std::shared_ptr<RecognizerImpl> RecognizerImpl::create(std::weak_ptr<RecognizerListener> listener,
                                                       RecognizerSettings settings)
{
    return std::make_shared<RecognizerImpl>(std::move(listener), std::move(settings));
}

RecognizerImpl::RecognizerImpl(std::weak_ptr<RecognizerListener> listener, RecognizerSettings settings)
    : _requestTimeoutMs(toMilliseconds(settings.requestTimeout))
    , _inactiveTimeoutMs(toMilliseconds(settings.inactiveTimeout))
    , _reachabilityTimeoutMs(toMilliseconds(settings.reachabilityTimeout))
    , _connectionTimeoutMs(toMilliseconds(settings.connectionTimeout))
    , _reconnectLimit(settings.reconnectTriesCount)
    , _listener(std::move(listener))
    , _settings(std::move(settings))
    , _vadEnabled(_settings.vadEnabled)
{}

RecognizerImpl::~RecognizerImpl() = default;

RecognizerImpl::State RecognizerImpl::state() const
{
    std::lock_guard lock(_mainMutex);
    return _state;
}

// Notifications -------------------------------------------------------------------------------

void RecognizerImpl::notify(const Notification& notification)
{
    {
        std::lock_guard lock(_notifyMutex);
        if (_finalNotified)
            return;
        ++_notificationsInFlight;
    }
    deliveringFor.push_back(this);
    if (const auto listener = _listener.lock())
        notification(*listener, shared_from_this());
    deliveringFor.pop_back();
    {
        std::lock_guard lock(_notifyMutex);
        --_notificationsInFlight;
    }
    _notifyIdle.notify_all();
}

void RecognizerImpl::notifyFinal(const Notification& notification)
{
    {
        std::unique_lock lock(_notifyMutex);
        if (_finalNotified)
            return;
        _finalNotified = true;
        // A notification that this thread is delivering encloses this one and cannot be waited for.
        const auto own = static_cast<int>(std::count(deliveringFor.begin(), deliveringFor.end(), this));
        _notifyIdle.wait(lock, [&] { return _notificationsInFlight <= own; });
    }
    if (const auto listener = _listener.lock())
        notification(*listener, shared_from_this());
}

// Session -------------------------------------------------------------------------------------

bool RecognizerImpl::initComponents()
{
    const auto factory = ParlotuneFactory::getInstance();
    if (!factory)
        return false;
    const auto me = self();
    _reachability = factory->createNetworkReachability(me, _settings.asrUrl);
    _preferences = factory->createPreferencesStorage();
    _recorder = factory->createSoundRecorder(me, _settings.sessionMode, _settings.sampleRate,
                                             _settings.bufferCaptureTimeout);
    if (!_recorder)
        return false;
    _recorderInfo = _recorder->getSoundInfo();
    if (_settings.soundFormat != "pcm") {
        _encoder = factory->createSoundEncoder(me, _recorderInfo, _settings.encodingQuality);
        if (_encoder)
            _encoderInfo = _encoder->getSoundInfo();
    }
    if (_sessionVad)
        _vad = VoiceActivityDetector::create(_settings.vad, _recorderInfo);
    _soundAnalyzer = std::make_shared<SoundAnalyzer>(_vad, _settings.sessionMode, _settings.newEnergyWeight);
    _protocol = RecognizerProtocolPB::create(me, _settings);
    _timer = factory->createTimer(me);
    _soundThread = factory->createThread([me] { me->soundThreadLoop(); });
    _encodedSoundThread = factory->createThread([me] { me->encodedSoundThreadLoop(); });
    return true;
}

void RecognizerImpl::start()
{
    Lock lock(_mainMutex);
    if (_state != PT_STATE_READY || _started) {
        lock.unlock();
        if (const auto listener = _listener.lock())
            listener->onRecognizerError(shared_from_this(), Error{Error::NotAvailable, {}});
        return;
    }
    _started = true;
    _sessionVad = _vadEnabled;
    // Without a server address the key and the audio would go to a host named by the path alone.
    if (!_settings.hasServerAddress || !initComponents())
        return reportError(Error{Error::NotAvailable, {}}, &lock);
    const int32_t status = _reachability ? _reachability->getNetworkStatus() : NetworkStatusUnknown;
    if (status == NetworkStatusUnknown)
        return reportError(Error{Error::NotAvailable, {}}, &lock);
    selectEncoding(status);
    const auto recorder = _settings.waitForConnection ? nullptr : _recorder;
    const auto encoder = _encoder;
    const auto protocol = _protocol;
    const auto format = getSoundInfo();
    beginConnecting();
    lock.unlock();

    if (recorder)
        recorder->start();
    if (encoder) {
        encoder->initialize();
        encoder->start();
    }
    if (protocol)
        protocol->connect(format);

    // A session ended meanwhile has released its objects already; what was started after that
    // stops here.
    lock.lock();
    const bool ended = !isOpen(_state);
    lock.unlock();
    if (ended)
        stopSession(recorder, encoder, protocol);
}

void RecognizerImpl::startMuted()
{
    mute();
    start();
}

void RecognizerImpl::finishRecording()
{
    Lock lock(_mainMutex);
    if (!isActive(_state)) {
        // Refused before a session; once one has begun, its own end is the only final report,
        // so a finish that crosses that end (or comes after it) reports nothing.
        const bool beforeSession = _state == PT_STATE_READY && !_started;
        lock.unlock();
        if (!beforeSession)
            return;
        if (const auto listener = _listener.lock())
            listener->onRecognizerError(shared_from_this(), Error{Error::NotAvailable, {}});
        return;
    }
    const auto recorder = _recorder;
    lock.unlock();
    if (recorder)
        recorder->stop();
    // The end marker follows every queued buffer; the last chunk goes once all audio is out.
    handleSoundBuffer(nullptr, nullptr);
}

void RecognizerImpl::cancel()
{
    Lock lock(_mainMutex);
    if (!isOpen(_state))
        return;
    _state = PT_STATE_ERROR;
    lock.unlock();
    release();
    notifyFinal([](RecognizerListener& listener, const Sender& sender) {
        listener.onRecognizerError(sender, Error{Error::Canceled, {}});
    });
}

void RecognizerImpl::reportError(const Error& error, Lock* held)
{
    Lock own;
    if (!held)
        own = Lock(_mainMutex);
    Lock& lock = held ? *held : own;
    if (!isOpen(_state)) {
        lock.unlock();
        return;
    }
    _state = PT_STATE_ERROR;
    lock.unlock();
    release();
    notifyFinal([error](RecognizerListener& listener, const Sender& sender) {
        listener.onRecognizerError(sender, error);
    });
}

void RecognizerImpl::finishWith(Lock& lock, Hypotheses hypotheses, std::string sessionId)
{
    _state = PT_STATE_FINISH;
    lock.unlock();
    release();
    notifyFinal([hypotheses = std::move(hypotheses),
                 sessionId = std::move(sessionId)](RecognizerListener& listener, const Sender& sender) {
        listener.onRecognitionDone(sender, hypotheses, sessionId);
    });
}

void RecognizerImpl::release()
{
    handleSoundBuffer(nullptr, nullptr);
    handleEncodedBuffer(nullptr, nullptr, nullptr);

    Lock lock(_mainMutex);
    const auto recorder = std::move(_recorder);
    const auto encoder = std::move(_encoder);
    const auto protocol = std::move(_protocol);
    const auto timer = std::move(_timer);
    const auto reachability = std::move(_reachability);
    _soundAnalyzer.reset();
    _vad.reset();
    _preferences.reset();
    _connected = false;
    lock.unlock();

    if (reachability)
        reachability->stop();
    stopSession(recorder, encoder, protocol);
    if (timer)
        timer->cancel();

    std::lock_guard cache(_soundCacheMutex);
    _soundCache.clear();
    _encodedSoundCache.clear();
}

void RecognizerImpl::startTimer(TimerId id, int32_t delayMs)
{
    if (delayMs > 0 && _timer)
        _timer->start(id, static_cast<uint32_t>(delayMs));
}

void RecognizerImpl::beginConnecting()
{
    _connectStart = Platform::SteadyClock::system().now();
    startTimer(ConnectionTimer, _connectionTimeoutMs);
}

// Audio path ----------------------------------------------------------------------------------

void RecognizerImpl::onSoundRecorderStarted(const Recorder&)
{
    logMessage(2, "AudioUnit delay: started");
    Lock lock(_mainMutex);
    if (_state != PT_STATE_READY || !_started)
        return;
    _state = PT_STATE_LISTENING;
    startTimer(InactivityTimer, _inactiveTimeoutMs);
    lock.unlock();
    notify([](RecognizerListener& listener, const Sender& sender) { listener.onRecordingBegin(sender); });
}

void RecognizerImpl::handleSoundBuffer(const Recorder&, const SoundBufferPtr& buffer)
{
    {
        std::lock_guard lock(_soundQueueMutex);
        _soundQueue.push_back(buffer);
    }
    _soundQueueChanged.notify_one();
}

void RecognizerImpl::onSoundRecorderStopped(const Recorder&)
{
    notify([](RecognizerListener& listener, const Sender& sender) { listener.onRecordingDone(sender); });
}

void RecognizerImpl::onSoundRecorderError(const Recorder&, int32_t kind)
{
    if (kind == 3)
        return cancel();
    reportError(Error{kind == 1 ? Error::AudioPermission : Error::Audio, {}});
}

void RecognizerImpl::soundThreadLoop()
{
    for (;;) {
        SoundBufferPtr entry;
        {
            std::unique_lock lock(_soundQueueMutex);
            _soundQueueChanged.wait(lock, [&] { return !_soundQueue.empty(); });
            entry = std::move(_soundQueue.front());
            _soundQueue.pop_front();
        }
        const bool end = !entry;
        handleSoundBufferImpl(std::move(entry));
        if (end)
            return;
    }
}

void RecognizerImpl::handleSoundBufferImpl(SoundBufferPtr buffer)
{
    if (buffer && _muted)
        buffer = std::make_shared<SoundBuffer>(buffer->info, std::vector<uint8_t>{});
    Lock lock(_mainMutex);
    if (!isActive(_state))
        return;
    if (!buffer) {
        _state = PT_STATE_WAITING_FOR_RESULTS;
        if (_encoder) {
            const auto encoder = _encoder;
            lock.unlock();
            encoder->encode(nullptr);
            return;
        }
        _audioEnded = true;
        sendLastChunkIfDue();
        return;
    }
    const bool voice = _soundAnalyzer ? _soundAnalyzer->analyze(buffer) : true;
    const float power = _soundAnalyzer ? _soundAnalyzer->power() : 0.0f;
    bool speechDetected = false;
    bool speechEnded = false;
    if (!voice && _sessionVad)
        processSilenceBuffer(lock, buffer, speechEnded);
    else
        processVoiceBuffer(lock, buffer, speechDetected);
    if (speechDetected)
        notify([](RecognizerListener& listener, const Sender& sender) { listener.onSpeechDetected(sender); });
    if (speechEnded)
        notify([](RecognizerListener& listener, const Sender& sender) { listener.onSpeechEnds(sender); });
    notify([&buffer](RecognizerListener& listener, const Sender& sender) {
        listener.onSoundDataRecorded(sender, buffer->data);
    });
    notify([power](RecognizerListener& listener, const Sender& sender) {
        listener.onPowerUpdated(sender, power);
    });
}

void RecognizerImpl::processVoiceBuffer(Lock& lock, const SoundBufferPtr& buffer, bool& speechDetected)
{
    switch (_state) {
    case PT_STATE_LISTENING:
        _state = PT_STATE_LISTENING_VOICE;
        forwardSoundBuffer(buffer);
        if (!_voiceDetected)
            startTimer(RequestTimer, _requestTimeoutMs);
        _voiceDetected = true;
        speechDetected = _sessionVad;
        break;
    case PT_STATE_LISTENING_VOICE:
        forwardSoundBuffer(buffer);
        break;
    default:
        break;
    }
    lock.unlock();
}

void RecognizerImpl::processSilenceBuffer(Lock& lock, const SoundBufferPtr& buffer, bool& speechEnded)
{
    switch (_state) {
    case PT_STATE_LISTENING:
        forwardSoundBuffer(buffer);
        lock.unlock();
        return;
    case PT_STATE_LISTENING_VOICE:
        speechEnded = true;
        if (!_settings.longSession && !_partialResults.empty()) {
            _state = PT_STATE_WAITING_FOR_RESULTS;
            const auto recorder = _recorder;
            lock.unlock();
            if (recorder)
                recorder->stop();
            handleSoundBuffer(nullptr, nullptr);
            return;
        }
        _state = PT_STATE_LISTENING;
        forwardSoundBuffer(buffer);
        lock.unlock();
        return;
    default:
        lock.unlock();
        return;
    }
}

void RecognizerImpl::forwardSoundBuffer(const SoundBufferPtr& buffer)
{
    if (_encoder)
        _encoder->encode(buffer);
    else
        sendSound(buffer, nullptr);
}

void RecognizerImpl::handleEncodedBuffer(const Encoder&, const SoundBufferPtr& captured,
                                         const SoundBufferPtr& encoded)
{
    {
        std::lock_guard lock(_encodedSoundQueueMutex);
        _encodedSoundQueue.emplace_back(captured, encoded);
    }
    _encodedSoundQueueChanged.notify_one();
}

void RecognizerImpl::encodedSoundThreadLoop()
{
    for (;;) {
        std::pair<SoundBufferPtr, SoundBufferPtr> entry;
        {
            std::unique_lock lock(_encodedSoundQueueMutex);
            _encodedSoundQueueChanged.wait(lock, [&] { return !_encodedSoundQueue.empty(); });
            entry = std::move(_encodedSoundQueue.front());
            _encodedSoundQueue.pop_front();
        }
        const bool end = !entry.first;
        handleEncodedBufferImpl(entry.first, entry.second);
        if (end)
            return;
    }
}

void RecognizerImpl::handleEncodedBufferImpl(const SoundBufferPtr& captured, const SoundBufferPtr& encoded)
{
    if (captured && encoded) {
        encoded->info.identity = captured->info.identity;
        encoded->info.trailing = captured->info.trailing;
        encoded->info.timestamp = systemTicksNow();
    }
    Lock lock(_mainMutex);
    if (!isActive(_state))
        return;
    if (!captured || !encoded) {
        // The encoder has handed back everything before its end of stream.
        _audioEnded = true;
        sendLastChunkIfDue();
        return;
    }
    sendSound(captured, encoded);
}

void RecognizerImpl::sendLastChunkIfDue()
{
    if (_audioEnded && _connected && _protocol)
        _protocol->sendLastChunk();
}

void RecognizerImpl::onSoundEncoderError(const Encoder&)
{
    reportError(Error{Error::Encoding, {}});
}

void RecognizerImpl::onTimer(const std::shared_ptr<Platform::Timer>&, int32_t id)
{
    Lock lock(_mainMutex);
    switch (id) {
    case RequestTimer:
        if (!isActive(_state))
            return;
        lock.unlock();
        return finishRecording();
    case InactivityTimer:
        if (_state != PT_STATE_LISTENING || _voiceDetected)
            return;
        return reportError(Error{Error::NoVoice, {}}, &lock);
    case ReachabilityTimer: {
        // Only the outage that is still going on, and only once it has lasted the whole time.
        const auto lasted = Platform::SteadyClock::system().now() - _outageStart;
        if (!isOpen(_state) || !_outage || lasted < std::chrono::milliseconds(_reachabilityTimeoutMs))
            return;
        return reportError(Error{Error::Network, "Network is not available"}, &lock);
    }
    case ConnectionTimer: {
        // Only the connect still going on, and only once it has lasted the whole time: an earlier
        // attempt's timer finds a later start.
        const auto waited = Platform::SteadyClock::system().now() - _connectStart;
        if (!isOpen(_state) || _connected || _outage || !_protocol ||
            waited < std::chrono::milliseconds(_connectionTimeoutMs))
            return;
        return handleNetworkError(lock, Error{Error::Network, "Connection timed out"});
    }
    default:
        return;
    }
}

void RecognizerImpl::onTimerError(const std::shared_ptr<Platform::Timer>&)
{
    reportError(Error{Error::Unknown, {}});
}

// Connection, results and reconnections -------------------------------------------------------

void RecognizerImpl::onConnectionEstablished(const Protocol& protocol, const std::string& sessionId)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol)
        return;
    _sessionId = sessionId;
    _connected = true;
    _outage = false;
    switch (_state) {
    case PT_STATE_READY:
        if (_settings.waitForConnection && _recorder) {
            const auto recorder = _recorder;
            lock.unlock();
            recorder->start();
            lock.lock();
            const bool ended = !isOpen(_state);
            lock.unlock();
            if (ended)
                recorder->stop();
        }
        return;
    case PT_STATE_LISTENING:
    case PT_STATE_LISTENING_VOICE:
        sendCache();
        return;
    case PT_STATE_WAITING_FOR_RESULTS:
        sendCache();
        sendLastChunkIfDue();
        return;
    default:
        return;
    }
}

void RecognizerImpl::onConnectionFinished(const Protocol& protocol)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol || !isOpen(_state))
        return;
    auto merged = mergeUtterances();
    finishWith(lock, std::move(merged), _sessionId);
}

void RecognizerImpl::onServerResult(const Protocol& protocol, const Hypotheses& hypotheses,
                                    bool endOfUtterance, int32_t messagesCount)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol || !isOpen(_state))
        return;
    _acknowledgedMessages = saturatingAdd(_acknowledgedMessages, messagesCount);
    const auto report = [&](bool end) {
        const std::string sessionId = _sessionId;
        lock.unlock();
        notify([&](RecognizerListener& listener, const Sender& sender) {
            listener.onPartialResults(sender, hypotheses, end, sessionId);
        });
    };
    if (!endOfUtterance) {
        _partialResults = hypotheses;
        if (!hypotheses.empty())
            report(false);
        return;
    }
    trimCache(_acknowledgedMessages);
    _acknowledgedMessages = 0;
    _utterances.push_back(hypotheses);
    _partialResults.clear();
    if (_settings.longSession) {
        if (!hypotheses.empty())
            report(true);
        return;
    }
    finishWith(lock, hypotheses, {});
}

void RecognizerImpl::onMusicProxyResponse(const Protocol&, const std::string& text)
{
    notify([&text](RecognizerListener& listener, const Sender& sender) {
        if (auto* music = dynamic_cast<MusicRecognizerListener*>(&listener))
            music->onMusicResults(sender, text);
    });
}

void RecognizerImpl::onServerError(const Protocol& protocol, const Error& error)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol)
        return;
    _connected = false;
    _headerSent = false;
    if (!isOpen(_state))
        return;
    if (_reconnectLimit >= 0 && _reconnectCount >= _reconnectLimit)
        return reportError(error, &lock);
    ++_reconnectCount;
    beginConnecting();
    _protocol->reconnect(getSoundInfo());
}

void RecognizerImpl::onNetworkError(const Protocol& protocol, const Error& error)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol)
        return;
    handleNetworkError(lock, error);
}

void RecognizerImpl::onRecognizerProtocolError(const Protocol& protocol, const Error& error)
{
    Lock lock(_mainMutex);
    if (protocol != _protocol || !isOpen(_state))
        return;
    if (!_connected)
        return reportError(error, &lock);
    handleNetworkError(lock, error);
}

void RecognizerImpl::handleNetworkError(Lock& lock, const Error& error)
{
    _connected = false;
    _headerSent = false;
    if (!isOpen(_state))
        return;
    if (_reconnectLimit >= 0 && _reconnectCount >= _reconnectLimit)
        return reportError(error, &lock);
    const int32_t status = _reachability ? _reachability->getNetworkStatus() : NetworkStatusUnknown;
    if (_state == PT_STATE_WAITING_FOR_RESULTS && isCacheEmpty()) {
        auto merged = mergeUtterances();
        return finishWith(lock, std::move(merged), _sessionId);
    }
    if (status == NetworkStatusUnknown)
        return reportError(Error{Error::Network, "Error while reading network state"}, &lock);
    if (status == Platform::NetworkReachability::None) {
        if (_reachabilityTimeoutMs != 0 && _reachability && !_outage) {
            _outage = true;
            _outageStart = Platform::SteadyClock::system().now();
            _reachability->start();
            startTimer(ReachabilityTimer, _reachabilityTimeoutMs);
        }
        return;
    }
    reconnect(lock, status);
}

void RecognizerImpl::reconnect(Lock& lock, int32_t status)
{
    ++_reconnectCount;
    // Pending partial results whose audio is not sent again become a finished utterance; when the
    // whole cache goes again the server answers for that audio anew, so they stay pending.
    Hypotheses pending;
    bool wholeCacheResent;
    {
        std::lock_guard cache(_soundCacheMutex);
        wholeCacheResent = _settings.soundCacheLength < 0 ||
                           static_cast<size_t>(_settings.soundCacheLength / _settings.bufferCaptureTimeout) >=
                               _soundCache.size();
    }
    if (!_partialResults.empty() && !wholeCacheResent) {
        pending = std::move(_partialResults);
        _partialResults.clear();
        _utterances.push_back(pending);
    }
    selectEncoding(status);
    beginConnecting();
    _protocol->reconnect(getSoundInfo());
    const std::string sessionId = _sessionId;
    lock.unlock();
    if (!pending.empty())
        notify([&](RecognizerListener& listener, const Sender& sender) {
            listener.onPartialResults(sender, pending, true, sessionId);
        });
}

void RecognizerImpl::onNetworkReachabilityChanges(const std::shared_ptr<Platform::NetworkReachability>&,
                                                  int32_t status)
{
    Lock lock(_mainMutex);
    if (!isOpen(_state) || !_outage)
        return;
    if (status == NetworkStatusUnknown)
        return reportError(Error{Error::NotAvailable, {}}, &lock);
    if (status == Platform::NetworkReachability::None || _connected)
        return;
    _outage = false;
    if (_reachability)
        _reachability->stop();
    reconnect(lock, status);
}

// Sound cache and results ---------------------------------------------------------------------

void RecognizerImpl::sendSound(const SoundBufferPtr& captured, const SoundBufferPtr& encoded)
{
    {
        std::lock_guard cache(_soundCacheMutex);
        _soundCache.push_back(captured);
        _encodedSoundCache.push_back(encoded);
    }
    if (!_connected || !_protocol)
        return;
    if (_encodedMode && encoded) {
        if (!_headerSent && _encoder) {
            if (const auto header = _encoder->getHeader())
                _protocol->sendSoundBuffer(header);
            _headerSent = true;
        }
        _protocol->sendSoundBuffer(encoded);
    } else if (captured) {
        _protocol->sendSoundBuffer(captured);
    }
}

void RecognizerImpl::sendCache()
{
    std::lock_guard cache(_soundCacheMutex);
    if (!_connected || !_protocol) {
        logMessage(1, "%s, not connected", "Parlotune::RecognizerImpl::sendCache");
        return;
    }
    const int32_t count =
        _settings.soundCacheLength < 0 ? -1 : _settings.soundCacheLength / _settings.bufferCaptureTimeout;
    if (_encodedMode && _encoder) {
        if (const auto header = _encoder->getHeader())
            _protocol->sendSoundBuffer(header);
        _headerSent = true;
        sendCacheTail(_encodedSoundCache, count);
    } else {
        sendCacheTail(_soundCache, count);
    }
}

void RecognizerImpl::sendCacheTail(const std::vector<SoundBufferPtr>& list, int32_t count)
{
    const size_t length = list.size();
    const size_t wanted = count < 0 ? length : std::min(static_cast<size_t>(count), length);
    if (wanted == length &&
        std::all_of(list.begin(), list.end(), [](const auto& buffer) { return !!buffer; })) {
        _protocol->sendSoundBuffers(list);
        return;
    }
    std::vector<SoundBufferPtr> tail;
    tail.reserve(wanted);
    for (auto it = list.end() - static_cast<std::ptrdiff_t>(wanted); it != list.end(); ++it)
        if (*it) // an empty reference would end the stream
            tail.push_back(*it);
    _protocol->sendSoundBuffers(tail);
}

void RecognizerImpl::trimCache(int32_t count)
{
    std::lock_guard cache(_soundCacheMutex);
    const auto encoded = std::min(_encodedSoundCache.size(), static_cast<size_t>(std::max(count, 0)));
    const auto captured = std::min(_soundCache.size(), static_cast<size_t>(std::max(count, 0)));
    _encodedSoundCache.erase(_encodedSoundCache.begin(),
                             _encodedSoundCache.begin() + static_cast<std::ptrdiff_t>(encoded));
    _soundCache.erase(_soundCache.begin(), _soundCache.begin() + static_cast<std::ptrdiff_t>(captured));
}

bool RecognizerImpl::isCacheEmpty()
{
    std::lock_guard cache(_soundCacheMutex);
    return _soundCache.empty() && _encodedSoundCache.empty();
}

void RecognizerImpl::selectEncoding(int32_t connectionType)
{
    if (!_encoder || _settings.soundFormat == "pcm")
        _encodedMode = 0;
    else if (_settings.soundFormat == "pcm_if_wifi") {
        if (connectionType == Platform::NetworkReachability::WiFi)
            _encodedMode = 0;
        else if (connectionType == Platform::NetworkReachability::Mobile)
            _encodedMode = 1;
    } else
        _encodedMode = 1;
}

SoundInfo RecognizerImpl::getSoundInfo() const
{
    return _encodedMode ? _encoderInfo : _recorderInfo;
}

Hypotheses RecognizerImpl::mergeUtterances()
{
    _utterances.push_back(_partialResults);
    if (_utterances.size() == 1)
        return _utterances.front();
    Hypothesis merged;
    float sum = 0;
    for (const auto& utterance : _utterances) {
        if (utterance.empty())
            continue;
        const auto& first = utterance.front();
        sum += first.confidence;
        merged.words.insert(merged.words.end(), first.words.begin(), first.words.end());
        merged.normalizedText += first.normalizedText;
    }
    merged.confidence = sum / static_cast<float>(_utterances.size());
    return {merged};
}

} // namespace Parlotune
