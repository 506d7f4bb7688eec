// Renders the app's window with the main page in one of its states to a PNG file:
//   tovrin-views-gallery --out FILE [--dark] [--width W] [--height H] [--lang ru]
//                        [--state home|history|suggest|results|loading|error]
//                        [--camera PICTURE]
// With --camera the scanner page is opened over the main page, its camera seeing the picture: a
// code gives the result, a picture without one the scanning state, a missing file the failure.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/gallery/GalleryOptions.h"
#include "Views/tests/MainWindowScene.h"
#include "app/Resources/ScannerStrings.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "platform/PictureCamera.h"
#include "support/Await.h"
#include "support/FakeLifecycle.h"
#include "support/FakeShell.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)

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

/// The window as the device's screen.
class WindowScreen final : public Tovrin::Hardware::IDeviceInfoProvider
{
public:
    explicit WindowScreen(QSizeF size)
        : _size(size)
    {}
    QString Manufacturer() const override { return {}; }
    QString Model() const override { return {}; }
    QString Platform() const override { return {}; }
    QString OsFamily() const override { return {}; }
    QString OsVersion() const override { return {}; }
    QString DeviceId() const override { return {}; }
    QString DeviceId2() const override { return {}; }
    QSizeF ScreenSize() const override { return _size; }
    QSizeF LogicalScreenSize() const override { return _size; }
    double ScaleFactor() const override { return 1; }

private:
    QSizeF _size;
};

class NoLauncher final : public Tovrin::Common::ILauncher
{
public:
    void Launch(const QString&) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    using namespace Tovrin;
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const auto theme =
        Search::Testing::ParseGalleryOptions(application, parser, 720,
                                             {{"state", "state of the page", "name", "home"},
                                              {"camera", "open the scanner on this picture", "file"}});

    Search::Views::Testing::MainWindowScene scene;
    const QSizeF size(parser.value("width").toDouble(), parser.value("height").toDouble());
    WindowScreen screen(size);
    NoLauncher launcher;
    Testing::FakeClipboard clipboard;
    Testing::FakeApplicationLifecycle lifecycle;
    Platform::PictureCamera camera(parser.value("camera"));
    Mvvm::EventAggregator aggregator;
    scene.container.PerRequest<Search::App::ViewModels::ScannerViewModel>([&](auto&) {
        return std::make_shared<Search::App::ViewModels::ScannerViewModel>(
            screen, aggregator, launcher, scene.navigation, camera, clipboard, lifecycle);
    });
    Fill(*scene.vm, parser.value("state"), parser.value("lang") == "ru");
    QQuickWindow* window = scene.Open();
    if (!window) {
        qCritical().noquote() << scene.error;
        return 1;
    }
    window->resize(parser.value("width").toInt(), parser.value("height").toInt());
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    if (parser.isSet("camera")) {
        scene.navigation.NavigateTo<Search::App::ViewModels::ScannerViewModel>();
        const auto scanner =
            std::dynamic_pointer_cast<Search::App::ViewModels::ScannerViewModel>(scene.navigation.Current());
        Testing::WaitUntil(
            [&] {
                return scanner->HasResult() ||
                       scanner->Message() == Search::App::Resources::ScannerStrings::FailureMessage();
            },
            std::chrono::seconds(2));
    }
    QTest::qWait(1500); // the panel slides in and animations settle before the picture is taken
    return window->grabWindow().save(parser.value("out")) ? 0 : 1;
}
