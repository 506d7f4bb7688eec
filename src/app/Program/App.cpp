/*
 * Joins the platform's events to the container's services. Configure runs first: it hands the
 * analytics SDK its environment, installs the logger's sink and fills the container, from which
 * the other steps then take the navigation and the lifecycle manager. OnLaunched brings the main
 * page to the front before it reports how the app started, while suspension and resumption are
 * passed straight on. Window creation supplies the screen measurements and decides when the
 * analytics worker starts.
 */
#include "app/Program/App.h"

#include <cstdio>

#include <QQuickWindow>

#include "analytics/Log/TessavoLogger.h"
#include "analytics/Platform/CurrentApplicationLifetimeEventSource.h"
#include "analytics/Platform/WinRtDevicePropertiesProvider.h"
#include "analytics/TessavoBootstrapper.h"
#include "app/IInitializationManager.h"
#include "app/ViewModels/IBackHandler.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "base/Common/Logger.h"
#include "platform/UnhandledExceptions.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Program {

using Platform::PreviousExecutionState;
using SearchContainer = ::Tovrin::Search::App::Container;

App::App(PlatformServices platform, Platform::IBackRequests& backRequests, QObject* parent)
    : QObject(parent)
    , _platform(platform)
    , _backRequests(backRequests)
{}

void App::Configure()
{
    // The flag is set before the work, so a second call returns at once, even after a first one
    // that threw.
    if (std::exchange(_configured, true))
        return;

    Tessavo::TessavoBootstrapper::SetEnvironment({
        .localFolder = _platform.localFolder.Path(),
        .startupHost = QUrl(_platform.deployment.analyticsStartupHost),
        .deviceFacts = &_platform.deviceFacts,
        .packageInfo = &_platform.packageInfo,
        .geolocator = &_platform.geolocator,
        .networkState = &_platform.networkState,
        .lifecycle = &_platform.lifecycle,
        .workerAfterFirstFrame = true,
    });
    auto sink = std::make_shared<Log::TessavoLogger>();
    // Init comes before AddLogger, so the logger never holds this sink without its key.
    sink->Init(_platform.deployment.analyticsApiKey);
    Tovrin::Common::Logger::AddLogger(std::move(sink));
    Platform::UnhandledExceptions::SetHandler(&App::OnUnhandledException);

    SearchContainer::Init(_container,
                          [this](Mvvm::Container& container) { AddRegistrations(container, _platform); });

    connect(&_backRequests, &Platform::IBackRequests::backRequested, this, &App::AppBackRequested);
}

void App::OnLaunched(PreviousExecutionState previousState)
{
    // The main page is the root at every start, with nothing to go back to.
    auto& navigation = *SearchContainer::Get<Mvvm::NavigationService>();
    const auto mainViewModel = SearchContainer::Get<::Tovrin::Search::App::ViewModels::MainViewModel>();
    // On a repeated activation the main page may already be shown; then only the back stack is
    // cleared. With another page open, the navigation returns to the main one.
    if (navigation.Current() != mainViewModel)
        navigation.NavigateTo<::Tovrin::Search::App::ViewModels::MainViewModel>();
    navigation.ClearBackStack();

    auto& initialization = *SearchContainer::Get<::Tovrin::Search::App::IInitializationManager>();
    switch (previousState) {
    case PreviousExecutionState::Running:
    case PreviousExecutionState::Suspended:
        initialization.OnRelaunching();
        break;
    case PreviousExecutionState::Terminated:
        initialization.OnRestoring();
        break;
    case PreviousExecutionState::NotRunning:
    case PreviousExecutionState::ClosedByUser:
        initialization.OnLaunching();
        break;
    }
}

void App::OnSuspending(Platform::SuspendingOperation* operation)
{
    SearchContainer::Get<::Tovrin::Search::App::IInitializationManager>()->OnSuspending(*operation);
}

void App::OnResuming()
{
    SearchContainer::Get<::Tovrin::Search::App::IInitializationManager>()->OnResuming();
}

void App::OnUnhandledException(std::exception_ptr exception)
{
    // Every sink reports the crash; the analytics SDK also follows the event itself to save its
    // state, and knows the error from its sink, so analytics counts it once.
    Tovrin::Common::Logger::SendCrash(exception);
    // The pointer is moved only now, after the logger has used it. Without an event source the
    // crash goes to the logger's sinks alone.
    if (auto* source = Tessavo::TessavoBootstrapper::LifetimeEventSource())
        source->RaiseUnhandledException(std::move(exception));
}

void App::OnWindowCreated(QWindow& window)
{
    if (auto* device = Tessavo::TessavoBootstrapper::DevicePropertiesProvider())
        device->MeasureScreen(Platform::WindowScreenFacts(window));
    // The analytics worker's thread starts once the first frame is out, not in competition with it.
    auto* quickWindow = qobject_cast<QQuickWindow*>(&window);
    // Other window types have no frameSwapped signal to wait for, so the worker starts at once.
    if (!quickWindow) {
        Tessavo::TessavoBootstrapper::StartWorker();
        return;
    }
    // The signal repeats with each frame; the single-shot connection ends after the first. With
    // this as context, the call runs on the UI thread even if the render thread emits the signal.
    connect(quickWindow, &QQuickWindow::frameSwapped, this, &Tessavo::TessavoBootstrapper::StartWorker,
            Qt::SingleShotConnection);
}

void App::AppBackRequested(Platform::BackRequestedEventArgs* args)
{
    RouteBackRequest(*SearchContainer::Get<Mvvm::NavigationService>(), *args);
}

void App::RouteBackRequest(Mvvm::NavigationService& navigation, Platform::BackRequestedEventArgs& args)
{
    const auto page = navigation.Current();
    if (!page)
        return;
    if (auto* handler = dynamic_cast<::Tovrin::Search::App::ViewModels::IBackHandler*>(page.get())) {
        ::Tovrin::Search::App::ViewModels::CancelEventArgs cancel;
        handler->OnBack(cancel);
        if (cancel.Cancel) {
            args.handled = true;
            return;
        }
    }
    // OnLaunched clears the back stack, so a request that the main page declines right after a
    // start ends here, still unhandled.
    if (!navigation.CanGoBack())
        return;
    args.handled = true;
    navigation.GoBack();
}

} // namespace Tovrin::Search::Program
