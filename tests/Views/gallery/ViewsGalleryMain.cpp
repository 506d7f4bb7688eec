// Renders the app's window with the main page in one of its states, or another page over it, to
// a PNG file:
//   tovrin-views-gallery --out FILE [--dark] [--width W] [--height H] [--lang ru]
//                        [--state home|history|suggest|results|loading|error|about|browser|browser-document|
//                                 browser-error]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Views/tests/MainWindowScene.h"
#include "app/ViewModels/About/AboutTesting.h"
#include "app/ViewModels/Browser/WebBrowserViewModel.h"
#include "support/FakeShell.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin::Search::Views::Testing;

void Fill(MainViewModel& vm, const QString& state, bool russian)
{
    const auto texts = [russian](const char* en, const char* ru) {
        return russian ? QString::fromUtf8(ru) : QString::fromUtf8(en);
    };
    vm.isSearchBarVisible = true;
    if (state == "home") {
        vm.kavloVisibility = true;
        return;
    }
    if (state == "history") {
        for (const auto& [en, ru] : {std::pair{"weather tomorrow", "погода завтра"},
                                     {"train timetable", "расписание электричек"},
                                     {"currency rates", "курсы валют"},
                                     {"<img src=\"http://x/\">", "<img src=\"http://x/\">"},
                                     {"pizza near me", "пицца рядом"}})
            vm.suggest.history.Append(std::make_shared<HistoryItemViewModel>(texts(en, ru)));
        vm.suggest.historyVisibility = true;
        vm.suggest.suggestVisibility = vm.suggestVisibility = true;
        vm.isSearchBarFocused = true;
        return;
    }
    if (state == "suggest") {
        vm.text = texts("weather", "погода");
        for (const auto& [en, ru] : {std::pair{"weather", "погода"},
                                     {"weather tomorrow", "погода завтра"},
                                     {"weather in vienna", "погода в вене"},
                                     {"weather radar", "радар осадков"},
                                     {"weekend", "выходные"}})
            vm.suggest.wordList.Append(std::make_shared<SuggestWordViewModel>(texts(en, ru)));
        static FactSuggestItemViewModel fact(texts("+4 °C, cloudy", "+4 °C, облачно"),
                                             texts("Weather in Vienna now", "Погода в Вене сейчас"));
        vm.suggest.fact = &fact;
        vm.suggest.suggestVisibility = vm.suggestVisibility = true;
        vm.isSearchBarFocused = true;
        return;
    }
    vm.text = texts("weather in vienna", "погода в вене");
    for (const auto& [en, ru] : {std::pair{"Sites", "Сайты"},
                                 {"Pictures", "Картинки"},
                                 {"Video", "Видео"},
                                 {"News", "Новости"},
                                 {"Maps", "Карты"},
                                 {"More", "Ещё"}})
        vm.verticalList.Append(std::make_shared<SitesVerticalViewModel>(texts(en, ru)));
    vm.stateVisibility = state != "results";
    vm.state = state == "loading" ? 1 : state == "error" ? 3 : 0;
}

/// The browser's parameters for the state: a document of its own under a title strip or without
/// one, or a page on a port where nothing listens.
Tovrin::Search::App::ViewModels::WebBrowserParameters Browsing(const QString& state, bool russian)
{
    Tovrin::Search::App::ViewModels::WebBrowserParameters parameters;
    parameters.TitleBackgroundColor = QColor(0x0E, 0x5A, 0x5A);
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
    parameters.IsTitleVisible = state != "browser-document";
    return parameters;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace Tovrin;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme = Search::Testing::ParseGalleryOptions(application, parser, 720,
                                                            {{"state", "state of the page", "name", "home"}});

    Search::Views::Testing::MainWindowScene scene;
    const QString state = parser.value("state");
    const bool russian = parser.value("lang") == "ru";
    Fill(*scene.vm, state, russian);
    Search::Testing::AboutServices about;
    Testing::FakeApplicationView view;
    if (state == "about") {
        scene.container.PerRequest<Search::App::ViewModels::AboutViewModel>(
            [&](Mvvm::Container&) { return about.MakeShared(scene.navigation); });
        scene.navigation.NavigateTo<Search::App::ViewModels::AboutViewModel>();
    } else if (state.startsWith("browser")) {
        using Search::App::ViewModels::WebBrowserViewModel;
        scene.container.PerRequest<WebBrowserViewModel>(
            [&](Mvvm::Container&) { return std::make_shared<WebBrowserViewModel>(view, scene.navigation); });
        scene.navigation.NavigateTo<WebBrowserViewModel>(Browsing(state, russian));
    }
    QQuickWindow* window = scene.Open();
    if (!window) {
        qCritical().noquote() << scene.error;
        return 1;
    }
    window->resize(parser.value("width").toInt(), parser.value("height").toInt());
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    // The panel slides in, animations settle and a web page renders before the picture is taken.
    QTest::qWait(state.startsWith("browser") ? 4000 : 1500);
    return window->grabWindow().save(parser.value("out")) ? 0 : 1;
}
