/*
 * Supplies in-memory fakes for the analytics interfaces and a way to run a task to its end under a
 * manual clock. A test sets public fields, hands the fakes to the code under test and then reads
 * the counters and lists they filled. For HTTP, the factory's clients write each request and the
 * current clock's time back into the factory and take their answers from respond. AwaitAdvancing
 * pumps events and moves the manual clock, so that timed pauses in the tested code pass quickly.
 */
#pragma once

#include <map>
#include <optional>

#include <QString>

#include "analytics/IApiKeyProvider.h"
#include "analytics/Interface/IStorage.h"
#include "analytics/Platform/IApplicationLifetimeEventSource.h"
#include "analytics/Platform/ILocationProvider.h"

namespace Tovrin::Tessavo::Testing {

// The counter follows SetApiKey; a test that assigns key directly leaves it alone.
struct FakeApiKeyProvider final : IApiKeyProvider
{
    void SetApiKey(std::optional<QString> apiKey) override
    {
        key = std::move(apiKey);
        ++calls;
    }
    std::optional<QString> GetApiKey() const override { return key; }
    std::optional<QString> key;
    int calls = 0;
};

struct FakeLocationProvider final : Platform::ILocationProvider
{
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() override
    {
        // Returns a copy, so location stays set for the next call. The enabled flag is not
        // consulted.
        co_return std::optional<DTO::ReportMessage::Location>(location);
    }
    std::optional<DTO::ReportMessage::Location> LastKnownLocation() const override { return location; }
    bool enabled = true;
    std::optional<DTO::ReportMessage::Location> location;
};

struct FakeLifetime final : Platform::IApplicationLifetimeEventSource
{
    bool ReportsCrashesEnabled() const override { return enabled; }
    void SetReportsCrashesEnabled(bool value) override { enabled = value; }
    bool enabled = true;
};

} // namespace Tovrin::Tessavo::Testing

#include <functional>
#include <memory>

#include <QList>

#include "analytics/IQueryBuilder.h"
#include "analytics/ITessavoHostProvider.h"
#include "analytics/Interface/IConfigRepository.h"
#include "analytics/Interface/ILocaleProvider.h"
#include "analytics/Manifest/ProductInfo.h"
#include "analytics/Platform/HttpClientFactory.h"
#include "analytics/Platform/IDevicePropertiesProvider.h"
#include "platform/async/Clock.h"
#include "support/FakeHttp.h"

namespace Tovrin::Tessavo::Testing {

// A field of config changed by a test is seen by the next GetConfigAsync, while SetConfigAsync
// replaces the whole value.
struct MemoryConfigRepository final : Interface::IConfigRepository
{
    // The caller gets a copy, so editing it does not alter the repository until it is handed to
    // SetConfigAsync.
    QCoro::Task<DL::Config> GetConfigAsync() override { co_return DL::Config(config); }
    QCoro::Task<void> SetConfigAsync(DL::Config value) override
    {
        config = std::move(value);
        co_return;
    }
    DL::Config config;
};

// One object serves four interfaces, so a test can pass it for several constructor arguments and
// change the facts in one place.
struct FakeFacts final : Platform::IDevicePropertiesProvider,
                         Manifest::IProductInfoProvider,
                         Interface::ILocaleProvider,
                         ITessavoHostProvider
{
    FakeFacts()
    {
        // Tests compare whole query strings and user agents built from these values, so a change
        // here has to be matched there.
        device.DeviceId = QStringLiteral("adv-id");
        device.DeviceManufacturer = QStringLiteral("M");
        device.DeviceName = QStringLiteral("X");
        device.ScreenWidth = 1080;
        device.ScreenHeight = 1920;
        device.ScaleFactor = 1.4f;
        device.StartupPlatform = QStringLiteral("winrt");
        device.OSVersion = QVersionNumber({10, 0, 14393, 0});
        device.OSPlatform = QStringLiteral("WindowsStore");
        device.Dpi = 96;
        device.DeviceFamily = QStringLiteral("Windows.Mobile");
        product.Version = QVersionNumber({5, 0, 3, 0});
        product.ProductId = QStringLiteral("Tovrin.Search");
    }
    QCoro::Task<Platform::DeviceProperties> GetDevicePropertiesAsync() override
    {
        // Counts the fetches, so a test can show that the facts are fetched once and then kept.
        ++deviceCalls;
        co_return Platform::DeviceProperties(device);
    }
    QCoro::Task<Manifest::ProductInfo> GetProductInfoAsync() override
    {
        co_return Manifest::ProductInfo(product);
    }
    QString GetLocale() const override { return locale; }
    QUrl GetStartupBaseUri() const override { return startupHost; }

    Platform::DeviceProperties device;
    Manifest::ProductInfo product;
    QString locale = QStringLiteral("ru-RU");
    QUrl startupHost{QStringLiteral("https://startup.tovrin.example/")};
    int deviceCalls = 0;
};

/// Every client it makes answers through `respond` and records into the factory.
struct FakeHttpClientFactory final : Platform::IHttpClientFactory
{
    // Holds a reference to the factory, which must therefore outlive each client it makes.
    struct Client final : Tovrin::Platform::IHttpClient
    {
        explicit Client(FakeHttpClientFactory& factory)
            : factory(factory)
        {}
        bool TrySetUserAgent(const QString& value) override
        {
            // Recorded before the check, so a refused value shows up in the list as well.
            factory.userAgents.append(value);
            return Tovrin::Platform::IsValidUserAgent(value);
        }
        QCoro::Task<Tovrin::Platform::HttpResponse> SendAsync(Tovrin::Platform::HttpRequest request,
                                                              Async::CancellationToken token) override
        {
            // Recording comes first: respond then finds the current request already counted, which
            // RespondWith relies on, and a cancelled or throwing send still leaves its entry.
            factory.requests.append(request);
            factory.sentAt.append(Async::CurrentClock().Monotonic());
            token.ThrowIfCancellationRequested();
            // Whatever respond throws ends the send as its error, which is how a test plays a
            // network that gives no answer. With respond unset, the send succeeds with 200.
            if (factory.respond)
                co_return factory.respond(request);
            co_return Tovrin::Platform::HttpResponse{200, "OK", {}, {}};
        }
        FakeHttpClientFactory& factory;
    };

    std::unique_ptr<Tovrin::Platform::IHttpClient> Create() override
    {
        return std::make_unique<Client>(*this);
    }

    // Answers the requests with the statuses in turn and repeats the last one after that: {503,
    // 503, 200} gives 200 from the third request on. The position comes from requests.size(), so
    // clearing requests starts the list again. The list must not be empty, as the index would then
    // be -1.
    void RespondWith(QList<int> statuses)
    {
        respond = [this, statuses](const Tovrin::Platform::HttpRequest&) {
            const int status = statuses.at(std::min<qsizetype>(requests.size() - 1, statuses.size() - 1));
            return Tovrin::Platform::HttpResponse{status, {}, {}, "refused"};
        };
    }

    std::function<Tovrin::Platform::HttpResponse(const Tovrin::Platform::HttpRequest&)> respond;
    QList<Tovrin::Platform::HttpRequest> requests;
    QList<Async::IClock::MonotonicTime> sentAt;
    QStringList userAgents;
};

} // namespace Tovrin::Tessavo::Testing

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace Tovrin::Tessavo::Testing {

/// Runs the task to its end, moving the manual clock on by the step whenever something waits on it.
template <typename T>
T AwaitAdvancing(QCoro::Task<T> task, Async::ManualClock& clock, std::chrono::milliseconds step)
{
    // T cannot be void here, since std::optional<void> does not compile.
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    // Catches the error instead of letting it escape, so that done is set on success and on
    // failure and the loop has one flag to watch.
    auto collect = [](QCoro::Task<T> inner, std::optional<T>* value, std::exception_ptr* error,
                      bool* done) -> QCoro::Task<void> {
        try {
            *value = co_await std::move(inner);
        } catch (...) {
            *error = std::current_exception();
        }
        *done = true;
    };
    auto running = collect(std::move(task), &value, &error, &done);
    // Time moves on only once the loop has been quiet for a moment while something waits on the
    // clock: a request in flight keeps its own silence timer there, and must not see the clock
    // race past it while the network is still busy.
    bool quiet = false;
    QTimer quietFor;
    quietFor.setSingleShot(true);
    QObject::connect(&quietFor, &QTimer::timeout, [&quiet] { quiet = true; });
    // Measured in real time and not on the manual clock, so a stuck task fails the test after
    // about 30 seconds.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < limit) {
        quiet = false;
        // Restarted on each turn: an event that ends the wait sooner makes the 20 ms start over.
        // The timer also wakes the wait when nothing else happens, so the time limit gets checked.
        quietFor.start(std::chrono::milliseconds(20));
        QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents |
                                                           QEventLoop::WaitForMoreEvents);
        // With steps of 1 s, a pause of 5 s takes five quiet turns, about 100 ms of real time.
        // When nothing waits on the clock, it stays where it is.
        if (quiet && !done && clock.PendingCount() > 0)
            clock.Advance(step);
    }
    if (!done)
        throw std::runtime_error("the task did not end");
    if (error)
        std::rethrow_exception(error);
    // Reaching this point means the task ended without an error, so value has been assigned.
    return std::move(*value);
}

} // namespace Tovrin::Tessavo::Testing
