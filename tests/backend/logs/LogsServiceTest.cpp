#include "backend/logs/LogsService.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "backend/BackendTesting.h"
#include "backend/FakeStartupManager.h"
#include "backend/logs/LogsCommunicator.h"
#include "backend/logs/LogsQueryBuilder.h"
#include "backend/logs/LogsSerializer.h"
#include "backend/logs/LogsTesting.h"
#include "base/Common/Logger.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "platform/Deployment.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Logs {
namespace {

using namespace std::chrono_literals;
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;

/// Collects the errors sent to the process logger (sinks stay for the process).
class ErrorSink final : public Tovrin::Common::ILogger
{
public:
    void LogEvent(const QString&) override {}
    void LogError(const std::optional<QString>& message, std::exception_ptr exception) override
    {
        // The logger calls in from pool threads while the test thread reads, so each access to
        // errors takes the mutex.
        const std::lock_guard lock(mutex);
        errors.push_back({message.value_or(QString()), std::move(exception)});
    }
    void LogCrash(std::exception_ptr) override {}

    std::size_t Count() const
    {
        const std::lock_guard lock(mutex);
        return errors.size();
    }

    // Mutable so that the const Count can lock it. It is not recursive: a test that holds it to
    // walk errors must not call Count meanwhile.
    mutable std::mutex mutex;
    std::vector<std::pair<QString, std::exception_ptr>> errors;
};

// The static initialiser registers the sink once, however often this is called. Errors of earlier
// tests therefore stay in it, and a test has to compare with the count it found at its start.
std::shared_ptr<ErrorSink> Errors()
{
    static const auto sink = [] {
        auto made = std::make_shared<ErrorSink>();
        Tovrin::Common::Logger::AddLogger(made);
        return made;
    }();
    return sink;
}

// Sequence number, time and source are left for the service to fill in. The number goes into the
// URL because sequence numbers start again with each run and can't identify an event across
// restarts.
std::shared_ptr<Event> Request(int number)
{
    auto evnt = std::make_shared<RequestStartedEvent>();
    evnt->RequestType = RequestType::SERP;
    evnt->Url = u"http://127.0.0.1/search/touch?text=q%1"_qs.arg(number);
    return evnt;
}

/// The request number that Request put in the URL.
int NumberOf(const QString& url)
{
    // In ".../touch?text=q251" the last q opens the value, so the text after it is "251" and the
    // result 251.
    return url.mid(url.lastIndexOf(u'q') + 1).toInt();
}

/// One run of the app over a local folder that outlives it.
struct AppRun
{
    AppRun(const Tovrin::Testing::FakeLocalFolder& folder, const Standin::Server& server,
           const QString& advertisingId)
        : facts(server)
    {
        // Must come before the provider and the serializer are built, because the key is derived
        // from DeviceId2 a few lines below.
        facts.device.advertisingId = advertisingId;
        deviceInfo = std::make_unique<Hardware::DeviceInfoProvider>(facts.device, facts.screen);
        repository = std::make_unique<Storage::LocalFileAsyncRepository<LogsModel>>(
            folder, std::make_shared<Serialization::JsonSerializer<LogsModel>>());
        serializer = std::make_shared<LogsSerializer>(deviceInfo->DeviceId2(), deployment.searchLogSalt,
                                                      deployment.searchLogIv);
        communicator = std::make_unique<LogsCommunicator>(
            counter, network, std::make_shared<Serialization::JsonSerializer<LogsResponse>>(), queryBuilder,
            userAgent, facts.application, *deviceInfo, serializer, facts.uuids);
        service = std::make_unique<LogsService>(*repository, *communicator, startup, facts.uuids, *deviceInfo,
                                                facts.application);
    }

    const Tovrin::Platform::DeploymentSettings deployment = Tovrin::Platform::LoadDeployment();
    Testing::AppFacts facts;
    std::unique_ptr<Hardware::DeviceInfoProvider> deviceInfo;
    std::unique_ptr<Storage::LocalFileAsyncRepository<LogsModel>> repository;
    Http::Counter counter;
    Testing::Network network;
    Testing::UserAgent userAgent;
    // Built from facts.hosts, so facts has to be declared above it.
    LogsQueryBuilder queryBuilder{facts.hosts};
    std::shared_ptr<LogsSerializer> serializer;
    std::unique_ptr<LogsCommunicator> communicator;
    Testing::FakeStartupManager startup;
    // Declared last and so destroyed first, while the repository, communicator and startup manager
    // handed to it still exist.
    std::unique_ptr<LogsService> service;
};

class LogsServiceTest : public ::testing::Test
{
protected:
    static constexpr auto Pid = u"8f0e3c1a-7d2b-4c5e-9a61-3b7d2e4f5a60";

    // Each call builds all objects anew over the same folder and server. With the default
    // identifier, every run derives the same key, so one run can decrypt what another has sent.
    std::unique_ptr<AppRun> Start(const QString& advertisingId = QString::fromUtf16(Pid))
    {
        return std::make_unique<AppRun>(folder, server, advertisingId);
    }

    /// Reports the numbered requests; a flush after them stores them all.
    static void ReportRequests(AppRun& run, int from, int to)
    {
        for (int number = from; number <= to; ++number)
            run.service->ReportEvent(Request(number));
    }

    /// The stored log as the next run reads it.
    LogsModel StoredLog() const
    {
        // Reads the file directly instead of asking the service, so it shows what really got
        // stored. A read that yields no value counts as an empty log.
        QFile file(folder.FilePath(u"LogsModel"_qs));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return Serialization::ReadJson<LogsModel>(
                   std::string_view(bytes.constData(), std::size_t(bytes.size())))
            .value_or(LogsModel{});
    }

    static std::vector<int> Numbers(const std::vector<std::shared_ptr<Event>>& events)
    {
        std::vector<int> numbers;
        // The cast to a reference throws std::bad_cast if an event comes back from the file as
        // another type, so the stored type is checked along with the number.
        for (const auto& evnt : events)
            numbers.push_back(NumberOf(dynamic_cast<const RequestStartedEvent&>(*evnt).Url));
        return numbers;
    }

    /// The request numbers of every slice the stand-in received, slice by slice.
    std::vector<std::vector<int>> SentSlices(const AppRun& run) const
    {
        // The run passed in must have the same advertising identifier as the run that sent the
        // slices, or the decryption fails.
        const QByteArray key =
            LogsSerializer::DeriveKey(run.deployment.searchLogSalt, run.deviceInfo->DeviceId2());
        std::vector<std::vector<int>> slices;
        // Slices come out in the order in which the server recorded them. Refused ones are
        // included, since a request is on record whatever its answer was.
        for (const auto& request : server.Requests()) {
            if (request.Path() != "/search/logverifier")
                continue;
            std::vector<int> numbers;
            const auto slice = Testing::SentSlice(request, key, run.deployment.searchLogIv);
            for (const auto& evnt : slice["logs"])
                numbers.push_back(NumberOf(QString::fromStdString(evnt["url"].get<std::string>())));
            slices.push_back(std::move(numbers));
        }
        return slices;
    }

    // Both ends are included: Range(201, 250) has 50 numbers. It is empty when from is greater
    // than to.
    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> numbers;
        for (int number = from; number <= to; ++number)
            numbers.push_back(number);
        return numbers;
    }

    // Owned by the fixture, not by AppRun, so that both outlive every run a test creates.
    Tovrin::Testing::FakeLocalFolder folder;
    Standin::Server server;
};

TEST_F(LogsServiceTest, SendsSlicesOfAHundredUntilNoneIsLeftAndEmptiesTheFile)
{
    // 250 events make two full slices and a last one of 50, which covers both the limit of 100 and
    // the remainder.
    const auto run = Start();
    ReportRequests(*run, 1, 250);
    Await(run->service->FlushAsync());
    ASSERT_EQ(StoredLog().Events.size(), 250u);

    Await(run->service->SendLogsAsync());

    const auto slices = SentSlices(*run);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0], Range(1, 100));
    EXPECT_EQ(slices[1], Range(101, 200));
    EXPECT_EQ(slices[2], Range(201, 250));
    EXPECT_TRUE(StoredLog().Events.empty());

    // Nothing pending: nothing is sent.
    server.ClearRequests();
    Await(run->service->SendLogsAsync());
    EXPECT_TRUE(SentSlices(*run).empty());
}

TEST_F(LogsServiceTest, AFailedSliceGoesBackBehindTheNewEventsAndIsSentLater)
{
    {
        // The inner scope ends this run before the next one opens the same folder.
        const auto run = Start();
        ReportRequests(*run, 1, 250);
        // The first slice, 1 to 100, is accepted; the second, 101 to 200, meets the delayed 500.
        // Events 201 to 250 are never tried, because the failure ends the upload.
        server.ScriptOnce("POST", "/search/logverifier", Standin::Answer::Json("{}"));
        Standin::Answer failure = Standin::Answer::Text(500, "down");
        failure.delay = 200ms; // room to report an event while the second slice is on its way
        server.ScriptOnce("POST", "/search/logverifier", failure);

        auto upload = run->service->SendLogsAsync();
        // Two recorded requests mean that 101 to 200 have left the queue and wait for their
        // answer. Event 251 reported now joins the queue before the failed slice returns to it.
        ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 2; }));
        run->service->ReportEvent(Request(251));
        EXPECT_NO_THROW(Await(std::move(upload))); // the failure ends the upload quietly
        Await(run->service->FlushAsync());

        // The queue held 201 to 250 and then 251 when the failed slice was put back at its end, so
        // the file lists 201 to 251 followed by 101 to 200.
        std::vector<int> expected = Range(201, 251);
        const auto second = Range(101, 200);
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(Numbers(StoredLog().Events), expected);
    }

    // The next run sends what is left: every event reached the backend exactly once.
    const auto first = SentSlices(*Start()).front();
    // The temporary run only lends its key; the requests on record are still those of the first
    // run, and the accepted slice is at the front.
    EXPECT_EQ(first, Range(1, 100));
    // Drops the accepted and the refused slice. What follows counts only the next run's upload,
    // which has 151 events left to send.
    server.ClearRequests();
    const auto next = Start();
    Await(next->service->SendLogsAsync());
    std::vector<int> sent;
    for (const auto& slice : SentSlices(*next))
        sent.insert(sent.end(), slice.begin(), slice.end());
    // The failed events were stored behind newer ones, so sending order is not numeric order.
    // Sorting still exposes a lost or repeated event, because Range holds each number once.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, Range(101, 251));
    EXPECT_TRUE(StoredLog().Events.empty());
}

TEST_F(LogsServiceTest, AFlushWaitsForTheSliceOnItsWay)
{
    const auto run = Start();
    ReportRequests(*run, 1, 30);
    // A refused slice makes the order of the steps visible: its events must return to the queue
    // before the flush writes the file.
    Standin::Answer slow = Standin::Answer::Text(503, "busy");
    slow.delay = 200ms;
    server.ScriptOnce("POST", "/search/logverifier", slow);

    auto upload = run->service->SendLogsAsync();
    // The request is on record while its answer is held back, so 1 to 30 are out of the queue when
    // event 31 comes in.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 1; }));
    run->service->ReportEvent(Request(31));
    Await(run->service->FlushAsync());

    // The flush ran after the failed slice went back behind event 31; had it not waited for
    // the slice, it would have stored the slice's events first.
    Await(std::move(upload));
    auto expected = Range(1, 30);
    expected.insert(expected.begin(), 31);
    EXPECT_EQ(Numbers(StoredLog().Events), expected);
}

TEST_F(LogsServiceTest, ARestartNumbersFromOneAndKeepsTheNewest500StoredEvents)
{
    {
        const auto run = Start();
        ReportRequests(*run, 1, 620);
        Await(run->service->FlushAsync());
        // While a run lasts, nothing is cut: all 620 events are stored. The limit of 500 shows
        // only after the restart.
        ASSERT_EQ(StoredLog().Events.size(), 620u);
    }
    const auto next = Start();
    next->service->ReportEvent(Request(621));
    Await(next->service->FlushAsync());

    const auto stored = StoredLog().Events;
    // Of the 620 stored events the oldest 120 go, which leaves 121 to 620. The new event 621 comes
    // on top, so the file holds 501 events.
    EXPECT_EQ(Numbers(stored), Range(121, 621));
    // Stored events keep the sequence numbers of their own run, while the first event of the new
    // run gets 1 although its URL says 621.
    EXPECT_EQ(stored.front()->SequenceNumber, 121);
    EXPECT_EQ(stored.back()->SequenceNumber, 1);
}

TEST_F(LogsServiceTest, ANullEntryInTheStoredLogIsSkipped)
{
    {
        const auto run = Start();
        ReportRequests(*run, 1, 1);
        Await(run->service->FlushAsync());
    }
    // Edited between two runs, when no service is left that could write the file at the same time.
    QFile file(folder.FilePath(u"LogsModel"_qs));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    // Without this check, a change in how the member is written would turn the replacement into a
    // no-op, and the test would pass without any null entry.
    ASSERT_TRUE(text.contains("\"Events\":["));
    text.replace("\"Events\":[", "\"Events\":[null,");
    // readAll left the position at the end. Cutting the file to zero bytes brings it back to the
    // start, so the new text replaces the old one.
    file.resize(0);
    file.write(text);
    file.close();

    const auto next = Start();
    Await(next->service->SendLogsAsync());
    // The null neither takes a place in the slice nor keeps event 1 from being sent.
    EXPECT_EQ(SentSlices(*next), std::vector<std::vector<int>>{{1}});
    EXPECT_TRUE(StoredLog().Events.empty());
}

TEST_F(LogsServiceTest, EventsAreStampedWithStrictlyIncreasingTimesAndTheirSource)
{
    Async::ManualClock clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
    // The scope is set up before the run starts, so the service sees the manual clock from its
    // first event on.
    const Async::ClockScope scope(clock);
    const std::int64_t t = clock.UtcNow().toMSecsSinceEpoch();

    const auto run = Start();
    // Set before the first event is reported, since the identifier becomes part of that event's
    // source.
    run->facts.uuids.stored = u"u-42"_qs;
    ReportRequests(*run, 1, 1);
    Await(run->service->FlushAsync());            // the log is loaded: events are stamped as they come
    ReportRequests(*run, 2, 2);                   // the same millisecond
    clock.SetUtcNow(clock.UtcNow().addSecs(-60)); // the clock went back
    ReportRequests(*run, 3, 3);
    clock.Advance(61s);
    ReportRequests(*run, 4, 4);
    Await(run->service->FlushAsync());

    const auto stored = StoredLog().Events;
    ASSERT_EQ(stored.size(), 4u);
    // Event 1 gets t. Event 2 falls into the same millisecond and event 3 comes with the clock at
    // t - 60000, so each takes the previous time plus one. After the advance the clock stands at t
    // - 60000 + 61000 = t + 1000, which is later than t + 2 and is used as it is.
    const std::vector<std::int64_t> expected{t, t + 1, t + 2, t + 1000};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i]->SequenceNumber, std::int64_t(i + 1));
        EXPECT_EQ(stored[i]->TimeContext.Timestamp, expected[i]);
        // Only the form is checked, such as "+01:00", so the test passes in any time zone.
        EXPECT_TRUE(
            QRegularExpression(u"^[+-]\\d\\d:\\d\\d$"_qs).match(stored[i]->TimeContext.TimeZone).hasMatch())
            << stored[i]->TimeContext.TimeZone.toStdString();
    }
    const EventSource& source = stored[0]->Source;
    EXPECT_EQ(source.Application.Name, u"tovrin.search.wp"_qs);
    EXPECT_EQ(source.Application.Version.Major, 5);
    EXPECT_EQ(source.Application.Version.Minor, 2);
    EXPECT_EQ(source.Sender.Pid, QString::fromUtf16(Pid));
    EXPECT_EQ(source.Sender.Uuid, u"u-42"_qs);
}

TEST_F(LogsServiceTest, ADeviceWithoutAdvertisingIdentifierSendsAnEmptyPid)
{
    // A null QString stands for a device that offers no identifier; it has to reach the JSON as an
    // empty string.
    const auto run = Start(QString());
    ReportRequests(*run, 1, 1);
    Await(run->service->SendLogsAsync());

    // The raw request is used instead of SentSlices, because this test needs the source block and
    // not the request number.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const QByteArray key = LogsSerializer::DeriveKey(run->deployment.searchLogSalt, QString());
    const auto slice = Testing::SentSlice(requests[0], key, run->deployment.searchLogIv);
    EXPECT_EQ(slice["logs"][0]["source"]["sender"]["pid"], ""); // a JSON null makes the backend refuse it
    EXPECT_TRUE(StoredLog().Events.empty());                    // accepted by the stand-in's check
}

TEST_F(LogsServiceTest, AnEventThatCannotBePreparedIsReportedAndDropped)
{
    const auto errors = Errors();
    const std::size_t before = errors->Count();
    const auto run = Start();
    // Declared before the service that refers to it, so it is destroyed after it.
    Tovrin::Testing::FakeDeviceInfo broken; // preparing an event fails
    broken.deviceIdUnreadable = true;
    // A second service over the run's repository and communicator; only the device differs, so the
    // failure can come from nowhere else.
    LogsService service(*run->repository, *run->communicator, run->startup, run->facts.uuids, broken,
                        run->facts.application);

    // Neither the null event nor the failing preparation may throw at the caller; both surface
    // only in the log.
    EXPECT_NO_THROW(service.ReportEvent(nullptr));
    EXPECT_NO_THROW(service.ReportEvent(Request(1)));
    // The errors arrive asynchronously, so the count is polled. It starts from before, because the
    // sink is shared with the tests that ran earlier.
    ASSERT_TRUE(WaitUntil([&] { return errors->Count() >= before + 2; }));
    Await(service.FlushAsync());
    EXPECT_TRUE(StoredLog().Events.empty());

    // The logger delivers on the thread pool, so the two may come in either order.
    int nullEvents = 0, failedPreparations = 0;
    const std::lock_guard lock(errors->mutex);
    for (std::size_t i = before; i < errors->errors.size(); ++i) {
        const auto& [message, error] = errors->errors[i];
        EXPECT_EQ(message, u"A search event was dropped"_qs);
        try {
            // Rethrowing reveals the type of the stored exception. One that neither handler
            // catches leaves the test body and fails the test.
            std::rethrow_exception(error);
        } catch (const ArgumentNullException& argument) {
            EXPECT_EQ(argument.ParamName(), "evnt");
            ++nullEvents;
        } catch (const std::runtime_error&) {
            ++failedPreparations;
        }
    }
    EXPECT_EQ(nullEvents, 1);
    EXPECT_EQ(failedPreparations, 1);
}

TEST_F(LogsServiceTest, TheUploadWaitsForTheHandshakeWithoutStartingIt)
{
    const auto run = Start();
    // In this state the upload has to hold back its slice until the startup manager reports Ready.
    run->startup.state = Patterns::ServiceState::Starting;
    ReportRequests(*run, 1, 3);
    auto upload = run->service->SendLogsAsync();
    // The flush finishes although the upload is still waiting, so events reach the file even
    // before the handshake is done.
    Await(run->service->FlushAsync()); // the event loop turns; nothing is sent yet
    EXPECT_TRUE(server.Requests().empty());

    run->startup.SetState(Patterns::ServiceState::Ready);
    Await(std::move(upload));
    EXPECT_EQ(SentSlices(*run).size(), 1u);
    // The service only waited for the state change; it did not ask the startup manager to
    // initialize.
    EXPECT_EQ(run->startup.initializations, 0);
}

} // namespace
} // namespace Tovrin::Search::Logs
