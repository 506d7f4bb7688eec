// Renders the app's window after a search against the stand-in to a PNG file, on one of the
// result tabs or on the image page, for looking at it:
//   tovrin-tabs-gallery --query Q --out FILE [--tab N] [--picture K] [--value AMOUNT] [--dark]
//                       [--width W] [--height H] [--lang ru]
// The program's own registrations and window; only the platform's services are stand-ins.
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "app/Container.h"
#include "app/FakePlatform.h"
#include "app/Program/App.h"
#include "app/Program/Registrations.h"
#include "app/Program/WindowServices.h"
#include "app/ThemeUtils.h"
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "platform/BackRequests.h"
#include "platform/ShellServices.h"
#include "standin/Server.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_KavloPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_SpeechPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin;
using Search::App::ViewModels::MainViewModel;

template <class Condition> bool Until(Condition condition, int milliseconds = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The condition never holds, so this runs the event loop for the whole time. A plain sleep would
// stop animations and replies.
void Settle(int milliseconds)
{
    Until([] { return false; }, milliseconds);
}

// Looks through the tabs by their real type and returns the first match, or null when the search
// gave no such tab. Callers have to test the result.
template <class T> T* TabOf(const MainViewModel& main)
{
    for (int i = 0; i < main.Verticals().Count(); ++i)
        if (auto* tab = dynamic_cast<T*>(main.Verticals().At(i)))
            return tab;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme =
        Search::Testing::ParseGalleryOptions(application, parser, 720,
                                             {{"query", "the search", "text"},
                                              {"tab", "the tab to show, from 0", "index", "0"},
                                              {"picture", "open the image page on this thumbnail", "index"},
                                              {"value", "type this amount into the converter", "amount"}});
    Search::App::ThemeUtils::Follow(*theme);

    Standin::Server server;
    Search::Testing::FakePlatform fakes;
    auto& deployment = fakes.deployment;
    const auto address = QString::fromStdString(server.Address());
    // The hosts are redirected before the services are built from the fakes below, so that the
    // requests made to them go to the in-process server.
    for (QString* host : {&deployment.startupHost, &deployment.defaultHost, &deployment.regionHost,
                          &deployment.mapsHost, &deployment.weatherIconHost})
        *host = address;
    // Passed to the services while it has no window yet; Attach gives it one in the callback
    // below.
    Search::Program::WindowServices window;
    Platform::BackRequests backRequests;
    Search::Program::App app(fakes.Services(window), backRequests);
    Search::App::Container container;
    Search::App::Container::Init(
        container, [&](Mvvm::Container& c) { Search::Program::AddRegistrations(c, fakes.Services(window)); });

    Platform::ProgressIndicator progress;
    QQmlApplicationEngine engine;
    QQuickWindow* shown = nullptr;
    // The callback gets the window before the app is launched: it is attached to the services and
    // sized first, and OnLaunched comes last. It also records the window, so a null pointer after
    // the call means that none was created.
    Search::Program::LoadMainWindow(engine, progress, [&](QQuickWindow& created) {
        shown = &created;
        window.Attach(engine, created);
        created.resize(parser.value("width").toInt(), parser.value("height").toInt());
        app.OnLaunched(Platform::PreviousExecutionState::NotRunning);
    });
    if (!shown)
        return 1;

    auto main = Search::App::Container::Get<MainViewModel>();
    main->SetText(parser.value("query"));
    main->SearchCommand()->Execute({});
    // Waits up to the default ten seconds for the results. The tabs are looked up only after this.
    if (!Until([&] { return main->HasResults(); })) {
        std::fprintf(stderr, "no results\n");
        return 1;
    }
    // Only some searches bring a converter. The amount is entered once calculation is enabled; if
    // that wait runs out, the program carries on all the same.
    if (auto* converter = TabOf<Search::App::ViewModels::ConverterVerticalViewModel>(*main)) {
        Until([&] { return converter->IsCalculationEnabled(); });
        if (parser.isSet("value"))
            converter->SetFromValueString(parser.value("value"));
    }
    // The tab is selected after the converter has its amount, and the pause then lets the new tab
    // load and its animations finish.
    main->SetSelectedVerticalIndex(parser.value("tab").toInt());
    Settle(1500);
    if (parser.isSet("picture")) {
        auto* images = TabOf<Search::App::ViewModels::ImagesVerticalViewModel>(*main);
        // The index counts from 0, so --picture 3 needs at least four thumbnails: with three,
        // Count() <= 3 holds and the program stops with an error. The same error covers a search
        // without an image tab.
        if (!images || images->Count() <= parser.value("picture").toInt()) {
            std::fprintf(stderr, "no such picture\n");
            return 1;
        }
        (*images)[parser.value("picture").toInt()].ClickCommand()->Execute({});
        Settle(1500);
    }
    shown->grabWindow().save(parser.value("out"));
    return 0;
}
