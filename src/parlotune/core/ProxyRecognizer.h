#pragma once

#include <mutex>

#include "parlotune/core/Initializer.h"
#include "parlotune/core/Recognizer.h"

namespace Parlotune {

/// A recognizer asked for before the start-up settings are in place: its start runs the engine's
/// initialization first, then creates and starts the real recognizer, to which it forwards every
/// call, and whose reports it passes on as its own.
class ProxyRecognizer final : public Recognizer,
                              public Recognizer::RecognizerListener,
                              public Initializer::InitializerListener
{
public:
    /// Refers to the proxy weakly, so that dropping the proxy silences a pending initialization.
    class InitializationHandler final : public Initializer::InitializerListener,
                                        public std::enable_shared_from_this<InitializationHandler>
    {
    public:
        explicit InitializationHandler(std::weak_ptr<ProxyRecognizer> proxy)
            : _proxy(std::move(proxy))
        {}
        void start();
        void onInitializerBegin(const Initializer::InitializerListener::Sender& initializer) override;
        void onInitializerDone(const Initializer::InitializerListener::Sender& initializer) override;
        void onInitializerError(const Initializer::InitializerListener::Sender& initializer,
                                const Error& error) override;

    private:
        std::weak_ptr<ProxyRecognizer> _proxy;
        std::shared_ptr<Initializer> _initializer;
    };

    static std::shared_ptr<ProxyRecognizer> create(std::string language, std::string model,
                                                   std::weak_ptr<RecognizerListener> listener,
                                                   bool longSession, bool music);
    ProxyRecognizer(std::string language, std::string model, std::weak_ptr<RecognizerListener> listener,
                    bool longSession, bool music);

    void start() override;
    void startMuted() override;
    void finishRecording() override;
    void cancel() override;
    std::string getLanguage() const override;
    std::string getModel() const override;
    void setVadEnabled(bool enabled) override;
    bool isVadEnabled() const override;
    void mute() override;
    void unmute() override;
    bool isMuted() const override;

    void onRecordingBegin(const Recognizer::RecognizerListener::Sender& recognizer) override;
    void onSpeechDetected(const Recognizer::RecognizerListener::Sender& recognizer) override;
    void onSpeechEnds(const Recognizer::RecognizerListener::Sender& recognizer) override;
    void onRecordingDone(const Recognizer::RecognizerListener::Sender& recognizer) override;
    void onSoundDataRecorded(const Recognizer::RecognizerListener::Sender& recognizer,
                             const std::vector<uint8_t>& data) override;
    void onPowerUpdated(const Recognizer::RecognizerListener::Sender& recognizer, float power) override;
    void onPartialResults(const Recognizer::RecognizerListener::Sender& recognizer,
                          const Hypotheses& hypotheses, bool endOfUtterance,
                          const std::string& sessionId) override;
    void onRecognitionDone(const Recognizer::RecognizerListener::Sender& recognizer,
                           const Hypotheses& hypotheses, const std::string& sessionId) override;
    void onRecognizerError(const Recognizer::RecognizerListener::Sender& recognizer,
                           const Error& error) override;

    void onInitializerBegin(const Initializer::InitializerListener::Sender& initializer) override;
    void onInitializerDone(const Initializer::InitializerListener::Sender& initializer) override;
    void onInitializerError(const Initializer::InitializerListener::Sender& initializer,
                            const Error& error) override;

private:
    std::shared_ptr<Recognizer> realRecognizer() const;
    void reportError(const Error& error);
    template <typename Call> void forward(Call&& call);

    const std::string _language;
    const std::string _model;
    std::weak_ptr<RecognizerListener> _listener;
    const bool _longSession;
    const bool _music;

    mutable std::mutex _proxyMutex;
    bool _vadEnabled = true;
    bool _muted = false;
    bool _cancelled = false;
    std::shared_ptr<InitializationHandler> _initializationHandler;
    std::shared_ptr<Recognizer> _recognizer;
};

} // namespace Parlotune
