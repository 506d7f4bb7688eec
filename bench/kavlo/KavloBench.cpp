// FirstScreen/<backend>: a fresh process per iteration, from its start to the first frame that
// shows the stored home page's alert (manual time), beside an empty Qt Quick window's first frame.
// The stored page is a real file of the local folder; the backend answers at once ("fast"), not
// before the frame ("slow") or fails at once ("down"). The first screen is to be up within twice
// the empty window's time, whatever the backend does.
// NewsLinesShown/N: a refresh whose answer holds one news rubric of N lines, from the answer's
// text (read and converted, here on the UI thread) to the frame that shows the page (manual time), with
// the resident memory after the answers; N of 10 to 10,000 shows how the cost grows with it.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include "ResidentMemory.h"
#include "Themes/ThemeMode.h"
#include "WindowFrames.h"
#include "app/ViewModels/Kavlo/KavloTesting.h"
#include "app/ViewModels/Kavlo/KavloViewModel.h"
#include "backend/kavlo/Converters/KavloConverter.h"
#include "backend/kavlo/Dto/KavloResponse.h"
#include "base/Http/NoConnectionException.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "platform/DataFolder.h"
#include "platform/Fonts.h"
#include "platform/async/Detach.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WaitFor.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_Views_KavloPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin;
using Tovrin::Bench::WaitForFrame;
using namespace Tovrin::Search::Kavlo::Models;

/// The folder the stored page lies in, shared by the parent and its children.
QString g_folder;

class Folder final : public Platform::ILocalFolder
{
public:
    QString Path() const override { return g_folder; }
};

class Backend final : public Search::Kavlo::IKavloManager
{
public:
    explicit Backend(QString kind, std::shared_ptr<KavloModel> page)
        : _kind(std::move(kind))
        , _page(std::move(page))
    {}
    QCoro::Task<std::shared_ptr<KavloModel>> RequestAsync() override
    {
        if (_kind == u"down")
            throw Http::NoConnectionException();
        if (_kind == u"fast")
            co_return std::shared_ptr<KavloModel>(_page);
        co_return co_await _never.Task(); // slower than any first frame
    }

private:
    QString _kind;
    std::shared_ptr<KavloModel> _page;
    Async::TaskCompletionSource<std::shared_ptr<KavloModel>> _never;
};

std::shared_ptr<KavloModel> StoredPage()
{
    // On the clock of the services below.
    const QDateTime now = Search::Testing::Kavlo::KavloServices::Now();
    const auto dated = [&](auto block) {
        block->TimeToUpdate = now.addSecs(600); // fresh: no refresh would be needed
        block->TimeToHide = now.addSecs(3600);
        return block;
    };
    auto alert = dated(std::make_shared<AlertModel>());
    alert->Date = now;
    alert->City = QStringLiteral("Lindenburg");
    alert->Color = {255, 255, 255, 255};
    alert->BackgroundColor = {255, 14, 90, 90};
    alert->Items = {{{}, QStringLiteral("Ice on the roads tonight"), {}}};
    auto informers = dated(std::make_shared<InformersModel>());
    for (const char* type : {"weather", "traffic", "mail", "money"})
        informers->Items.push_back({{}, 3, {}, QString::fromLatin1(type), QString::fromLatin1(type)});
    auto news = dated(std::make_shared<NewsModel>());
    news->Items = {{QStringLiteral("Main"),
                    {{{}, QStringLiteral("The river rises")}, {{}, QStringLiteral("New bridge")}}}};
    auto quotes = dated(std::make_shared<QuotesModel>());
    quotes->Title = QStringLiteral("Rates");
    quotes->Items = {
        {{}, {}, {}, {{{}, QStringLiteral("+0.1"), {}, QStringLiteral("USD"), QStringLiteral("92.1"), {}}}}};
    auto page = std::make_shared<KavloModel>();
    page->Lang = QStringLiteral("en");
    page->Items = {alert, informers, dated(std::make_shared<WeatherModel>()), news, quotes};
    return page;
}

/// The backend's answer: its text is read and converted at each refresh, as the app's client does.
class AnsweringBackend final : public Search::Kavlo::IKavloManager
{
public:
    explicit AnsweringBackend(QString answer)
        : _answer(std::move(answer))
    {}
    QCoro::Task<std::shared_ptr<KavloModel>> RequestAsync() override
    {
        const auto read =
            Serialization::JsonSerializer<Search::Kavlo::Dto::KavloResponse>().Deserialize(_answer);
        co_return std::make_shared<KavloModel>(Search::Kavlo::Converters::KavloConverter::Convert(read));
    }

private:
    QString _answer;
};

/// A home page of an alert, an informer and one news rubric of `lines` lines, as the backend sends it.
QString NewsAnswer(int lines)
{
    const qint64 now = Search::Testing::Kavlo::KavloServices::Now().toMSecsSinceEpoch();
    QString news;
    for (int i = 0; i < lines; ++i)
        news +=
            QStringLiteral(
                R"(%1{"text":{"text":"City council approves tram line %2"},"actions":[{"intent":"view","data":{"data":"//news.example/%2"}}]})")
                .arg(i == 0 ? "" : ",")
                .arg(i);
    return QStringLiteral(R"({"layout":"alert:informer:news","meta":[{"name":"lang","value":"en"}],
        "alert":{"badge":{"city":{"text":"Lindenburg"},"date":{"date":%1}},"alerts":[]},
        "informer":{"informers":[{"image":{"src":"https://img.example/w.png"},"text":{"text":"+3"}}]},
        "news":{"rubrics":[{"title":{"text":{"text":"Main"}},"news":[%2]}]}})")
        .arg(now)
        .arg(news);
}

/// The first item of that name among an item's visual descendants, delegates included.
const QQuickItem* Descendant(const QQuickItem* parent, const QString& name)
{
    for (const auto* child : parent->childItems()) {
        if (child->objectName() == name)
            return child;
        if (const auto* found = Descendant(child, name))
            return found;
    }
    return nullptr;
}

/// A window of the home page's view over the view model; its errors are the engine's warnings.
std::unique_ptr<QObject> HomeWindow(QQmlEngine& engine, Search::App::ViewModels::KavloViewModel& home)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("home"), &home);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tovrin.Search.Views.Kavlo
        Window {
            width: 400; height: 720; visible: true
            KavloView { objectName: "home"; viewModel: home; anchors.fill: parent }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        qWarning("%s", qPrintable(component.errorString()));
    return root;
}

int RunChild(const QString& kind)
{
    if (kind == u"empty") {
        QQuickWindow window;
        window.resize(400, 720);
        window.show();
        WaitForFrame(window);
        std::printf("frame\n");
        std::fflush(stdout);
        return 0;
    }
    Search::Testing::Kavlo::KavloServices services;
    Folder folder;
    Storage::LocalFileAsyncRepository<KavloModel> repository(
        folder, std::make_shared<Serialization::JsonSerializer<KavloModel>>());
    Backend backend(kind, StoredPage());
    Search::App::ViewModels::KavloViewModel home(services.regions, backend, repository);

    QQmlEngine engine;
    const std::unique_ptr<QObject> root = HomeWindow(engine, home);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window)
        qFatal("the home page's window was not made");
    Async::Detach(home.InitializeAsync());
    // The first frame that holds the alert's date.
    const auto shown = [&] {
        const auto* date = Descendant(window->contentItem(), QStringLiteral("alertDate"));
        return date != nullptr && !date->property("text").toString().isEmpty();
    };
    while (!shown())
        WaitForFrame(*window);
    WaitForFrame(*window);
    std::printf("frame\n");
    std::fflush(stdout);
    return 0;
}

void FirstScreen(benchmark::State& state, const char* kind)
{
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QString::fromLatin1(kind), g_folder});
        child.waitForReadyRead(20000);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const QByteArray line = child.readLine().trimmed();
        child.waitForFinished(20000);
        if (line != "frame") {
            state.SkipWithError("the child showed no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(FirstScreen, EmptyQuickWindow, "empty")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstScreen, StoredPageBackendFast, "fast")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstScreen, StoredPageBackendSlow, "slow")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstScreen, StoredPageBackendDown, "down")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void NewsLinesShown(benchmark::State& state)
{
    Search::Testing::Kavlo::KavloServices services;
    Folder folder;
    Storage::LocalFileAsyncRepository<KavloModel> repository(
        folder, std::make_shared<Serialization::JsonSerializer<KavloModel>>());
    AnsweringBackend backend(NewsAnswer(static_cast<int>(state.range(0))));
    Search::App::ViewModels::KavloViewModel home(services.regions, backend, repository);

    QQmlEngine engine;
    const std::unique_ptr<QObject> root = HomeWindow(engine, home);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        state.SkipWithError("the home page's window was not made");
        return;
    }
    WaitForFrame(*window);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Async::WaitFor(home.RequestAsync(), std::chrono::seconds(60));
        if (home.Items()->IsEmpty()) {
            state.SkipWithError("the page showed no blocks");
            return;
        }
        WaitForFrame(*window);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["resident_MiB"] = Bench::ResidentMib();
}
BENCHMARK(NewsLinesShown)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The app's fonts as the program prepares them; the empty window stays bare Qt.
    const bool appFonts = !(argc == 4 && QByteArray(argv[1]) == "--child" && QByteArray(argv[2]) == "empty");
    if (appFonts)
        Platform::PreferPlainFontFiles();
    QGuiApplication application(argc, argv);
    if (appFonts)
        Search::Themes::ThemeMode::UseFontFamily();
    Platform::ThemeSource theme(Platform::ThemeChoice::Light);
    Search::Themes::ThemeMode::Instance().Follow(theme);
    if (argc == 4 && QByteArray(argv[1]) == "--child") {
        g_folder = QString::fromLocal8Bit(argv[3]);
        return RunChild(QString::fromLatin1(argv[2]));
    }
    QTemporaryDir folder;
    g_folder = folder.path();
    {
        Folder local;
        Storage::LocalFileAsyncRepository<KavloModel> repository(
            local, std::make_shared<Serialization::JsonSerializer<KavloModel>>());
        repository.SetModel(StoredPage());
        Async::WaitFor(repository.SaveAsync(), std::chrono::seconds(20));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
