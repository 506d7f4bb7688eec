#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "parlotune/api/IRecognizer.h"

namespace Tovrin::Parlotune::UI {

Q_NAMESPACE
QML_NAMED_ELEMENT(RecognizerViewState)

enum class RecognizerViewState
{
    Empty = 0,
    Initializing = 1,
    Recording = 2,
    Processing = 3,
    Error = 4,
    Results = 5,
};
Q_ENUM_NS(RecognizerViewState)

/// The recognition dialog's state: it creates and starts an engine recognizer, follows its
/// status, power and outcome, and ends with `finished` and the text the user settled on. Engine
/// events arrive on the engine's threads; each is moved to this object's thread without waiting,
/// and every change of state happens there. The view shows `header`, `results` and `power` and
/// picks its panels by `state`.
class RecognizerControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The speech page's view model owns the dialog")
    Q_PROPERTY(Tovrin::Parlotune::UI::RecognizerViewState state READ State WRITE SetState NOTIFY stateChanged)
    Q_PROPERTY(QString header READ Header NOTIFY headerChanged)
    Q_PROPERTY(QStringList results READ Results NOTIFY resultsChanged)
    Q_PROPERTY(double power READ Power NOTIFY powerChanged)
    Q_PROPERTY(QString finishText READ FinishText CONSTANT)
    Q_PROPERTY(QString retryText READ RetryText CONSTANT)

public:
    /// How recognizers are made, and whether the engine has its start-up settings.
    struct Engine
    {
        std::function<std::shared_ptr<IRecognizer>(const std::string& language, LanguageModel model)> create;
        std::function<bool()> isInitializationCompleted;
    };
    /// The engine's library.
    static Engine LibraryEngine();

    explicit RecognizerControl(Engine engine = LibraryEngine(), QObject* parent = nullptr);
    /// Detaches from the recognizer and cancels a session still running, so that the microphone
    /// is let go with the page.
    ~RecognizerControl() override;

    RecognizerViewState State() const noexcept { return _state; }
    void SetState(RecognizerViewState state);
    QString Header() const { return _header; }
    QStringList Results() const { return _results; }
    double Power() const noexcept { return _power; }
    QString FinishText() const;
    QString RetryText() const;

    /// The current recognizer; null before the first start.
    std::shared_ptr<IRecognizer> Recognizer() const { return _recognizer; }

    /// Detaches from an earlier recognizer (without cancelling it), then creates and starts a new
    /// one. An empty language is ArgumentException("language"); what the engine throws passes.
    void StartRecognition(const QString& language, LanguageModel model);

    /// Shows the error with its retry button, as the engine's errors are shown.
    void ShowError(const QString& text);

    /// The finish button: while Recording, the engine stops listening and sends what it has.
    Q_INVOKABLE void finish();
    /// The retry button: a new recognizer for the same language and model; before the first
    /// start, retryRequested asks the page to start again.
    Q_INVOKABLE void retry();
    /// A row of the results list.
    Q_INVOKABLE void chooseResult(int index);

signals:
    void stateChanged(Tovrin::Parlotune::UI::RecognizerViewState state);
    void headerChanged();
    void resultsChanged();
    void powerChanged();
    /// The recognized or chosen text.
    void finished(const QString& result);
    void retryRequested();

private:
    /// Carries engine events to the UI thread; outlives the control while engine threads hold it.
    class Mailbox;

    void Detach();
    void OnStatus(RecognizerStatus status, bool initialized);
    void OnDone(QStringList texts);
    void OnError(ErrorCode code);
    void Finish(const QString& text);
    void SetHeader(const QString& header);
    void SetResults(QStringList results);

    Engine _engine;
    std::shared_ptr<IRecognizer> _recognizer;
    std::shared_ptr<Mailbox> _mailbox;
    EventToken _statusToken;
    EventToken _powerToken;
    EventToken _doneToken;
    EventToken _errorToken;
    RecognizerViewState _state = RecognizerViewState::Empty;
    QString _header;
    QStringList _results;
    double _power = 0;
};

} // namespace Tovrin::Parlotune::UI
