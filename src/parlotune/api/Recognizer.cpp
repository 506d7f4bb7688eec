/*
 * Puts the public recognizer over the core's: Start, Cancel and FinishRecording go down to the
 * core, and its reports come back through the adapter as status changes and events. A session
 * opens in Start, where the adapter takes a strong reference to its recognizer, and closes in
 * finish, which gives up that reference, advances the count of finals and sets Idle under one
 * lock. Reports compare the count with the value they read earlier to notice that their session is
 * over. Handlers run with the adapter's mutex free, so one that calls Start again can take it.
 */
#include "parlotune/api/Recognizer.h"

#include "parlotune/api/Conversions.h"
#include "parlotune/api/ParlotuneStatics.h"
#include "parlotune/core/Guarded.h"

namespace Tovrin::Parlotune {

std::shared_ptr<Recognizer> Recognizer::create(std::string language, LanguageModel model)
{
    // Throws before anything is built, so an unconfigured call leaves no half-made recognizer.
    ParlotuneStatics::checkConfigured();
    auto made = std::make_shared<Recognizer>(std::move(language), model);
    // Tied here and not in the constructor, because the adapter needs a weak reference to an
    // object that a shared_ptr already owns. A strong one would form a cycle, as the recognizer
    // owns the adapter.
    made->_adapter = std::make_shared<RecognizerListener>(made);
    // Reads the stored language, since the parameter was moved from above.
    made->_core =
        ::Parlotune::Recognizer::create(made->_language, topic(model), made->_adapter, false, false);
    return made;
}

const char* Recognizer::topic(LanguageModel model)
{
    return model == LanguageModel::Maps ? "maps" : "general";
}

Recognizer::Recognizer(std::string language, LanguageModel model)
    : _language(std::move(language))
    , _model(model)
{}

bool Recognizer::IsVadEnabled()
{
    return _core->isVadEnabled();
}

void Recognizer::SetIsVadEnabled(bool value)
{
    _core->setVadEnabled(value);
}

void Recognizer::Start()
{
    auto idle = RecognizerStatus::Idle;
    // Only Idle moves to Starting, in one atomic step, so of two threads that call Start together
    // one goes on. In any other status the call returns without an event.
    if (!_status.compare_exchange_strong(idle, RecognizerStatus::Starting))
        return;
    const RecognizerSender self = _adapter->beginSession();
    // Read before the handlers run, so that an end during them shows as a difference. If the count
    // is 4 here and a final event makes it 5 inside StatusChanged, the core is not started, and
    // the second test cancels it.
    const uint64_t finals = _adapter->finals();
    ::Parlotune::guarded("Tovrin::Parlotune::Recognizer::StatusChanged", "a handler",
                         [&] { _statusChanged.Raise(self); });
    // A handler may have cancelled already; then the core must not start a session of its own.
    if (_adapter->finals() == finals)
        _core->start();
    // A cancel that crossed the start on another thread ended the session before the core ran
    // it; whatever the core began after that stops here.
    if (_adapter->finals() != finals)
        _core->cancel();
}

void Recognizer::Cancel()
{
    // The status is not touched here; Idle comes with the core's final report, through finish.
    if (_status != RecognizerStatus::Idle)
        _core->cancel();
}

void Recognizer::FinishRecording()
{
    // Ignored while Starting or Processing. The move to Processing waits for onRecordingDone.
    if (_status == RecognizerStatus::Recording)
        _core->finishRecording();
}

// The adapter ---------------------------------------------------------------------------------

RecognizerListener::RecognizerListener(std::weak_ptr<Recognizer> owner)
    : _owner(std::move(owner))
{}

std::shared_ptr<Recognizer> RecognizerListener::beginSession()
{
    auto owner = _owner.lock();
    const std::lock_guard lock(_mutex);
    // From here the recognizer and its adapter own each other, a cycle kept on purpose until
    // finish empties _session.
    _session = owner;
    return owner;
}

std::shared_ptr<Recognizer> RecognizerListener::inSession() const
{
    const std::lock_guard lock(_mutex);
    return _session;
}

bool RecognizerListener::setStatus(Recognizer& recognizer, uint64_t finals, RecognizerStatus status)
{
    // Under the lock that the final event takes, so that a late report never undoes its Idle.
    const std::lock_guard lock(_mutex);
    // Both tests are needed: an open session may already be the next one. A report that read 4
    // finds 5 after an end and a new Start, and must not overwrite the new session's status.
    if (!_session || _finals != finals)
        return false;
    recognizer._status = status;
    return true;
}

// Reads the atomic count without the lock, so that the handler does not run under the mutex.
template <typename Raise>
void RecognizerListener::raise(const char* event, uint64_t finals, Raise&& raise) const
{
    // A handler of an earlier event of the same report may have ended the session.
    if (_finals == finals)
        ::Parlotune::guarded(event, "a handler", raise);
}

template <typename Raise> void RecognizerListener::finish(const char* event, Raise&& raise)
{
    std::shared_ptr<Recognizer> recognizer;
    {
        const std::lock_guard lock(_mutex);
        // Moving the reference out makes the end happen once: a second final report finds none and
        // returns. The local copy keeps the recognizer alive until its handlers have run.
        recognizer = std::move(_session);
        if (!recognizer)
            return;
        ++_finals;
        // Set before the events, so that a handler of either one can already call Start.
        recognizer->_status = RecognizerStatus::Idle;
    }
    // Both events bypass raise, whose test would fail now that the count has advanced. The final
    // event therefore follows even if a StatusChanged handler has begun a new session.
    const RecognizerSender sender = recognizer;
    ::Parlotune::guarded("Tovrin::Parlotune::Recognizer::StatusChanged", "a handler",
                         [&] { recognizer->_statusChanged.Raise(sender); });
    ::Parlotune::guarded(event, "a handler", [&] { raise(*recognizer, sender); });
}

void RecognizerListener::changeStatus(RecognizerStatus status, const char* event,
                                      Event<const RecognizerSender&> Recognizer::* follow)
{
    const auto recognizer = inSession();
    if (!recognizer)
        return;
    const uint64_t finals = _finals;
    const RecognizerSender sender = recognizer;
    // A report that lost the race against the final event raises neither StatusChanged nor its own
    // event.
    if (!setStatus(*recognizer, finals, status))
        return;
    raise("Tovrin::Parlotune::Recognizer::StatusChanged", finals,
          [&] { recognizer->_statusChanged.Raise(sender); });
    raise(event, finals, [&] { ((*recognizer).*follow).Raise(sender); });
}

void RecognizerListener::onRecordingBegin(const Sender&)
{
    changeStatus(RecognizerStatus::Recording, "Tovrin::Parlotune::Recognizer::RecordingStarted",
                 &Recognizer::_recordingStarted);
}

void RecognizerListener::onSpeechDetected(const Sender&)
{
    // Speech reports leave the status alone; they raise one event and need no setStatus.
    if (const auto recognizer = inSession())
        raise("Tovrin::Parlotune::Recognizer::SpeechDetected", _finals,
              [&] { recognizer->_speechDetected.Raise(recognizer); });
}

void RecognizerListener::onSpeechEnds(const Sender&)
{
    if (const auto recognizer = inSession())
        raise("Tovrin::Parlotune::Recognizer::SpeechEnds", _finals,
              [&] { recognizer->_speechEnds.Raise(recognizer); });
}

void RecognizerListener::onRecordingDone(const Sender&)
{
    changeStatus(RecognizerStatus::Processing, "Tovrin::Parlotune::Recognizer::RecordingFinished",
                 &Recognizer::_recordingFinished);
}

void RecognizerListener::onSoundDataRecorded(const Sender&, const std::vector<uint8_t>&)
{
    // The captured bytes stay inside the engine.
}

void RecognizerListener::onPowerUpdated(const Sender&, float power)
{
    const auto recognizer = inSession();
    // Levels that arrive while Starting or Processing are dropped, so handlers see power only
    // after Recording was set.
    if (recognizer && recognizer->_status == RecognizerStatus::Recording)
        raise("Tovrin::Parlotune::Recognizer::PowerUpdated", _finals,
              [&] { recognizer->_powerUpdated.Raise(recognizer, power); });
}

void RecognizerListener::onPartialResults(const Sender&, const ::Parlotune::Hypotheses& hypotheses,
                                          bool endOfUtterance, const std::string& sessionId)
{
    const auto recognizer = inSession();
    if (!recognizer)
        return;
    const auto recognition = toRecognition(hypotheses);
    raise("Tovrin::Parlotune::Recognizer::PartialResults", _finals,
          [&] { recognizer->_partialResults.Raise(recognizer, recognition, endOfUtterance, sessionId); });
}

void RecognizerListener::onRecognitionDone(const Sender&, const ::Parlotune::Hypotheses& hypotheses,
                                           const std::string& sessionId)
{
    // Converted before the session is checked; finish discards it when none is open.
    const auto recognition = toRecognition(hypotheses);
    finish("Tovrin::Parlotune::Recognizer::RecognitionDone",
           [&](Recognizer& recognizer, const RecognizerSender& sender) {
               recognizer._recognitionDone.Raise(sender, recognition, sessionId);
           });
}

void RecognizerListener::onRecognizerError(const Sender&, const ::Parlotune::Error& error)
{
    // An error ends the session by the same path as a result, so whichever arrives first is the
    // one the app sees.
    const auto publicError = toPublicError(error);
    finish("Tovrin::Parlotune::Recognizer::RecognitionError",
           [&](Recognizer& recognizer, const RecognizerSender& sender) {
               recognizer._recognitionError.Raise(sender, publicError);
           });
}

// Statics -------------------------------------------------------------------------------------

std::shared_ptr<void> RecognizerStatics::ActivateInstance()
{
    // Declared noreturn, so no return value is needed after it.
    throwNotActivatable();
}

std::shared_ptr<IRecognizer> RecognizerStatics::Create(const std::string& language, LanguageModel model)
{
    return Recognizer::create(language, model);
}

} // namespace Tovrin::Parlotune
