#pragma once

#include <exception>
#include <memory>

#include <QObject>
#include <QWindow>

#include "app/Container.h"
#include "app/Program/Registrations.h"
#include "platform/BackRequests.h"
#include "platform/mvvm/NavigationService.h"

namespace Tovrin::Search::Program {

/// The application object: owns the container, wires the analytics SDK, the logger and the back
/// request at start, and turns the platform's activation, suspension, resumption and unhandled
/// errors into the lifecycle manager's steps and the logger's crash report. UI thread only.
class App final : public QObject
{
    Q_OBJECT

public:
    App(PlatformServices platform, Platform::IBackRequests& backRequests, QObject* parent = nullptr);

    /// Once, before the first window: the analytics sink and its activation with the deployment's
    /// key, the sink's registration with the logger, the container's registrations, and the
    /// subscription to back requests.
    void Configure();

    /// A start of the app, by how the previous run ended or how the running one was activated.
    void OnLaunched(Platform::PreviousExecutionState previousState);
    void OnSuspending(Platform::SuspendingOperation* operation);
    void OnResuming();
    /// Reports an error that nobody handled to every sink of the logger as a crash, and to the
    /// analytics SDK's own crash report. Any thread.
    static void OnUnhandledException(std::exception_ptr exception);

    /// Measures the screen for the analytics SDK, on the UI thread, once the window exists.
    void OnWindowCreated(QWindow& window);

    ::Tovrin::Search::App::Container& GetContainer() { return _container; }

    /// The back request goes to the shown page's view model first when it is an IBackHandler;
    /// unless that consumed it, the navigation goes back when it can. Only a request acted on is
    /// marked handled; with no page shown it is left alone.
    static void RouteBackRequest(Mvvm::NavigationService& navigation, Platform::BackRequestedEventArgs& args);

private:
    void AppBackRequested(Platform::BackRequestedEventArgs* args);

    PlatformServices _platform;
    Platform::IBackRequests& _backRequests;
    ::Tovrin::Search::App::Container _container;
    bool _configured = false;
};

} // namespace Tovrin::Search::Program
