// The main window over the app's main view model against an empty Qt Quick window, both on the
// offscreen platform:
//  - FirstFrame/<window>: a fresh process per iteration, from its start to its first frame on
//    screen (manual time), with its peak resident memory at that frame as a counter; the window
//    without a page shows what the window's own frame (page stack, progress bar, notice) costs,
//    and a QML window with one line of text what any QML page with text starts from;
//  - CommandLineBeforeFirstFrame/N: N pairs of main-window processes, one of each pair reading the
//    command line first as the program does (alternating which comes first): the parse's cost to
//    the first frame, with its 95% interval;
//  - AccessibilityFactoryBeforeFirstFrame/N: the same with the program's own accessibility
//    interface of Qt Quick items installed, as the program installs it, in one of each pair: what
//    it adds to the first frame when no assistive technology listens;
//  - RowsOnScreen/N: from the answer (N history rows put into the suggestion list) to the frame
//    that shows them;
//  - SuggestionsOnScreen/N: from the suggestions' answer arriving (N completion words and a fact,
//    for a newly typed text) to the frame that shows them; counters: the frames drawn from the
//    answer up to that one (median and most), the 90th percentile of the time and the resident
//    memory after the answers; N of 10 to 10,000 shows how the cost grows with the answer, of
//    which the panel shows the first SuggestViewModel::MaxWords words;
//  - OneMoreRow/N: one row appended to a list of N, to the frame that shows it;
//  - IdleFrames/F: the frames drawn in two seconds of an idle window showing suggestions (counter),
//    with the search bar focused (F = 0: its caret blinks) or not (F = 1).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "Controls/ItemAccessibility.h"
#include "Pairs.h"
#include "ResidentMemory.h"
#include "Themes/ThemeMode.h"
#include "Views/tests/MainWindowScene.h"
#include "app/Program/CommandLine.h"
#include "app/ViewModels/Suggest/SuggestViewModel.h"
#include "base/Globalization/ResourceLoader.h"
#include "platform/Fonts.h"

Q_IMPORT_QML_PLUGIN(Tovrin_Search_ViewsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_AppPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_Search_ThemesPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_UIPlugin)
Q_IMPORT_QML_PLUGIN(Tovrin_PlatformPlugin)

namespace {

using namespace Tovrin;
using Search::App::ViewModels::HistoryItemViewModel;

// The process's peak resident memory in KiB.
long PeakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Runs the event loop until the window has drawn one more frame.
void WaitForFrame(QQuickWindow& window)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(10), &loop, &QEventLoop::quit); // a broken run does not hang
    loop.exec();
    QObject::disconnect(connection);
}

// The main window over the app's main view model, as the app shows it.
struct MainWindowScene : Search::Views::Testing::MainWindowScene
{
    MainWindowScene()
    {
        if (!Open())
            qFatal("%s", qPrintable(error));
    }
    Mvvm::BindableCollection<HistoryItemViewModel>& History() { return suggest.HistoryItems(); }
};

// The child process: shows one window, prints the peak memory at its first frame, and ends.
// Given a file, it copies its memory map with each mapping's sizes there at that frame
// (`--child main FILE`: where the memory of the first frame is).
int RunChild(const QString& kind, const char* smapsCopy)
{
    std::unique_ptr<MainWindowScene> main;
    std::unique_ptr<QQuickWindow> empty;
    // Only the windows without a page need an engine here: the empty window has none, and the
    // main window's scene brings its own, as the program has one.
    std::optional<QQmlEngine> engine;
    std::unique_ptr<QObject> frame;
    QQuickWindow* window = nullptr;
    if (kind == u"empty") {
        empty = std::make_unique<QQuickWindow>();
        empty->resize(400, 720);
        empty->show();
        window = empty.get();
    } else if (kind == u"text") {
        engine.emplace();
        QQmlComponent component(&*engine);
        component.setData(
            "import QtQuick\nWindow { width: 400; height: 720; visible: true; Text { text: \"Tovrin\" } }",
            QUrl());
        frame.reset(component.create());
        window = qobject_cast<QQuickWindow*>(frame.get());
    } else if (kind == u"frame") {
        engine.emplace();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&*engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml")));
        frame.reset(component.create());
        window = qobject_cast<QQuickWindow*>(frame.get());
    } else {
        main = std::make_unique<MainWindowScene>();
        window = main->window;
    }
    WaitForFrame(*window);
    // A page that failed to load would make a cheap frame: such a run shows no figure.
    if (main && !window->findChild<QQuickItem*>(QStringLiteral("searchBar"))) {
        std::fprintf(stderr, "the main page is not on the first frame\n");
        return 1;
    }
    if (smapsCopy) {
        std::ifstream smaps("/proc/self/smaps");
        std::ofstream(smapsCopy) << smaps.rdbuf();
    }
    std::printf("frame %ld\n", PeakResidentKib());
    std::fflush(stdout);
    return 0;
}

/// A child process showing one window: the time from its start to its first frame in
/// milliseconds, and its peak memory then; nothing when it showed no frame.
std::optional<std::pair<double, long>> ChildFirstFrame(const char* kind)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromLatin1(kind)});
    child.waitForReadyRead(20000);
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QByteArray line = child.readLine().trimmed();
    child.waitForFinished(20000);
    if (!line.startsWith("frame "))
        return std::nullopt;
    return std::pair(milliseconds, line.mid(6).toLong());
}

void FirstFrame(benchmark::State& state, const char* kind)
{
    long kib = 0;
    for (auto _ : state) {
        const auto frame = ChildFirstFrame(kind);
        if (!frame) {
            state.SkipWithError("the child showed no frame");
            return;
        }
        kib = frame->second;
        state.SetIterationTime(frame->first / 1000);
    }
    state.counters["peak_MiB"] = static_cast<double>(kib) / 1024.0;
}
BENCHMARK_CAPTURE(FirstFrame, EmptyQuickWindow, "empty")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstFrame, QmlWindowWithText, "text")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstFrame, WindowWithoutPage, "frame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(FirstFrame, MainWindow, "main")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

/// N pairs of main-window processes, one of each pair a child of the kind `stepped` (alternating
/// which comes first): the step's cost to the first frame, with its 95% interval.
void PairedFirstFrames(benchmark::State& state, const char* stepped)
{
    Bench::Pairs pairs;
    for (auto _ : state) {
        for (std::int64_t pair = 0; pair < state.range(0); ++pair) {
            const bool steppedFirst = pair % 2 == 1;
            const auto first = ChildFirstFrame(steppedFirst ? stepped : "main");
            const auto second = ChildFirstFrame(steppedFirst ? "main" : stepped);
            if (!first || !second) {
                state.SkipWithError("the child showed no frame");
                return;
            }
            pairs.Add(steppedFirst ? second->first : first->first,
                      steppedFirst ? first->first : second->first);
        }
    }
    pairs.Report(state);
}

// The program reads its command line before it makes its application object; on this platform
// no assistive technology can listen, so this is the cost the parse adds when nobody does.
void CommandLineBeforeFirstFrame(benchmark::State& state)
{
    PairedFirstFrames(state, "program");
}
BENCHMARK(CommandLineBeforeFirstFrame)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program installs its own accessibility interface of Qt Quick items before its window loads;
// with no assistive technology listening, Qt asks no factory for an interface.
void AccessibilityFactoryBeforeFirstFrame(benchmark::State& state)
{
    PairedFirstFrames(state, "accessible");
}
BENCHMARK(AccessibilityFactoryBeforeFirstFrame)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

std::shared_ptr<HistoryItemViewModel> Row(int number)
{
    return std::make_shared<HistoryItemViewModel>(
        std::make_shared<Search::Suggest::Models::HistorySuggestItemModel>(
            QStringLiteral("query number %1").arg(number)));
}

std::vector<std::shared_ptr<HistoryItemViewModel>> Rows(int count)
{
    std::vector<std::shared_ptr<HistoryItemViewModel>> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(Row(i));
    return rows;
}

// The search bar takes the focus, which brings the suggestion panel in with one history row.
void ShowSuggestions(MainWindowScene& scene)
{
    scene.History().Reset(Rows(1));
    scene.main->SetIsSearchBarFocused(true);
    WaitForFrame(*scene.window);
}

void RowsOnScreen(benchmark::State& state)
{
    MainWindowScene scene;
    WaitForFrame(*scene.window);
    ShowSuggestions(scene);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto rows = Rows(count);
        QElapsedTimer clock;
        clock.start();
        scene.History().Reset(std::move(rows));
        WaitForFrame(*scene.window);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        scene.History().Clear();
        WaitForFrame(*scene.window);
        state.ResumeTiming();
    }
}
BENCHMARK(RowsOnScreen)->Arg(10)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// The backend's answer for a typed text: `count` words that complete it, then a fact.
std::vector<std::shared_ptr<Search::Suggest::Models::SuggestItemModel>> Suggestions(const QString& text,
                                                                                    int count)
{
    std::vector<std::shared_ptr<Search::Suggest::Models::SuggestItemModel>> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<Search::Suggest::Models::SuggestItemModel>(
            QStringLiteral("%1 word%2").arg(text).arg(i)));
    auto fact = std::make_shared<Search::Suggest::Models::FactSuggestItemModel>();
    fact->Text = text;
    fact->Description = QStringLiteral("the answer to %1").arg(text);
    items.push_back(std::move(fact));
    return items;
}

// Whether the panel shows the answer for the text: itself, its words laid out, and its fact row.
bool ShowsSuggestions(QQuickItem& panel, QQuickItem& words, QQuickItem& special, const QString& text,
                      int answered)
{
    const int count = std::min(answered, Search::App::ViewModels::SuggestViewModel::MaxWords);
    if (!panel.isVisible() || panel.opacity() < 1 || words.property("count").toInt() != count ||
        !words.parentItem()->isVisible())
        return false;
    for (int i = 0; i < count; ++i) {
        QQuickItem* word = nullptr;
        QMetaObject::invokeMethod(&words, "itemAt", Q_RETURN_ARG(QQuickItem*, word), Q_ARG(int, i));
        if (!word || !word->isVisible() || word->width() <= 0 ||
            word->property("text").toString() != QStringLiteral("word%1").arg(i))
            return false;
    }
    const auto* fact = special.property("view").value<QQuickItem*>();
    return special.isVisible() && fact && fact->property("text").toString() == text && special.height() > 0;
}

void SuggestionsOnScreen(benchmark::State& state)
{
    MainWindowScene scene;
    WaitForFrame(*scene.window);
    scene.StartChildren(); // the panel follows the text from now on
    scene.main->SetIsSearchBarFocused(true);
    const int count = static_cast<int>(state.range(0));
    // The moment the answer reaches the app: the suggest client's reply, a turn after the text.
    QElapsedTimer answered;
    scene.suggestManager.answer = [&scene, &answered](const QString&) {
        Search::Suggest::Models::SuggestModel model;
        model.Items = scene.suggestions;
        answered.start();
        return model;
    };
    auto* panel = scene.window->findChild<QQuickItem*>(QStringLiteral("suggest"));
    auto* words = scene.window->findChild<QQuickItem*>(QStringLiteral("wordRows"));
    auto* special = scene.window->findChild<QQuickItem*>(QStringLiteral("specialRow"));
    if (!panel || !words || !special) {
        state.SkipWithError("the window has no suggestion panel");
        return;
    }
    int typed = 0;
    // Types a new text and runs the event loop until a frame shows its suggestions; the time from
    // the answer to that frame and the frames drawn since the answer, that one included.
    auto type = [&](double& seconds, int& frames) {
        const QString text = QStringLiteral("query %1").arg(typed++);
        scene.suggestions = Suggestions(text, count);
        answered.invalidate();
        frames = 0;
        seconds = -1;
        QEventLoop loop;
        const auto connection = QObject::connect(scene.window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (!answered.isValid())
                return;
            ++frames;
            if (ShowsSuggestions(*panel, *words, *special, text, count)) {
                seconds = static_cast<double>(answered.nsecsElapsed()) / 1e9;
                loop.quit();
            }
        });
        QTimer::singleShot(std::chrono::seconds(10), &loop, &QEventLoop::quit);
        scene.main->SetText(text);
        loop.exec();
        QObject::disconnect(connection);
        return seconds >= 0;
    };
    double seconds = 0;
    int frames = 0;
    // The first answer slides the panel in; let it settle.
    if (!type(seconds, frames)) {
        state.SkipWithError("no frame showed the suggestions");
        return;
    }
    QEventLoop settle;
    QTimer::singleShot(std::chrono::seconds(2), &settle, &QEventLoop::quit);
    settle.exec();
    std::vector<double> counted;
    std::vector<double> times;
    for (auto _ : state) {
        if (!type(seconds, frames)) {
            state.SkipWithError("no frame showed the suggestions");
            return;
        }
        state.SetIterationTime(seconds);
        counted.push_back(frames);
        times.push_back(seconds * 1e3);
    }
    if (times.empty())
        return;
    std::ranges::sort(counted);
    std::ranges::sort(times);
    state.counters["frames"] = counted[counted.size() / 2];
    state.counters["frames_max"] = counted.back();
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["resident_MiB"] = Bench::ResidentMib();
}
BENCHMARK(SuggestionsOnScreen)
    ->Arg(8)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void OneMoreRow(benchmark::State& state)
{
    MainWindowScene scene;
    WaitForFrame(*scene.window);
    ShowSuggestions(scene);
    const int count = static_cast<int>(state.range(0));
    scene.History().Reset(Rows(count));
    WaitForFrame(*scene.window);
    int next = count;
    for (auto _ : state) {
        auto row = Row(next++);
        QElapsedTimer clock;
        clock.start();
        scene.History().Append(std::move(row));
        WaitForFrame(*scene.window);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        scene.History().RemoveAt(scene.History().Count() - 1);
        WaitForFrame(*scene.window);
        state.ResumeTiming();
    }
}
BENCHMARK(OneMoreRow)->Arg(10)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleFrames(benchmark::State& state)
{
    MainWindowScene scene;
    WaitForFrame(*scene.window);
    ShowSuggestions(scene);
    scene.History().Reset(Rows(10));
    // Arg 1: the search bar without the focus, so without a blinking caret.
    if (state.range(0) == 1)
        scene.window->findChild<QQuickItem*>(QStringLiteral("searchBar"))->setFocus(false);
    // Let the panel settle: its slide lasts at most a second.
    QEventLoop settle;
    QTimer::singleShot(std::chrono::seconds(2), &settle, &QEventLoop::quit);
    settle.exec();
    int frames = 0;
    QObject::connect(scene.window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    for (auto _ : state) {
        QEventLoop idle;
        QTimer::singleShot(std::chrono::milliseconds(500), &idle, &QEventLoop::quit);
        idle.exec();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(IdleFrames)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool child = (argc == 3 || argc == 4) && QByteArray(argv[1]) == "--child";
    const QByteArray kind = child ? QByteArray(argv[2]) : QByteArray();
    // The program's own start: the command line read (here the bare program name, as a menu starts
    // it, with the built-in deployment) before the application object exists; then its window.
    if (kind == "program" &&
        !std::holds_alternative<Search::Program::StartOptions>(Search::Program::ParseCommandLine(1, argv)))
        return 1;
    // The app's fonts as the program prepares them; the empty window stays bare Qt.
    const bool appFonts = kind != "empty";
    if (appFonts)
        Platform::PreferPlainFontFiles();
    QGuiApplication application(argc, argv);
    if (appFonts)
        Search::Themes::ThemeMode::UseFontFamily();
    Globalization::ResourceLoader::SetLanguage(QStringLiteral("en"));
    Platform::ThemeSource theme(Platform::ThemeChoice::Light);
    Search::Themes::ThemeMode::Instance().Follow(theme);
    // The program's accessibility factory, installed as the program installs it, once the
    // application exists (Qt drops its factories with the application).
    if (kind == "accessible")
        Search::Controls::InstallItemAccessibility();
    if (child)
        return RunChild(kind == "program" || kind == "accessible" ? QStringLiteral("main")
                                                                  : QString::fromLatin1(kind),
                        argc == 4 ? argv[3] : nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
