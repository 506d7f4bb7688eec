// The result tabs' pictures on the offscreen platform. A local server sends every picture as a
// photograph of 1600 x 1200 pixels (JPEG), over a socket, and counts the requests by tab.
//  - ThumbnailsOnScreen: the images tab 360 px wide, from the view's creation to the frame after
//    every thumbnail on screen has loaded (manual time). Counters: the width a thumbnail was
//    decoded at (`decoded_px`, against the 111 px it is shown at), the longest time the UI thread
//    did not get to run once the view was made (`ui_stall_ms`; frames are drawn on it too, the
//    offscreen platform having no render thread), and what decoding one picture whole takes on
//    this thread (`whole_decode_ms`: what one picture decoded there would hold the UI for).
//  - ScrollThousand: 1,000 thumbnails scrolled through one screen at a time, each screen waited
//    for until its thumbnails have loaded; resident memory after the first screen and after every
//    250 thumbnails (counters, MiB).
//  - TabNeverOpened: the window's results pivot with the video tab in front and the images tab
//    beside it. Counters: picture requests of the images tab before it is opened, and after.
//  - LargePictureOnPage: the image page's viewer, 360 x 560 px, given a photograph of 4000 x 3000
//    (manual time: from the address to the frame that shows it). Counters: the size it was
//    decoded at, what that decoded picture holds (`decoded_MiB`, against `whole_MiB`), the growth
//    of resident memory while it loaded, and its requests.
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <httplib.h>
#include <malloc.h>
#include <string>
#include <thread>

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "ResidentMemory.h"
#include "Themes/ThemeMode.h"
#include "Views/tests/MainWindowScene.h"
#include "WindowFrames.h"
#include "app/MediaTesting.h"
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Video/VideoVerticalViewModel.h"
#include "base/Globalization/ResourceLoader.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_TemplatesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin;
using Tovrin::Bench::DrawFrame;
using Tovrin::Bench::ResidentMib;
using namespace Tovrin::Search;
namespace Models = Serp::Models;
using Search::Testing::Picture;

constexpr int PhotoWidth = 1600;
constexpr int PhotoHeight = 1200;
constexpr QSize LargePhoto(4000, 3000);

/// A photograph-like picture: a gradient under fine noise, so that it compresses as photos do.
QByteArray Photo(int width = PhotoWidth, int height = PhotoHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(14, 90, 90));
    gradient.setColorAt(1, QColor(220, 190, 140));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int d = static_cast<int>(random->bounded(24)) - 12;
            const QColor c(line[x]);
            line[x] = qRgb(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                           std::clamp(c.blue() + d, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

/// Sends the photograph at every address and counts the requests by the path's first segment;
/// the "large" addresses get a photograph of 4000 x 3000.
class PhotoServer
{
public:
    PhotoServer()
        : _photo(Photo().toStdString())
        , _large(Photo(LargePhoto.width(), LargePhoto.height()).toStdString())
    {
        _server.Get(R"(/(\w+)/(\d+)\.jpg)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        const bool isLarge = request.matches[1] == "large";
                        (request.matches[1] == "images" ? images : isLarge ? large : others)++;
                        response.set_content(isLarge ? _large : _photo, "image/jpeg");
                    });
        _server.set_keep_alive_max_count(1);
        _server.set_read_timeout(0, 200000);
        _port = _server.bind_to_any_port("127.0.0.1");
        _serving = std::thread([this] { _server.listen_after_bind(); });
        // Stop is lost on a server that has not begun to listen, so construction ends only once it has.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~PhotoServer()
    {
        _server.stop();
        _serving.join();
    }
    PhotoServer(const PhotoServer&) = delete;
    PhotoServer& operator=(const PhotoServer&) = delete;

    /// A new address for each scene: the picture cache is the process's, and a load that a gone
    /// window left unfinished would hold up the same address in the next one.
    Models::ImageCellModel Url(const char* tab, int n) const
    {
        return Picture(QStringLiteral("http://127.0.0.1:%1/%2/%3.jpg?scene=%4")
                           .arg(_port)
                           .arg(QLatin1String(tab))
                           .arg(n)
                           .arg(scene));
    }

    int scene = 0;
    const std::string& Bytes() const { return _photo; }

    std::atomic<int> images = 0;
    std::atomic<int> large = 0;
    std::atomic<int> others = 0;

private:
    std::string _photo;
    std::string _large;
    httplib::Server _server;
    int _port = 0;
    std::thread _serving;
};

PhotoServer* server = nullptr;

/// Runs an event loop until the condition holds or the limit has passed. A running loop, not
/// bare processEvents(): only a loop deletes what the views hand to deleteLater().
template <class Condition>
bool Until(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30))
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

/// The longest time between two turns of the UI thread's event loop while it runs.
class StallProbe
{
public:
    StallProbe()
    {
        _last.start();
        QObject::connect(&_tick, &QTimer::timeout, [this] {
            _longest = std::max(_longest, _last.nsecsElapsed());
            _last.restart();
        });
        _tick.start(0);
    }
    double LongestMs() const { return static_cast<double>(_longest) / 1e6; }

private:
    QTimer _tick;
    QElapsedTimer _last;
    qint64 _longest = 0;
};

/// The items of that name in the visual tree below `parent`, delegates included.
std::vector<QQuickItem*> Named(QQuickItem* parent, const QString& name)
{
    std::vector<QQuickItem*> found;
    for (auto* child : parent->childItems()) {
        if (child->objectName() == name)
            found.push_back(child);
        const auto below = Named(child, name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

std::shared_ptr<Models::Images::ImagesVerticalModel> ImagesPage(int count, const char* tab = "images")
{
    ++server->scene;
    auto page = std::make_shared<Models::Images::ImagesVerticalModel>();
    for (int i = 0; i < count; ++i) {
        Models::Images::ImageModel image;
        image.Thumb = server->Url(tab, i);
        page->Items.push_back(image);
    }
    return page;
}

/// The images tab alone in a window of a phone's width.
struct ImagesScene
{
    explicit ImagesScene(int count)
        : images(
              std::make_shared<Search::App::ViewModels::ImagesVerticalViewModel>(serp, tombstoning, screen))
    {
        images->TryAddData(ImagesPage(count));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("tab"), images.get());
        window.resize(360, 720);
        window.show();
    }
    /// Makes the tab's view; the pictures start loading with it.
    void Open()
    {
        QQmlComponent component(&engine);
        component.setData("import Tovrin.Search.Views.Templates\nImagesVerticalView { viewModel: tab }",
                          QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        grid.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!grid)
            qFatal("%s", qPrintable(component.errorString()));
        grid->setParentItem(window.contentItem());
        grid->setSize(window.size());
    }
    /// The thumbnails that stand in the grid's window.
    std::vector<QQuickItem*> OnScreen() const
    {
        std::vector<QQuickItem*> shown;
        for (auto* thumb : Named(grid.get(), QStringLiteral("thumbnail"))) {
            if (!thumb->isVisible())
                continue;
            const QRectF box = thumb->mapRectToItem(grid.get(), thumb->boundingRect());
            if (box.bottom() > 0 && box.top() < grid->height())
                shown.push_back(thumb);
        }
        return shown;
    }
    bool OnScreenLoaded() const
    {
        const auto shown = OnScreen();
        return !shown.empty() && std::ranges::all_of(shown, [](QQuickItem* thumb) {
            return thumb->property("status").toInt() != 2; // not Image.Loading
        }) && std::ranges::none_of(shown, [](QQuickItem* thumb) {
            return thumb->property("status").toInt() == 0; // nor Image.Null
        });
    }

    // The app's services (logs, the launcher) for this scene alone: the window scene of
    // TabNeverOpened brings a container of its own, and only one is the app's at a time.
    Search::App::Container container;
    Search::Testing::MediaServices services{container};
    Search::Testing::ScriptedSerpManager serp;
    Search::Testing::TombstoningRepository tombstoning;
    Tovrin::Testing::FakeDeviceInfo screen{360};
    std::shared_ptr<Search::App::ViewModels::ImagesVerticalViewModel> images;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> grid;
};

/// The width in pixels that a thumbnail's picture was decoded at.
double DecodedWidth(QQuickItem* thumbnail)
{
    for (auto* child : thumbnail->childItems())
        if (child->inherits("QQuickImage"))
            return child->implicitWidth();
    return 0;
}

void ThumbnailsOnScreen(benchmark::State& state)
{
    double decoded = 0;
    double stall = 0;
    for (auto _ : state) {
        ImagesScene scene(30);
        DrawFrame(scene.window);
        QElapsedTimer clock;
        clock.start();
        scene.Open();
        {
            // From the view's first turn of the loop on: what the pictures cost the UI thread.
            StallProbe probe;
            if (!Until([&] { return scene.OnScreenLoaded(); })) {
                state.SkipWithError("the thumbnails did not load");
                return;
            }
            DrawFrame(scene.window);
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            stall = std::max(stall, probe.LongestMs());
        }
        decoded = DecodedWidth(scene.OnScreen().front());
    }
    QElapsedTimer decode;
    decode.start();
    const QImage whole = QImage::fromData(QByteArray::fromStdString(server->Bytes()));
    state.counters["whole_decode_ms"] = static_cast<double>(decode.nsecsElapsed()) / 1e6;
    state.counters["decoded_px"] = decoded;
    state.counters["ui_stall_ms"] = stall;
    if (whole.width() != PhotoWidth)
        state.SkipWithError("the photograph did not decode");
}
BENCHMARK(ThumbnailsOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void ScrollThousand(benchmark::State& state)
{
    for (auto _ : state) {
        ImagesScene scene(1000);
        DrawFrame(scene.window);
        scene.Open();
        if (!Until([&] { return scene.OnScreenLoaded(); })) {
            state.SkipWithError("the first screen did not load");
            return;
        }
        state.counters["first_screen_MiB"] = ResidentMib();
        const double rowHeight = scene.grid->property("cellHeight").toDouble();
        int nextMark = 250;
        for (double y = 0;; y += scene.grid->height()) {
            scene.grid->setProperty("contentY", y);
            if (!Until([&] { return scene.OnScreenLoaded(); })) {
                state.SkipWithError("a screen did not load");
                return;
            }
            const int passed = static_cast<int>((y + scene.grid->height()) / rowHeight) * 3;
            if (passed >= nextMark) {
                state.counters["at_" + std::to_string(nextMark) + "_MiB"] = ResidentMib();
                nextMark += 250;
            }
            if (scene.grid->property("atYEnd").toBool() || nextMark > 1000)
                break;
        }
        state.counters["requests"] = server->images.exchange(0);
    }
}
BENCHMARK(ScrollThousand)->Unit(benchmark::kMillisecond)->Iterations(1);

void TabNeverOpened(benchmark::State& state)
{
    for (auto _ : state) {
        server->images = 0;
        server->others = 0;
        Views::Testing::MainWindowScene scene;
        Search::Testing::ScriptedSerpManager serp;
        Search::Testing::TombstoningRepository tombstoning;
        Tovrin::Testing::FakeDeviceInfo screen{400};
        auto video = std::make_shared<Search::App::ViewModels::VideoVerticalViewModel>(serp, tombstoning);
        auto videos = std::make_shared<Models::Video::VideoVerticalModel>();
        for (int i = 0; i < 10; ++i) {
            Models::Video::VideoModel item;
            item.Title = Search::Testing::Text(QStringLiteral("Video %1").arg(i));
            item.Thumb = server->Url("video", i);
            videos->Items.push_back(item);
        }
        video->TryAddData(videos);
        auto images =
            std::make_shared<Search::App::ViewModels::ImagesVerticalViewModel>(serp, tombstoning, screen);
        images->TryAddData(ImagesPage(30));
        auto& tabs = const_cast<Mvvm::ObjectListModel&>(scene.main->Verticals());
        tabs.Append(video);
        tabs.Append(images);
        bool opened = false;
        try {
            opened = scene.Open() != nullptr;
        } catch (const std::exception& e) {
            scene.error = QString::fromUtf8(e.what());
        }
        if (!opened) {
            state.SkipWithError(qPrintable(scene.error));
            return;
        }
        // The video tab's pictures are in; give the window a while more to fetch anything else.
        if (!Until([&] { return server->others >= 3; })) {
            state.SkipWithError("the video tab loaded no pictures");
            return;
        }
        QEventLoop settle;
        QTimer::singleShot(std::chrono::seconds(2), &settle, &QEventLoop::quit);
        settle.exec();
        state.counters["before_open"] = server->images.load();
        scene.main->SetSelectedVerticalIndex(1);
        Until([&] { return server->images > 0; });
        state.counters["after_open"] = server->images.load();
    }
}
BENCHMARK(TabNeverOpened)->Unit(benchmark::kMillisecond)->Iterations(1);

void LargePictureOnPage(benchmark::State& state)
{
    Search::App::Container container;
    Search::Testing::MediaServices services(container);
    QSizeF decoded;
    double growth = 0;
    int requests = 0;
    for (auto _ : state) {
        ++server->scene;
        server->large = 0;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQuickWindow window;
        window.resize(360, 560);
        window.show();
        QQmlComponent component(&engine);
        component.setData("import Tovrin.Search.Controls\nImageViewer { width: 360; height: 560 }",
                          QUrl(QStringLiteral("qrc:/bench/Viewer.qml")));
        std::unique_ptr<QQuickItem> viewer(qobject_cast<QQuickItem*>(component.create()));
        if (!viewer)
            qFatal("%s", qPrintable(component.errorString()));
        viewer->setParentItem(window.contentItem());
        DrawFrame(window);
        auto* image = qvariant_cast<QQuickItem*>(viewer->property("image"));
        const double before = ResidentMib();
        QElapsedTimer clock;
        clock.start();
        viewer->setProperty("source", server->Url("large", 0).Url);
        if (!Until([&] { return image->isVisible(); })) {
            state.SkipWithError("the picture did not show");
            return;
        }
        DrawFrame(window);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        growth = std::max(growth, ResidentMib() - before);
        decoded = QSizeF(image->implicitWidth(), image->implicitHeight());
        requests = server->large.load();
    }
    state.counters["decoded_w"] = decoded.width();
    state.counters["decoded_h"] = decoded.height();
    state.counters["decoded_MiB"] = decoded.width() * decoded.height() * 4 / (1 << 20);
    state.counters["whole_MiB"] = double(LargePhoto.width()) * LargePhoto.height() * 4 / (1 << 20);
    state.counters["resident_growth_MiB"] = growth;
    state.counters["requests"] = requests;
}
BENCHMARK(LargePictureOnPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    Platform::ThemeSource theme(Platform::ThemeChoice::Light);
    Search::Themes::ThemeMode::Instance().Follow(theme);
    PhotoServer photos;
    server = &photos;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
