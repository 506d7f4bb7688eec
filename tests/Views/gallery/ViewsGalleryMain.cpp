// Renders the app's window with the main page in one of its states to a PNG file:
//   tovrin-views-gallery --out FILE [--dark] [--width W] [--height H] [--lang ru]
//                        [--state home|history|suggest|results|loading|error|about|browser|browser-document|
//                                 browser-error] [--camera PICTURE]
// With --camera the scanner page is opened over the main page, its camera seeing the picture: a
// code gives the result, a picture without one the scanning state, a missing file the failure.
#include <stdexcept>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Views/tests/MainWindowScene.h"
#include "app/MediaTesting.h"
#include "app/Resources/ScannerStrings.h"
#include "app/ViewModels/About/AboutTesting.h"
#include "app/ViewModels/Browser/WebBrowserViewModel.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "backend/serp/Models/Images/ImagesVerticalModel.h"
#include "backend/serp/Models/News/NewsVerticalModels.h"
#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "platform/PictureCamera.h"
#include "support/Await.h"
#include "support/FakeLifecycle.h"
#include "support/FakeShell.h"

// Static QML plugins have to be named in the executable, or the modules they register are missing
// when the window is loaded.
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin::Search;
using Views::Testing::MainWindowScene;

/// Gives the view models what the state shows before the first frame.
void Fill(MainWindowScene& scene, const QString& state, bool russian)
{
    const auto texts = [russian](const char* en, const char* ru) {
        return russian ? QString::fromUtf8(ru) : QString::fromUtf8(en);
    };
    if (state == u"history") {
        // The element type of the list is deduced from the first entry, which is why only that one
        // spells out std::pair. The second entry is markup in both languages, so the picture shows
        // how the page draws a query that has tags in it.
        for (const auto& [en, ru] : {std::pair{"pizza near me", "пицца рядом"},
                                     {"<img src=\"http://x/\">", "<img src=\"http://x/\">"},
                                     {"currency rates", "курсы валют"},
                                     {"train timetable", "расписание электричек"},
                                     {"weather tomorrow", "погода завтра"}})
            scene.history.SaveQuery(texts(en, ru));
        // The history needs nothing more; the entries are saved before the window opens.
        return;
    }
    if (state == u"suggest") {
        for (const auto& [en, ru] : {std::pair{"weather tomorrow", "погода завтра"},
                                     {"weather in vienna", "погода в вене"},
                                     {"weather radar", "погода радар осадков"},
                                     {"weather for the weekend", "погода на выходные"}})
            scene.suggestions.push_back(std::make_shared<Suggest::Models::SuggestItemModel>(texts(en, ru)));
        // The fact goes in last, after the four plain suggestions. All of them must be in place
        // before Show types the text that they answer.
        auto fact = std::make_shared<Suggest::Models::FactSuggestItemModel>();
        fact->Text = texts("+4 °C, cloudy", "+4 °C, облачно");
        fact->Description = texts("Weather in Vienna now", "Погода в Вене сейчас");
        scene.suggestions.push_back(fact);
    }
}

/// Takes the page to the state once it is shown.
void Show(MainWindowScene& scene, const QString& state, bool russian)
{
    const auto texts = [russian](const char* en, const char* ru) {
        return russian ? QString::fromUtf8(ru) : QString::fromUtf8(en);
    };
    // The window is already open and exposed by now, so the steps below act on a page that is
    // being shown.
    scene.StartChildren();
    if (state == u"history") {
        scene.main->SetIsSearchBarFocused(true);
    } else if (state == u"suggest") {
        // The bar is focused before the text is set, in the order in which a user would do it.
        scene.main->SetIsSearchBarFocused(true);
        scene.main->SetText(texts("weather", "погода"));
    } else if (state == u"results" || state == u"loading" || state == u"error") {
        // The three states share one search and differ in what follows: "results" gets a page,
        // "error" gets an exception, and "loading" gets neither, so its request stays pending. The
        // features are switched on before the search starts.
        scene.features.video = scene.features.news = scene.features.maps = true;
        scene.StartSearch(texts("weather in vienna", "погода в вене"));
        if (state == u"results") {
            namespace Models = Serp::Models;
            // Ten sites come first, followed by the image, video and news tabs, in the same order
            // as the titles below.
            scene.serp.Answer(Testing::Page({Testing::SitesPage(10),
                                             std::make_shared<Models::Images::ImagesVerticalModel>(),
                                             std::make_shared<Models::Video::VideoVerticalModel>(),
                                             std::make_shared<Models::News::NewsStoryVerticalModel>()}));
        } else if (state == u"error") {
            scene.serp.Fail(std::make_exception_ptr(std::runtime_error("HTTP 500")));
        }
        // Lets queued work finish, so that the tabs read below reflect the answer or the failure.
        QCoreApplication::processEvents();
        // The test's tabs have no titles of their own; the More tab has.
        const std::pair<const char*, const char*> titles[] = {
            {"Sites", "Сайты"}, {"Pictures", "Картинки"}, {"Video", "Видео"}, {"News", "Новости"}};
        // The last tab is left out because it is the More tab, and the second bound keeps the
        // index inside titles. With five tabs, indices 0 to 3 get a title and index 4 keeps its
        // own.
        for (int i = 0; i < scene.main->Verticals().Count() - 1 && i < 4; ++i)
            scene.main->Verticals().At(i)->setProperty("title", texts(titles[i].first, titles[i].second));
        scene.main->SetIsSearchBarFocused(false);
    }
}

/// one, or a page on a port where nothing listens.
Tovrin::Search::App::ViewModels::WebBrowserParameters Browsing(const QString& state, bool russian)
{
    Tovrin::Search::App::ViewModels::WebBrowserParameters parameters;
    parameters.TitleBackgroundColor = QColor(0x0E, 0x5A, 0x5A);
    // The error state gives only an address and the other states give only content, so those need
    // no network. The early return also leaves IsTitleVisible at its default.
    if (state == "browser-error") {
        parameters.Url = QStringLiteral("http://127.0.0.1:9/");
        return parameters;
    }
    parameters.Content = russian
                             ? QString::fromUtf8("<html><head><title>Штормовое предупреждение</title></head>"
                                                 "<body style='font-family:sans-serif;padding:16px'>"
                                                 "<h2>Штормовое предупреждение</h2><p>Сегодня вечером "
                                                 "ожидается сильный ветер до 25 м/с.</p></body></html>")
                             : QStringLiteral("<html><head><title>Storm warning</title></head>"
                                              "<body style='font-family:sans-serif;padding:16px'>"
                                              "<h2>Storm warning</h2><p>Strong wind of up to 25 m/s is "
                                              "expected tonight.</p></body></html>");
    // Only "browser-document" hides the title; plain "browser" shows it over the same content.
    parameters.IsTitleVisible = state != "browser-document";
    return parameters;
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt takes this attribute into account when the application object is constructed, so it has
    // to be set before that line.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme = Testing::ParseGalleryOptions(application, parser, 720,
                                                    {{"state", "state of the page", "name", "home"},
                                                     {"camera", "open the scanner on this picture", "file"}});
    // An unknown state is not rejected: it matches no branch here, in Fill or in Show, and gives
    // the plain main page, as "home" does.
    const QString state = parser.value("state");
    const bool russian = parser.value("lang") == u"ru";

    MainWindowScene scene;
    scene.texts.texts.clear(); // the catalogues' texts, not the tests' own
    // Comes before Open, so that the first frame already has its data.
    Fill(scene, state, russian);
    // These objects stand outside the branches below because the factories capture them by
    // reference, and the pages made from them are still on screen when the picture is taken.
    Testing::AboutServices about;
    Tovrin::Testing::FakeApplicationView view;
    // The device reports the same size that the window is given further down, so that the scanner
    // page and the window agree.
    Tovrin::Testing::FakeDeviceInfo screen(
        QSizeF(parser.value("width").toDouble(), parser.value("height").toDouble()));
    Testing::RecordingLauncher launcher;
    Tovrin::Testing::FakeClipboard clipboard;
    Tovrin::Testing::FakeApplicationLifecycle lifecycle;
    Tovrin::Platform::PictureCamera camera(parser.value("camera"));
    Tovrin::Mvvm::EventAggregator aggregator;
    QQuickWindow* window = scene.Open();
    if (!window) {
        qCritical().noquote() << scene.error;
        return 1;
    }
    // The state is tested before --camera, so the scanner opens only when the state is neither
    // "about" nor a browser one. Each branch registers its page's view model first and then
    // navigates to it, since the registration is what tells the container how to make it.
    if (state == u"about") {
        scene.container.PerRequest<App::ViewModels::AboutViewModel>(
            [&](Tovrin::Mvvm::Container&) { return about.MakeShared(scene.Navigation()); });
        // The page goes on top of the main page, which stays beneath it in the navigation.
        scene.Navigation().NavigateTo<App::ViewModels::AboutViewModel>();
    } else if (state.startsWith(u"browser")) {
        using App::ViewModels::WebBrowserViewModel;
        scene.container.PerRequest<WebBrowserViewModel>([&](Tovrin::Mvvm::Container&) {
            return std::make_shared<WebBrowserViewModel>(view, scene.Navigation());
        });
        // The prefix covers all three browser states; Browsing turns the exact name into what the
        // page shows.
        scene.Navigation().NavigateTo<WebBrowserViewModel>(Browsing(state, russian));
    } else if (parser.isSet("camera")) {
        using App::ViewModels::ScannerViewModel;
        scene.container.PerRequest<ScannerViewModel>([&](Tovrin::Mvvm::Container&) {
            return std::make_shared<ScannerViewModel>(screen, aggregator, launcher, scene.Navigation(),
                                                      camera, clipboard, lifecycle);
        });
        scene.Navigation().NavigateTo<ScannerViewModel>();
        // Current() is the scanner only after the navigation above, so the pointer is taken here
        // and not earlier.
        const auto scanner = std::dynamic_pointer_cast<ScannerViewModel>(scene.Navigation().Current());
        // The scene's clock is its own: each poll lets one scanning pass run.
        Tovrin::Testing::WaitUntil(
            [&] {
                // Time in the scene moves only when it is advanced, so each check steps it by one
                // decoding interval.
                scene.clock.Advance(ScannerViewModel::DecodeInterval);
                // A decoded code or the failure message ends the wait early. A picture without a
                // code gives neither, so the two seconds run out, and the ignored result lets the
                // scanning state be photographed.
                return scanner->HasResult() ||
                       scanner->Message() == App::Resources::ScannerStrings::FailureMessage();
            },
            std::chrono::seconds(2));
    }
    window->resize(parser.value("width").toInt(), parser.value("height").toInt());
    // Show comes after the window is exposed, so that focus changes and transitions take place in
    // a window that is really drawn.
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    Show(scene, state, russian);
    // The panel slides in, animations settle and a web page renders before the picture is taken.
    QTest::qWait(state.startsWith(u"browser") ? 4000 : 1500);
    // The exit code is 0 only when the picture was written, so a script can rely on it.
    return window->grabWindow().save(parser.value("out")) ? 0 : 1;
}
