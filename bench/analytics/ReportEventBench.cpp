// What reporting an event costs its caller: the queue alone, no file and no network.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "analytics/TessavoService.h"

namespace {

using namespace Tovrin::Tessavo;

// Holds the configuration in memory: a set replaces the field and a later get returns a copy of
// it, so the caller's changes to that copy don't reach the field.
struct Config final : Interface::IConfigRepository
{
    QCoro::Task<DL::Config> GetConfigAsync() override { co_return DL::Config(config); }
    QCoro::Task<void> SetConfigAsync(DL::Config value) override
    {
        config = std::move(value);
        co_return;
    }
    DL::Config config;
};

// Added events are dropped, so the list stays empty unless a caller fills it through the pointer.
struct Sessions final : ISessionController
{
    QCoro::Task<void> UpdateCurrentSessionAsync(bool) override { co_return; }
    QCoro::Task<void> AddEventsToSessionAsync(std::vector<Event>) override { co_return; }
    // The pointer leads to this object's own member, so it is valid only while this object lives.
    QCoro::Task<std::vector<Session>*> GetSessionsAsync() override { co_return &sessions; }
    QCoro::Task<std::map<std::uint64_t, QString>> GetSessionIDsToRequstParametersDictAsync() override
    {
        co_return std::map<std::uint64_t, QString>{};
    }
    QCoro::Task<void> RemoveUpToAsync(std::uint64_t, std::uint64_t,
                                      std::map<std::uint64_t, std::uint64_t>) override
    {
        co_return;
    }
    QCoro::Task<void> SaveAsync() override { co_return; }
    bool HasUnsavedChanges() const override { return false; }
    std::vector<Session> sessions;
};

// Both calls complete at once with an empty result, so no request leaves the process.
struct Client final : ITessavoClient
{
    QCoro::Task<std::optional<StartupResult>> StartupAsync(Tovrin::Async::CancellationToken) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<ReportResult> TryReportAsync(std::vector<DTO::ReportMessage::Session>, DTO::SessionIdMap,
                                             Tovrin::Async::CancellationToken) override
    {
        co_return ReportResult{};
    }
};

struct Startup final : IStartupController
{
    QCoro::Task<bool> ValidateStartupAsync(Tovrin::Async::CancellationToken) override { co_return false; }
};

struct Device final : Platform::IDevicePropertiesProvider
{
    QCoro::Task<Platform::DeviceProperties> GetDevicePropertiesAsync() override
    {
        co_return Platform::DeviceProperties{};
    }
};

struct Location final : Platform::ILocationProvider
{
    bool Enabled() const override { return false; }
    void SetEnabled(bool) override {}
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() override
    {
        co_return std::nullopt;
    }
    std::optional<DTO::ReportMessage::Location> LastKnownLocation() const override { return std::nullopt; }
};

struct Lifetime final : Platform::IApplicationLifetimeEventSource
{
    bool ReportsCrashesEnabled() const override { return true; }
    void SetReportsCrashesEnabled(bool) override {}
};

/// Events queued before activation stay in the queue, so the cost of the n-th event shows.
void ReportEvent(benchmark::State& state)
{
    Config config;
    Sessions sessions;
    Client client;
    Startup startup;
    Device device;
    Location location;
    Lifetime lifetime;
    // Built once, so that making the strings is not part of the measured time.
    const QString name = QStringLiteral("Search: Typed");
    const std::optional<QString> value = QStringLiteral("{\"tab\":\"web\"}");
    for (auto _ : state) {
        state.PauseTiming();
        // A new service for each iteration starts with none of the previous iteration's events;
        // Start is not called on it.
        auto service = std::make_unique<TessavoService>(client, sessions, startup, config, lifetime, device,
                                                        location, QString());
        state.ResumeTiming();
        for (std::int64_t i = 0; i < state.range(0); ++i)
            service->ReportEvent(name, value);
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the scope, it would be
        // torn down in measured time.
        service.reset();
        // The clock has to run again before the iteration ends, because the library stops it
        // itself after the last one.
        state.ResumeTiming();
    }
    // Counts events, not iterations: 3 iterations of 1000 give 3000 items. A rate that falls as
    // the argument grows means that an event costs more in a longer queue.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReportEvent)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The first-frame benchmark needs a window: without a display it renders off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed after the variable is set, since Qt picks its platform plugin here, and before
    // any benchmark opens a window.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
