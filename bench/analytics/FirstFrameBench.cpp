// What activating the SDK adds to the first frame: an empty Qt Quick window is shown and its first
// frame awaited, once with the activation done just before (as the program does at start, the
// worker's thread starting on the window's first frame) and once without, in alternating order,
// many times in one run. Three references run the same way: the activation with the worker's
// thread started at once, before the window; an empty step in place of the activation (what the
// method itself resolves); and the start of a bare thread before the window.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <vector>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "Pairs.h"
#include "analytics/Interface/ITessavoService.h"
#include "analytics/TessavoBootstrapper.h"
#include "analytics/TessavoService.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/Deployment.h"
#include "platform/DeviceFacts.h"
#include "platform/Geolocator.h"
#include "platform/NetworkState.h"
#include "platform/SettingsStore.h"

namespace {

using namespace Tovrin;
using Clock = std::chrono::steady_clock;

constexpr auto ApiKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct NoPrompt final : Platform::ILocationConsentPrompt
{
    QCoro::Task<bool> AskAsync() override { co_return false; }
};

/// The program's own platform services over a scratch data folder; the start-up host refuses
/// connections, as an unreachable network does.
struct Device
{
    QTemporaryDir folder;
    Platform::JsonSettingsStore settings{folder.filePath(QStringLiteral("settings.json"))};
    Platform::DeviceFacts deviceFacts{settings};
    Platform::PackageInfo packageInfo;
    NoPrompt prompt;
    Platform::Geolocator geolocator{settings, prompt, Platform::LocationAccessMode::Deny,
                                    Platform::MakePositionSource(Platform::DeviceOverrides{})};
    Platform::NetworkState networkState;
    Platform::ExecutionStateFile stateFile{folder.filePath(QStringLiteral("execution-state"))};
    Platform::ApplicationLifecycle lifecycle{stateFile};

    Device()
    {
        Tessavo::TessavoBootstrapper::SetEnvironment(
            {folder.filePath(QStringLiteral("LocalState")), QUrl(QStringLiteral("http://127.0.0.1:9")),
             &deviceFacts, &packageInfo, &geolocator, &networkState, &lifecycle,
             /*workerAfterFirstFrame=*/true});
    }
};

enum class Step
{
    Activation,
    ActivationWorkerAtOnce, ///< the worker's thread started within the activation, as it once was
    Nothing,
    ThreadStart,
};

/// Does what the facade's Activate does, on an SDK of its own: each one lives for the process,
/// as the program's does, and all share one data folder, so later ones read stored files.
Tessavo::TessavoService& Activate()
{
    auto& service = Tessavo::TessavoBootstrapper::GetTessavoService();
    dynamic_cast<Tessavo::Interface::ICounterConfig&>(service).SetApiKey(QString::fromLatin1(ApiKey));
    service.Start();
    return dynamic_cast<Tessavo::TessavoService&>(service);
}

std::vector<double> activations; ///< milliseconds that the step blocked its caller

/// Milliseconds from the start of the launch (the step, when given) to the first frame
/// of a new empty window; negative when no frame came.
double LaunchToFirstFrame(std::optional<Step> step)
{
    const auto begin = Clock::now();
    Tessavo::TessavoService* activated = nullptr;
    if (step) {
        if (*step == Step::Activation)
            activated = &Activate();
        else if (*step == Step::ActivationWorkerAtOnce)
            Activate().StartWorker();
        else if (*step == Step::ThreadStart)
            (new QThread)->start(); // kept running, as the worker's is
        activations.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    QQuickWindow window;
    window.resize(400, 720);
    QEventLoop loop;
    std::optional<Clock::time_point> shown;
    // The frame is out when frameSwapped comes: stamped by the first slot, before any other
    // handler of the signal runs.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!shown)
            shown = Clock::now();
        loop.quit();
    });
    // As the program's window does: the worker's thread starts once the first frame is out.
    QObject context;
    if (activated)
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &context, [activated] { activated->StartWorker(); },
            Qt::SingleShotConnection);
    QTimer::singleShot(std::chrono::seconds(10), &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    // The start that follows the frame, out of the next launch's way.
    QCoreApplication::sendPostedEvents(&context);
    if (activated)
        activated->StartWorker();
    return shown ? std::chrono::duration<double, std::milli>(*shown - begin).count() : -1;
}

/// One iteration is `range(0)` pairs; each pair measures both launches, the order alternating
/// from pair to pair. The counters give both means, the mean and median of the per-pair
/// differences, their standard deviation and the 95% interval of the mean difference.
void FirstFrameWithAndWithout(benchmark::State& state, Step step)
{
    // Never destroyed: the SDKs built here keep using its services until the process ends.
    [[maybe_unused]] static Device* device = new Device;
    activations.clear();
    LaunchToFirstFrame(std::nullopt); // the first window of a process pays for the scene graph's set-up
    Bench::Pairs pairs;
    for (auto _ : state) {
        for (std::int64_t pair = 0; pair < state.range(0); ++pair) {
            const bool activatedFirst = pair % 2 == 1;
            const double first = LaunchToFirstFrame(activatedFirst ? std::optional(step) : std::nullopt);
            const double second = LaunchToFirstFrame(activatedFirst ? std::nullopt : std::optional(step));
            if (first < 0 || second < 0) {
                state.SkipWithError("the window showed no frame");
                return;
            }
            pairs.Add(activatedFirst ? second : first, activatedFirst ? first : second);
        }
    }
    pairs.Report(state);
    state.counters["step_ms"] = Bench::Mean(activations);
    state.SetLabel(QStringLiteral("%1, scene graph %2")
                       .arg(QGuiApplication::platformName(), QQuickWindow::sceneGraphBackend().isEmpty()
                                                                 ? QStringLiteral("default")
                                                                 : QQuickWindow::sceneGraphBackend())
                       .toStdString());
}
BENCHMARK_CAPTURE(FirstFrameWithAndWithout, Activation, Step::Activation)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrameWithAndWithout, ActivationWorkerAtOnce, Step::ActivationWorkerAtOnce)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrameWithAndWithout, Nothing, Step::Nothing)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrameWithAndWithout, ThreadStart, Step::ThreadStart)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
