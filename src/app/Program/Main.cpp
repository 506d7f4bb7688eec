/*
 * Starts the program in a fixed order: command line, data folder, application object,
 * single-instance check, then the platform services, the App and the QML window. Early exits
 * return a code before the event loop runs. The services are locals of main that App works with,
 * so they are declared before it and destroyed after it. Once the window is created, the callback
 * connects it to the services and reports the launch; from then on signals drive the app.
 */
#include <cstdio>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "Themes/ThemeMode.h"
#include "app/Program/App.h"
#include "app/Program/CommandLine.h"
#include "app/Program/WindowServices.h"
#include "app/ThemeUtils.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/BackRequests.h"
#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/PictureDecoding.h"
#include "platform/SettingsStore.h"
#include "platform/ShellServices.h"
#include "platform/SingleInstance.h"
#include "platform/UnhandledExceptions.h"

// Statically linked QML modules need these imports; each name is the module's URI with underscores
// for dots, plus Plugin.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_KavloPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_SpeechPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

int main(int argc, char* argv[])
{
    using namespace Tovrin::Platform;
    using Tovrin::Search::Program::App;
    // Installed first so that it covers the whole start.
    UnhandledExceptions::InstallTerminateHandler();
    // Name and version are set before parsing because --version prints them without an application
    // object.
    QCoreApplication::setApplicationName(QStringLiteral("Tovrin.Search"));
    QCoreApplication::setApplicationVersion(PackageInfo::VersionText());

    const auto parsed = Tovrin::Search::Program::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    const auto& options = std::get<Tovrin::Search::Program::StartOptions>(parsed);

    // An optional lets the folder be built inside the try block and still live until main returns.
    std::optional<DataFolder> dataFolder;
    try {
        dataFolder.emplace(options.dataFolder);
    } catch (const StorageException& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    // The browser page loads the web engine's QML module when it first opens; the engine needs
    // contexts shared before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreferPlainFontFiles();
    GuardedApplication application(argc, argv);
    InstallPictureDecoding();
    Tovrin::Search::Themes::ThemeMode::UseFontFamily();
    SingleInstance instance(dataFolder->Root());
    // A second start on the same data folder leaves here, before it opens the settings or the
    // execution state.
    if (!instance.TryBecomePrimary())
        return 0;

    JsonSettingsStore settings(dataFolder->SettingsFilePath());
    if (const auto& damage = settings.DamageReport())
        qWarning().noquote() << *damage;

    ExecutionStateFile executionState(dataFolder->FilePath(QStringLiteral("execution-state")));
    ApplicationLifecycle lifecycle(executionState);
    BackRequests backRequests;
    TerminationSignal termination;
    // Terminated is the state on which App::OnLaunched restores the page instead of starting
    // afresh.
    QObject::connect(&termination, &TerminationSignal::terminationRequested, &lifecycle, [&lifecycle] {
        QCoro::connect(lifecycle.EndRunAsync(PreviousExecutionState::Terminated), &lifecycle, [] {});
    });
    // Queued, so quit runs from the event loop after the code that emitted runEnded has returned.
    QObject::connect(&lifecycle, &ApplicationLifecycle::runEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::activationRequested, &lifecycle,
                     &ApplicationLifecycle::Activate);

    Tovrin::Globalization::ResourceLoader::SetLanguage(SystemLanguage());
    ThemeSource theme(options.deployment.device.theme);
    Tovrin::Search::Themes::ThemeMode::Instance().Follow(theme);
    Tovrin::Search::App::ThemeUtils::Follow(theme);

    DeploymentSettings deployment = options.deployment;
    DeviceFacts deviceFacts(settings);
    PackageInfo packageInfo;
    NetworkState networkState;
    Tovrin::Search::Program::WindowServices windowServices;
    UriLauncher uriLauncher(windowServices);
    Geolocator geolocator(settings, windowServices, options.deployment.device.locationAccess,
                          MakePositionSource(options.deployment.device));
    HandlePrivacySettingsUri(uriLauncher, geolocator);
    DesktopEntryPackages installedPackages;

    App app({deployment, settings, *dataFolder, deviceFacts, windowServices, packageInfo, geolocator,
             networkState, lifecycle, uriLauncher, installedPackages, windowServices, windowServices,
             windowServices, windowServices},
            backRequests);
    // The three handlers connected below take their services from the container, so Configure has
    // to fill it first.
    app.Configure();
    QObject::connect(&lifecycle, &IApplicationLifecycle::suspending, &app, &App::OnSuspending);
    QObject::connect(&lifecycle, &IApplicationLifecycle::resuming, &app, &App::OnResuming);
    QObject::connect(&lifecycle, &IApplicationLifecycle::activated, &app, &App::OnLaunched);

    ProgressIndicator progress;
    QQmlApplicationEngine engine;
    // Queued because a load can fail before exec starts, when a direct exit call would have no
    // effect.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &application,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    // The window is attached to its services before OnLaunched shows the first page. Later
    // activations reach OnLaunched through the activated signal instead.
    Tovrin::Search::Program::LoadMainWindow(engine, progress, [&](QQuickWindow& window) {
        lifecycle.Watch(window);
        // The system bus and logind's sleep lock are synchronous calls: made after the first frame.
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &lifecycle, [&lifecycle] { lifecycle.WatchSystemSleep(); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        backRequests.Watch(window);
        windowServices.Attach(engine, window);
        app.OnWindowCreated(window);
        app.OnLaunched(lifecycle.PreviousState());
    });
    return QGuiApplication::exec();
}
