#include "parlotune/core/ProxyRecognizer.h"

#include "parlotune/core/Log.h"

namespace Parlotune {

std::shared_ptr<ProxyRecognizer> ProxyRecognizer::create(std::string language, std::string model,
                                                         std::weak_ptr<RecognizerListener> listener,
                                                         bool longSession, bool music)
{
    return std::make_shared<ProxyRecognizer>(std::move(language), std::move(model), std::move(listener),
                                             longSession, music);
}

ProxyRecognizer::ProxyRecognizer(std::string language, std::string model,
                                 std::weak_ptr<RecognizerListener> listener, bool longSession, bool music)
    : _language(std::move(language))
    , _model(std::move(model))
    , _listener(std::move(listener))
    , _longSession(longSession)
    , _music(music)
{}

std::shared_ptr<Recognizer> ProxyRecognizer::realRecognizer() const
{
    std::lock_guard lock(_proxyMutex);
    return _recognizer;
}

void ProxyRecognizer::reportError(const Error& error)
{
    if (const auto listener = _listener.lock())
        listener->onRecognizerError(shared_from_this(), error);
}

void ProxyRecognizer::start()
{
    std::unique_lock lock(_proxyMutex);
    if (_recognizer) {
        lock.unlock();
        logMessage(0, "%s: the recognizer already has been created.", "Parlotune::ProxyRecognizer::start");
        return reportError(Error{Error::Busy, {}});
    }
    // A start after a cancel is a new request.
    _cancelled = false;
    if (!Initializer::startupCompleted()) {
        auto handler = std::make_shared<InitializationHandler>(
            std::static_pointer_cast<ProxyRecognizer>(shared_from_this()));
        _initializationHandler = handler;
        // The initializer may answer on this thread; its answer takes the lock again.
        lock.unlock();
        handler->start();
        return;
    }
    auto recognizer =
        Recognizer::create(_language, _model, std::static_pointer_cast<ProxyRecognizer>(shared_from_this()),
                           _longSession, _music);
    _recognizer = recognizer;
    recognizer->setVadEnabled(_vadEnabled);
    const bool muted = _muted;
    // The real recognizer reports on this thread too (a refused start, for one), and its listener
    // may call back into the proxy.
    lock.unlock();
    if (muted)
        recognizer->startMuted();
    else
        recognizer->start();
}

void ProxyRecognizer::startMuted()
{
    mute();
    start();
}

void ProxyRecognizer::finishRecording()
{
    if (const auto recognizer = realRecognizer())
        recognizer->finishRecording();
}

void ProxyRecognizer::cancel()
{
    std::unique_lock lock(_proxyMutex);
    if (!_recognizer) {
        if (_cancelled)
            return;
        _cancelled = true;
        _initializationHandler.reset();
        lock.unlock();
        return reportError(Error{Error::Canceled, {}});
    }
    const auto recognizer = _recognizer;
    lock.unlock();
    recognizer->cancel();
}

std::string ProxyRecognizer::getLanguage() const
{
    const auto recognizer = realRecognizer();
    return recognizer ? recognizer->getLanguage() : _language;
}

std::string ProxyRecognizer::getModel() const
{
    const auto recognizer = realRecognizer();
    return recognizer ? recognizer->getModel() : _model;
}

void ProxyRecognizer::setVadEnabled(bool enabled)
{
    std::lock_guard lock(_proxyMutex);
    if (_recognizer)
        _recognizer->setVadEnabled(enabled);
    else
        _vadEnabled = enabled;
}

bool ProxyRecognizer::isVadEnabled() const
{
    std::lock_guard lock(_proxyMutex);
    return _recognizer ? _recognizer->isVadEnabled() : _vadEnabled;
}

void ProxyRecognizer::mute()
{
    std::lock_guard lock(_proxyMutex);
    _muted = true;
    if (_recognizer)
        _recognizer->mute();
}

void ProxyRecognizer::unmute()
{
    std::lock_guard lock(_proxyMutex);
    _muted = false;
    if (_recognizer)
        _recognizer->unmute();
}

bool ProxyRecognizer::isMuted() const
{
    std::lock_guard lock(_proxyMutex);
    return _recognizer ? _recognizer->isMuted() : _muted;
}

template <typename Call> void ProxyRecognizer::forward(Call&& call)
{
    if (const auto listener = _listener.lock())
        call(*listener, shared_from_this());
}

void ProxyRecognizer::onRecordingBegin(const Recognizer::RecognizerListener::Sender&)
{
    forward([](RecognizerListener& listener, const auto& self) { listener.onRecordingBegin(self); });
}

void ProxyRecognizer::onSpeechDetected(const Recognizer::RecognizerListener::Sender&)
{
    forward([](RecognizerListener& listener, const auto& self) { listener.onSpeechDetected(self); });
}

void ProxyRecognizer::onSpeechEnds(const Recognizer::RecognizerListener::Sender&)
{
    forward([](RecognizerListener& listener, const auto& self) { listener.onSpeechEnds(self); });
}

void ProxyRecognizer::onRecordingDone(const Recognizer::RecognizerListener::Sender&)
{
    forward([](RecognizerListener& listener, const auto& self) { listener.onRecordingDone(self); });
}

void ProxyRecognizer::onSoundDataRecorded(const Recognizer::RecognizerListener::Sender&,
                                          const std::vector<uint8_t>& data)
{
    forward(
        [&](RecognizerListener& listener, const auto& self) { listener.onSoundDataRecorded(self, data); });
}

void ProxyRecognizer::onPowerUpdated(const Recognizer::RecognizerListener::Sender&, float power)
{
    forward([&](RecognizerListener& listener, const auto& self) { listener.onPowerUpdated(self, power); });
}

void ProxyRecognizer::onPartialResults(const Recognizer::RecognizerListener::Sender&,
                                       const Hypotheses& hypotheses, bool endOfUtterance,
                                       const std::string& sessionId)
{
    forward([&](RecognizerListener& listener, const auto& self) {
        listener.onPartialResults(self, hypotheses, endOfUtterance, sessionId);
    });
}

void ProxyRecognizer::onRecognitionDone(const Recognizer::RecognizerListener::Sender&,
                                        const Hypotheses& hypotheses, const std::string& sessionId)
{
    forward([&](RecognizerListener& listener, const auto& self) {
        listener.onRecognitionDone(self, hypotheses, sessionId);
    });
}

void ProxyRecognizer::onRecognizerError(const Recognizer::RecognizerListener::Sender&, const Error& error)
{
    forward([&](RecognizerListener& listener, const auto& self) { listener.onRecognizerError(self, error); });
}

void ProxyRecognizer::onInitializerBegin(const Initializer::InitializerListener::Sender&)
{}

void ProxyRecognizer::onInitializerDone(const Initializer::InitializerListener::Sender&)
{
    {
        std::lock_guard lock(_proxyMutex);
        if (_cancelled)
            return;
    }
    if (!Initializer::startupCompleted())
        return reportError(Error{Error::Server, {}});
    start();
}

void ProxyRecognizer::onInitializerError(const Initializer::InitializerListener::Sender&, const Error& error)
{
    {
        // After a cancel the session has had its one final report.
        std::lock_guard lock(_proxyMutex);
        if (_cancelled)
            return;
    }
    reportError(error);
}

void ProxyRecognizer::InitializationHandler::start()
{
    auto initializer = Initializer::create(weak_from_this());
    _initializer = initializer;
    initializer->start();
}

void ProxyRecognizer::InitializationHandler::onInitializerBegin(
    const Initializer::InitializerListener::Sender&)
{
    [[maybe_unused]] const auto proxy = _proxy.lock();
}

void ProxyRecognizer::InitializationHandler::onInitializerDone(
    const Initializer::InitializerListener::Sender& sender)
{
    if (const auto proxy = _proxy.lock())
        proxy->onInitializerDone(sender);
}

void ProxyRecognizer::InitializationHandler::onInitializerError(
    const Initializer::InitializerListener::Sender& sender, const Error& error)
{
    if (const auto proxy = _proxy.lock())
        proxy->onInitializerError(sender, error);
}

} // namespace Parlotune
