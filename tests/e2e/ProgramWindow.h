#pragma once

#include <functional>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>

#include "app/Program/App.h"
#include "app/Program/WindowServices.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"
#include "platform/Deployment.h"
#include "platform/ShellServices.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Search::EndToEnd {

/// Sends every host of the deployment to the stand-in.
inline void PointAtStandin(Platform::DeploymentSettings& deployment, const Standin::Server& server)
{
    const auto address = QString::fromStdString(server.Address());
    for (QString* host :
         {&deployment.startupHost, &deployment.defaultHost, &deployment.regionHost, &deployment.mapsHost,
          &deployment.weatherIconHost, &deployment.speechStartupHost, &deployment.analyticsStartupHost})
        *host = address;
}

/// The program's window, loaded as the program loads it and wired to its services as its main
/// does: the lifecycle and the back requests watch it, the window services attach to it, and the
/// app learns of it and is launched. Null when the window did not load.
inline QQuickWindow* LoadProgramWindow(QQmlApplicationEngine& engine, Platform::ProgressIndicator& progress,
                                       Program::App& app, Program::WindowServices& windowServices,
                                       Platform::ApplicationLifecycle& lifecycle,
                                       Platform::BackRequests& backRequests)
{
    QQuickWindow* loaded = nullptr;
    Program::LoadMainWindow(engine, progress, [&](QQuickWindow& window) {
        loaded = &window;
        lifecycle.Watch(window);
        backRequests.Watch(window);
        windowServices.Attach(engine, window);
        app.OnWindowCreated(window);
        app.OnLaunched(lifecycle.PreviousState());
    });
    return loaded;
}

/// Closes the program's window as a user does and waits until the run it ends is over, as the
/// program's is (its suspension has run to its end), and `settled` holds; with no window, only
/// for `settled`.
inline void CloseProgramWindow(QQuickWindow* window, Platform::ApplicationLifecycle& lifecycle,
                               const std::function<bool()>& settled)
{
    bool ended = !window;
    const auto connection = QObject::connect(&lifecycle, &Platform::ApplicationLifecycle::runEnded,
                                             &lifecycle, [&ended] { ended = true; });
    if (window)
        window->close();
    Tovrin::Testing::WaitUntil([&] { return ended && settled(); });
    QObject::disconnect(connection);
}

} // namespace Tovrin::Search::EndToEnd
