#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "parlotune/core/Recognizer.h"
#include "parlotune/core/RecognizerSettings.h"
#include "parlotune/core/SoundBuffer.h"
#include "parlotune/platform/NetworkReachability.h"
#include "parlotune/platform/PreferencesStorage.h"
#include "parlotune/platform/SoundEncoder.h"
#include "parlotune/platform/SoundRecorder.h"
#include "parlotune/platform/Thread.h"
#include "parlotune/platform/Timer.h"
#include "parlotune/protocol/RecognizerProtocol.h"

namespace Parlotune {

class SoundAnalyzer;
class VoiceActivityDetector;

/// Runs one recognition session: records, detects voice, encodes, streams to the server through
/// the recognition protocol, reconnects within its limits, and reports to one listener.
/// Lock order: mainMutex, then a queue mutex or the sound-cache mutex, then the protocol's locks.
class RecognizerImpl final : public Recognizer,
                             public RecognizerProtocol::RecognizerProtocolListener,
                             public Platform::NetworkReachability::NetworkReachabilityListener,
                             public Platform::SoundEncoder::SoundEncoderListener,
                             public Platform::SoundRecorder::SoundRecorderListener,
                             public Platform::Timer::TimerListener
{
public:
    enum State
    {
        PT_STATE_READY = 0,
        PT_STATE_LISTENING = 1,
        PT_STATE_LISTENING_VOICE = 2,
        PT_STATE_WAITING_FOR_RESULTS = 3,
        PT_STATE_FINISH = 4,
        PT_STATE_ERROR = 5
    };

    enum TimerId : int32_t
    {
        RequestTimer = 0,
        InactivityTimer = 1,
        ReachabilityTimer = 2,
        /// From each connect: a server that has not accepted the session by then counts as a
        /// broken connection.
        ConnectionTimer = 3
    };

    /// The network status that tells that the state could not be read.
    static constexpr int32_t NetworkStatusUnknown = 3;

    static std::shared_ptr<RecognizerImpl> create(std::weak_ptr<RecognizerListener> listener,
                                                  RecognizerSettings settings);
    RecognizerImpl(std::weak_ptr<RecognizerListener> listener, RecognizerSettings settings);
    ~RecognizerImpl() override;

    void start() override;
    void startMuted() override;
    void finishRecording() override;
    void cancel() override;
    std::string getLanguage() const override { return _settings.language; }
    std::string getModel() const override { return _settings.model; }
    void setVadEnabled(bool enabled) override { _vadEnabled = enabled; }
    bool isVadEnabled() const override { return _vadEnabled; }
    void mute() override { _muted = true; }
    void unmute() override { _muted = false; }
    bool isMuted() const override { return _muted; }

    State state() const;
    const RecognizerSettings& settings() const { return _settings; }

    // Protocol
    void onConnectionEstablished(const Protocol& protocol, const std::string& sessionId) override;
    void onConnectionFinished(const Protocol& protocol) override;
    void onServerResult(const Protocol& protocol, const Hypotheses& hypotheses, bool endOfUtterance,
                        int32_t messagesCount) override;
    void onMusicProxyResponse(const Protocol& protocol, const std::string& text) override;
    void onServerError(const Protocol& protocol, const Error& error) override;
    void onNetworkError(const Protocol& protocol, const Error& error) override;
    void onRecognizerProtocolError(const Protocol& protocol, const Error& error) override;

    // Reachability
    void onNetworkReachabilityChanges(const std::shared_ptr<Platform::NetworkReachability>& reachability,
                                      int32_t status) override;

    // Encoder
    void handleEncodedBuffer(const Encoder& encoder, const SoundBufferPtr& captured,
                             const SoundBufferPtr& encoded) override;
    void onSoundEncoderStopped(const Encoder&) override {}
    void onSoundEncoderError(const Encoder& encoder) override;

    // Recorder
    void onSoundRecorderStarted(const Recorder& recorder) override;
    void handleSoundBuffer(const Recorder& recorder, const SoundBufferPtr& buffer) override;
    void onSoundRecorderStopped(const Recorder& recorder) override;
    void onSoundRecorderError(const Recorder& recorder, int32_t kind) override;

    // Timer
    void onTimer(const std::shared_ptr<Platform::Timer>& timer, int32_t id) override;
    void onTimerError(const std::shared_ptr<Platform::Timer>& timer) override;

    // Sound cache and results; called with mainMutex held.
    void sendSound(const SoundBufferPtr& captured, const SoundBufferPtr& encoded);
    void sendCache();
    void sendCacheTail(const std::vector<SoundBufferPtr>& list, int32_t count);
    void trimCache(int32_t count);
    bool isCacheEmpty();
    void selectEncoding(int32_t connectionType);
    SoundInfo getSoundInfo() const;
    Hypotheses mergeUtterances();

private:
    using Lock = std::unique_lock<std::mutex>;
    using Sender = std::shared_ptr<Recognizer>;
    using Notification = std::function<void(RecognizerListener&, const Sender&)>;

    static bool isOpen(State state) { return state <= PT_STATE_WAITING_FOR_RESULTS; }
    static bool isActive(State state)
    {
        return state >= PT_STATE_LISTENING && state <= PT_STATE_WAITING_FOR_RESULTS;
    }

    std::shared_ptr<RecognizerImpl> self()
    {
        return std::static_pointer_cast<RecognizerImpl>(shared_from_this());
    }
    bool initComponents();
    void release();
    /// Ends an open session with the error; takes mainMutex unless `lock` already holds it.
    void reportError(const Error& error, Lock* lock = nullptr);
    /// Ends an open session with results; `lock` holds mainMutex and is released.
    void finishWith(Lock& lock, Hypotheses hypotheses, std::string sessionId);
    void startTimer(TimerId id, int32_t delayMs);
    /// Marks the start of a connect or reconnect for the connection time-out; under mainMutex.
    void beginConnecting();

    /// Delivers a notification unless the session's final one was delivered; never under a lock.
    void notify(const Notification& notification);
    /// Delivers the session's one final notification, after the others in flight on other threads.
    void notifyFinal(const Notification& notification);

    void soundThreadLoop();
    void encodedSoundThreadLoop();
    void handleSoundBufferImpl(SoundBufferPtr buffer);
    void handleEncodedBufferImpl(const SoundBufferPtr& captured, const SoundBufferPtr& encoded);
    void processVoiceBuffer(Lock& lock, const SoundBufferPtr& buffer, bool& speechDetected);
    void processSilenceBuffer(Lock& lock, const SoundBufferPtr& buffer, bool& speechEnded);
    void forwardSoundBuffer(const SoundBufferPtr& buffer);
    /// Sends the last chunk once all audio is out and the server listens.
    void sendLastChunkIfDue();
    /// A broken connection of the current protocol: reconnects while tries remain, waits for the
    /// network when there is none, else ends the session with `error`; under mainMutex.
    void handleNetworkError(Lock& lock, const Error& error);
    void reconnect(Lock& lock, int32_t status);
    void stopRecorder();

    const int32_t _requestTimeoutMs;
    const int32_t _inactiveTimeoutMs;
    const int32_t _reachabilityTimeoutMs;
    const int32_t _connectionTimeoutMs;
    const int32_t _reconnectLimit;
    std::weak_ptr<RecognizerListener> _listener;
    const RecognizerSettings _settings;
    std::atomic<bool> _vadEnabled;
    std::atomic<bool> _muted = false;

    mutable std::mutex _mainMutex;
    State _state = PT_STATE_READY;
    bool _started = false;
    bool _sessionVad = true;
    std::shared_ptr<SoundAnalyzer> _soundAnalyzer;
    std::shared_ptr<VoiceActivityDetector> _vad;
    std::shared_ptr<RecognizerProtocol> _protocol;
    std::shared_ptr<Platform::NetworkReachability> _reachability;
    std::shared_ptr<Platform::PreferencesStorage> _preferences;
    std::shared_ptr<Platform::SoundEncoder> _encoder;
    std::shared_ptr<Platform::SoundRecorder> _recorder;
    std::shared_ptr<Platform::Timer> _timer;
    std::shared_ptr<Platform::Thread> _soundThread;
    std::shared_ptr<Platform::Thread> _encodedSoundThread;
    SoundInfo _recorderInfo;
    SoundInfo _encoderInfo;
    bool _hasEncoder = false;

    std::mutex _soundQueueMutex;
    std::condition_variable _soundQueueChanged;
    std::deque<SoundBufferPtr> _soundQueue;

    std::mutex _encodedSoundQueueMutex;
    std::condition_variable _encodedSoundQueueChanged;
    std::deque<std::pair<SoundBufferPtr, SoundBufferPtr>> _encodedSoundQueue;

    std::mutex _soundCacheMutex;
    std::vector<SoundBufferPtr> _soundCache;
    std::vector<SoundBufferPtr> _encodedSoundCache;

    bool _connected = false;
    bool _headerSent = false;
    bool _audioEnded = false;
    int32_t _reconnectCount = 0;
    bool _voiceDetected = false;
    int32_t _acknowledgedMessages = 0;
    int32_t _encodedMode = 0;
    std::vector<Hypotheses> _utterances;
    Hypotheses _partialResults;
    std::string _sessionId;
    bool _outage = false;
    std::chrono::steady_clock::time_point _outageStart;
    std::chrono::steady_clock::time_point _connectStart;

    std::mutex _notifyMutex;
    std::condition_variable _notifyIdle;
    bool _finalNotified = false;
    int _notificationsInFlight = 0;
};

} // namespace Parlotune
