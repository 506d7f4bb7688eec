/*
 * Drives one recognizer at a time and turns its events into the state, header, power and result
 * list that a view shows. StartRecognition creates the recognizer and subscribes to it; the
 * handlers reduce each event to plain values and post them through the mailbox, so the control's
 * members change on its own thread. There OnStatus, OnDone and OnError choose the next state, and
 * a recognized or chosen text leaves through the finished signal.
 */
#include "speech-bridge/UI/RecognizerControl.h"

#include "platform/Errors.h"
#include "speech-bridge/Parlotune/ParlotuneLibrary.h"
#include "speech-bridge/UI/Strings.h"

namespace Tovrin::Parlotune::UI {

using Resources::Strings;

// Carries calls from the recognizer's event handlers to the control's thread. The control owns it
// and the handlers hold it weakly, so a handler that outlives the control finds nothing to post
// to.
class RecognizerControl::Mailbox
{
public:
    explicit Mailbox(RecognizerControl* control)
        : _control(control)
    {}

    /// Queues the call on the control's thread; nothing happens once the control is gone.
    template <class F> void Post(F call)
    {
        // Held across both the check and the queuing, so the control cannot get past Close in its
        // destructor between the two.
        const std::lock_guard lock(_sync);
        if (_control.isNull())
            return;
        QMetaObject::invokeMethod(
            _control.data(),
            [control = _control, call = std::move(call)]() mutable {
                // The queued call has its own QPointer, separate from the one Close clears, and
                // checks it again when it runs.
                if (!control.isNull())
                    call(*control);
            },
            Qt::QueuedConnection);
    }

    void Close()
    {
        // Waits for a Post in progress; later ones return without queuing.
        const std::lock_guard lock(_sync);
        _control.clear();
    }

private:
    std::mutex _sync;
    QPointer<RecognizerControl> _control;
};

RecognizerControl::Engine RecognizerControl::LibraryEngine()
{
    return Engine{
        [](const std::string& language, LanguageModel model) {
            return ParlotuneLibrary::Recognizer().Create(language, model);
        },
        [] { return ParlotuneLibrary::Initializer().IsInitializationCompleted(); },
    };
}

RecognizerControl::RecognizerControl(Engine engine, QObject* parent)
    : QObject(parent)
    , _engine(std::move(engine))
    , _mailbox(std::make_shared<Mailbox>(this))
{}

RecognizerControl::~RecognizerControl()
{
    // The order matters: closing the mailbox silences handlers already running, and detaching
    // before Cancel keeps the cancellation from being reported back to a control that is being
    // destroyed.
    _mailbox->Close();
    if (_recognizer) {
        Detach();
        // Cancel does nothing when the session has already ended.
        _recognizer->Cancel();
    }
}

QString RecognizerControl::FinishText() const
{
    return Strings::ButtonFinish();
}

QString RecognizerControl::RetryText() const
{
    return Strings::ButtonRetry();
}

void RecognizerControl::SetState(RecognizerViewState state)
{
    if (state == _state)
        return;
    _state = state;
    switch (state) {
    case RecognizerViewState::Empty:
        // Only this state clears the results; the others leave the list as it was.
        SetHeader({});
        SetResults({});
        break;
    case RecognizerViewState::Initializing:
        SetHeader(Strings::StatusInitializing());
        break;
    case RecognizerViewState::Recording:
        SetHeader(Strings::StatusRecording());
        break;
    case RecognizerViewState::Processing:
        SetHeader(Strings::StatusProcessing());
        break;
    case RecognizerViewState::Results:
        SetHeader(Strings::StatusResults());
        break;
    case RecognizerViewState::Error:
        // The header depends on the cause, so ShowError sets it after the state change.
        break;
    }
    // Without this the last level would stay on show once recording ends.
    if (state != RecognizerViewState::Recording && _power != 0) {
        _power = 0;
        emit powerChanged();
    }
    emit stateChanged(state);
}

void RecognizerControl::StartRecognition(const QString& language, LanguageModel model)
{
    // Checked before anything is touched, so an empty language leaves the current recognizer
    // attached.
    if (language.isEmpty())
        throw ArgumentException("language", "language");
    // The tokens belong to the old recognizer and are overwritten below, so its handlers must be
    // removed first.
    if (_recognizer)
        Detach();
    _recognizer = _engine.create(language.toStdString(), model);

    const std::weak_ptr<Mailbox> mailbox = _mailbox;
    const auto isInitialized = _engine.isInitializationCompleted;
    _statusToken = _recognizer->StatusChanged().Add([mailbox, isInitialized](const RecognizerSender& sender) {
        const auto box = mailbox.lock();
        if (!box || !sender)
            return;
        const RecognizerStatus status = sender->Status();
        // Asked while handling the event, not when the queued call runs, and only for Starting.
        // The handler uses a copy of the function, so it never reaches into the control.
        const bool initialized = status != RecognizerStatus::Starting || isInitialized();
        box->Post(
            [status, initialized](RecognizerControl& control) { control.OnStatus(status, initialized); });
    });
    _powerToken = _recognizer->PowerUpdated().Add([mailbox](const RecognizerSender&, float power) {
        if (const auto box = mailbox.lock())
            box->Post([power](RecognizerControl& control) {
                control._power = static_cast<double>(power);
                emit control.powerChanged();
            });
    });
    _doneToken = _recognizer->RecognitionDone().Add([mailbox](const RecognizerSender&,
                                                              const std::shared_ptr<Recognition>& recognition,
                                                              const std::string&) {
        const auto box = mailbox.lock();
        if (!box)
            return;
        QStringList texts;
        // A null recognition leaves the list empty, which OnDone shows as no results; null
        // hypotheses are skipped.
        if (recognition)
            for (const auto& hypothesis : recognition->Results())
                if (hypothesis)
                    texts.append(QString::fromStdString(hypothesis->NormalizedText()));
        box->Post([texts = std::move(texts)](RecognizerControl& control) mutable {
            control.OnDone(std::move(texts));
        });
    });
    _errorToken = _recognizer->RecognitionError().Add(
        [mailbox](const RecognizerSender&, const std::shared_ptr<Error>& error) {
            const ErrorCode code = error ? error->Code() : ErrorCode::Unknown;
            if (const auto box = mailbox.lock())
                box->Post([code](RecognizerControl& control) { control.OnError(code); });
        });
    // Comes last, so that no event can be raised before its handler is attached.
    _recognizer->Start();
}

void RecognizerControl::finish()
{
    if (_state == RecognizerViewState::Recording && _recognizer)
        _recognizer->FinishRecording();
}

void RecognizerControl::retry()
{
    SetState(RecognizerViewState::Empty);
    // The language and model are copied out of the old recognizer before StartRecognition replaces
    // it. If none was ever created, the signal leaves starting to the listener.
    if (_recognizer)
        StartRecognition(QString::fromStdString(_recognizer->Language()), _recognizer->Model());
    else
        emit retryRequested();
}

void RecognizerControl::chooseResult(int index)
{
    // A copy: finishing clears the list that the text comes from, and the copy lives through the call.
    if (index >= 0 && index < _results.size())
        Finish(QString(_results.at(index)));
}

void RecognizerControl::Detach()
{
    // Needs a recognizer, and the tokens must still be the ones it handed out; callers check the
    // first and call this before replacing it.
    _recognizer->StatusChanged().Remove(_statusToken);
    _recognizer->PowerUpdated().Remove(_powerToken);
    _recognizer->RecognitionDone().Remove(_doneToken);
    _recognizer->RecognitionError().Remove(_errorToken);
}

void RecognizerControl::OnStatus(RecognizerStatus status, bool initialized)
{
    switch (status) {
    case RecognizerStatus::Starting:
        // The initializing notice appears only while the engine is not ready; otherwise a start
        // just clears the view.
        SetState(initialized ? RecognizerViewState::Empty : RecognizerViewState::Initializing);
        break;
    case RecognizerStatus::Recording:
        SetState(RecognizerViewState::Recording);
        break;
    case RecognizerStatus::Processing:
        SetState(RecognizerViewState::Processing);
        break;
    // The outcome arrives through OnDone or OnError, so going idle changes nothing here.
    case RecognizerStatus::Idle:
        break;
    }
}

void RecognizerControl::OnDone(QStringList texts)
{
    // No text is an error, a single text is accepted without asking, and two or more are offered
    // for chooseResult.
    if (texts.isEmpty()) {
        ShowError(Strings::ErrorNoResults());
    } else if (texts.size() == 1) {
        Finish(texts.front());
    } else {
        SetState(RecognizerViewState::Results);
        SetResults(std::move(texts));
    }
}

void RecognizerControl::OnError(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Canceled:
        // Leaves the view as it stands.
        return;
    case ErrorCode::Network:
        ShowError(Strings::ErrorNetwork());
        return;
    case ErrorCode::NoVoice:
        ShowError(Strings::ErrorNoVoice());
        return;
    default:
        ShowError(Strings::ErrorUnknown());
        return;
    }
}

void RecognizerControl::ShowError(const QString& text)
{
    // The header is set even when the state is already Error, so a second failure replaces the
    // first one's text.
    SetState(RecognizerViewState::Error);
    SetHeader(text);
}

void RecognizerControl::Finish(const QString& text)
{
    // Resets the view before the signal, so a listener that starts a new recognition is not undone
    // afterwards.
    SetState(RecognizerViewState::Empty);
    emit finished(text);
}

void RecognizerControl::SetHeader(const QString& header)
{
    if (header == _header)
        return;
    _header = header;
    emit headerChanged();
}

void RecognizerControl::SetResults(QStringList results)
{
    if (results == _results)
        return;
    _results = std::move(results);
    emit resultsChanged();
}

} // namespace Tovrin::Parlotune::UI
