/*
 * Drives the speech page from being shown to publishing the spoken query. The view becoming ready
 * and the dialog's early retry both lead into one coroutine, which configures the engine, waits
 * for the start-up answer if needed and hands over to the dialog; the dialog's finished text then
 * comes back as a queued call. The `_starting` flag keeps a second start out, and the cancellation
 * source marks a page that is being left for good.
 */
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

#include "app/ViewModels/SearchMessage.h"
#include "base/Common/Logger.h"
#include "base/Patterns/StateServiceExtensions.h"
#include "platform/async/Detach.h"
#include "platform/async/OwnerGuard.h"
#include "speech-bridge/UI/Strings.h"

namespace Tovrin::Search::App::ViewModels {

using Parlotune::UI::RecognizerControl;

SpeechRecognizerViewModel::SpeechRecognizerViewModel(
    Mvvm::EventAggregator& eventAggregator, Common::ILocaleProvider& localeProvider,
    Mvvm::NavigationService& navigationService, Common::IStartupManager& startupManager,
    Storage::IRepository<Startup::StartupModel>& startupRepository, Speech::ISpeechEngine& engine,
    RecognizerControl::Engine recognizers)
    : _eventAggregator(eventAggregator)
    , _localeProvider(localeProvider)
    , _navigationService(navigationService)
    , _startupManager(startupManager)
    , _startupRepository(startupRepository)
    , _engine(engine)
    , _recognizer(new RecognizerControl(std::move(recognizers), this))
    , _leaving(std::make_unique<Async::CancellationSource>())
{
    // Queued: going back may end this page, which must not happen inside the dialog's own call.
    connect(_recognizer, &RecognizerControl::finished, this, &SpeechRecognizerViewModel::RecognizerFinished,
            Qt::QueuedConnection);
    connect(_recognizer, &RecognizerControl::retryRequested, this,
            &SpeechRecognizerViewModel::RetryRequested);
}

SpeechRecognizerViewModel::~SpeechRecognizerViewModel()
{
    _leaving->Cancel();
}

void SpeechRecognizerViewModel::OnViewReady()
{
    // `_starting` is cleared only when the handshake fails. After a successful start it stays set,
    // so a page that becomes ready again does not open a second session.
    if (_starting || _leaving->IsCancellationRequested())
        return;
    _starting = true;
    Async::Detach(StartAsync());
}

void SpeechRecognizerViewModel::OnDeactivate(bool close)
{
    // A page that is only covered keeps its session. The source is cancelled on close alone
    // because it is never renewed: once cancelled, both ways into StartAsync return early for
    // good.
    if (!close)
        return;
    _leaving->Cancel();
    if (auto recognizer = _recognizer->Recognizer())
        recognizer->Cancel();
}

void SpeechRecognizerViewModel::OnBack(CancelEventArgs& args)
{
    static_cast<void>(args); // never consumed: the page is left as usual
    // Only the recognizer is stopped here. A start still waiting for the handshake has no
    // recognizer yet; closing the page ends that one.
    if (auto recognizer = _recognizer->Recognizer())
        recognizer->Cancel();
}

void SpeechRecognizerViewModel::goBack()
{
    CancelEventArgs args;
    OnBack(args);
    if (!args.Cancel && _navigationService.CanGoBack())
        _navigationService.GoBack();
}

QCoro::Task<> SpeechRecognizerViewModel::StartAsync()
{
    const Async::OwnerGuard alive(this);
    // Taken before the first wait, so the checks after it use the coroutine's own token.
    const auto leaving = _leaving->Token();
    _engine.ConfigureOnce();

    if (!_engine.IsInitializationCompleted()) {
        // Returns at once while a handshake is under way (at launch, on resume): its end is
        // awaited, and leaving the page ends the wait.
        co_await alive(_startupManager.InitializeAsync());
        co_await alive(Patterns::StateServiceExtensions::WaitForSettledStateAsync(_startupManager, leaving));
        const auto xml = _startupRepository.Model()->Xml;
        // Being Ready is not enough: an empty answer gives the engine nothing to initialize from,
        // so it counts as a failure too.
        if (_startupManager.State() != Patterns::ServiceState::Ready || xml.isEmpty()) {
            // The handshake failed: the dialog shows it, and its retry starts a new one.
            _starting = false;
            _recognizer->ShowError(Parlotune::Resources::Strings::ErrorNetwork());
            co_return;
        }
        _engine.InitializeWithXml(xml.toStdString(),
                                  Startup::StartupModel::ParlotuneSettingsPath.toString().toStdString());
    }

    // Checked after the settings are handed over: a page left meanwhile still passes them to the
    // engine, and only the start of listening is skipped.
    if (leaving.IsCancellationRequested())
        co_return;
    _recognizer->StartRecognition(_localeProvider.GetLocale(), Parlotune::LanguageModel::General);
}

void SpeechRecognizerViewModel::RetryRequested()
{
    if (_starting || _leaving->IsCancellationRequested())
        return;
    _starting = true;
    Async::Detach(StartAsync());
}

void SpeechRecognizerViewModel::RecognizerFinished(const QString& result)
{
    // Going back may end this page: only what outlives it is used afterwards.
    auto& eventAggregator = _eventAggregator;
    try {
        // Navigation comes before the blank check, so a result such as "  " closes the page
        // without a search. `result` stays valid after the page is gone, because the queued call
        // holds its own copy.
        if (_navigationService.CanGoBack())
            _navigationService.GoBack();
        if (result.trimmed().isEmpty())
            return;
        eventAggregator.Publish(SearchMessage(result, Serp::QuerySource::voice), Mvvm::Delivery::UiThread);
    } catch (...) {
        // Qt does not support exceptions leaving a slot called from the event loop, so they end
        // here.
        Tovrin::Common::Logger::SendError(std::current_exception());
    }
}

} // namespace Tovrin::Search::App::ViewModels
