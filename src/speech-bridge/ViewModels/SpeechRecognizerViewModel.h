#pragma once

#include <memory>

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "app/ViewModels/IBackHandler.h"
#include "backend/common/ILocaleProvider.h"
#include "backend/common/IStartupManager.h"
#include "backend/startup/StartupModel.h"
#include "base/Storage/IRepository.h"
#include "platform/async/Cancellation.h"
#include "platform/mvvm/EventAggregator.h"
#include "platform/mvvm/NavigationService.h"
#include "platform/mvvm/Screen.h"
#include "speech-bridge/Speech/ISpeechEngine.h"
#include "speech-bridge/UI/RecognizerControl.h"

namespace Tovrin::Search::App::ViewModels {

/// The speech page: it configures the engine once per process, gives it the backend's start-up
/// answer when it has none yet, starts recognition in its dialog and turns the finished text
/// into a voice search. Leaving the page ends its waits and cancels the recognizer, so nothing
/// starts the microphone on a closed page.
class SpeechRecognizerViewModel : public Mvvm::Screen, public IBackHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made by the application")
    Q_PROPERTY(Tovrin::Parlotune::UI::RecognizerControl* recognizer READ RecognizerObject CONSTANT)

public:
    SpeechRecognizerViewModel(Mvvm::EventAggregator& eventAggregator, Common::ILocaleProvider& localeProvider,
                              Mvvm::NavigationService& navigationService,
                              Common::IStartupManager& startupManager,
                              Storage::IRepository<Startup::StartupModel>& startupRepository,
                              Speech::ISpeechEngine& engine,
                              Parlotune::UI::RecognizerControl::Engine recognizers =
                                  Parlotune::UI::RecognizerControl::LibraryEngine());
    ~SpeechRecognizerViewModel() override;

    Parlotune::UI::RecognizerControl& Recognizer() { return *_recognizer; }
    Parlotune::UI::RecognizerControl* RecognizerObject() const { return _recognizer; }

    /// Cancels the engine's recognizer; the request goes on, so the page is left.
    void OnBack(CancelEventArgs& args) override;
    /// The page's own back button: the same as the system's back request.
    Q_INVOKABLE void goBack();

protected:
    void OnViewReady() override;
    void OnDeactivate(bool close) override;

private:
    QCoro::Task<> StartAsync();
    void RecognizerFinished(const QString& result);
    void RetryRequested();

    Mvvm::EventAggregator& _eventAggregator;
    Common::ILocaleProvider& _localeProvider;
    Mvvm::NavigationService& _navigationService;
    Common::IStartupManager& _startupManager;
    Storage::IRepository<Startup::StartupModel>& _startupRepository;
    Speech::ISpeechEngine& _engine;
    QPointer<Parlotune::UI::RecognizerControl> _recognizer;
    std::unique_ptr<Async::CancellationSource> _leaving;
    bool _starting = false;
};

} // namespace Tovrin::Search::App::ViewModels
