#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "AnalyticsEndpoints.h"
#include "analytics/ConfigRepository.h"
#include "analytics/DTO/Extensions.h"
#include "analytics/DTO/SessionsProtoSerializer.h"
#include "analytics/DTO/UlongToStringDictSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/SessionController.h"
#include "analytics/SessionRepository.h"
#include "analytics/SessionsRequestParametersController.h"
#include "analytics/StartupController.h"
#include "analytics/TessavoService.h"
#include "analytics/V100Client.h"
#include "analytics/V100QueryBuilder.h"
#include "fakes/AnalyticsFakes.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using DTO::ReportMessage;
using Standin::Answer;

/// Reads the start-up answer's hosts; enough for these tests.
struct XmlStartupSerializer final : DTO::IStartupSerializer
{
    // Fills the response while walking the elements, so a repeated element overwrites the earlier
    // value, and a host of a type other than report is taken as the update address. An answer with
    // neither element gives a response with nothing set, not an error.
    DTO::StartupResponse Deserialize(const QByteArray& body) const override
    {
        DTO::StartupResponse response;
        QXmlStreamReader xml(body);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"uuid") {
                // By default this call raises a parse error when it meets a child element, so
                // markup inside the uuid ends in the exception below.
                response.UUID = xml.readElementText();
            } else if (xml.name() == u"host") {
                const bool report = xml.attributes().value(QStringLiteral("type")) == u"report";
                (report ? response.ReportUrl : response.CheckUpdatesUrl) = xml.readElementText();
            }
        }
        // The loop also ends after a parse error, since atEnd() is then true. This check keeps a
        // half-read response from being returned as a complete one.
        if (xml.hasError())
            throw std::runtime_error("not XML");
        return response;
    }
};

class StandinReportTest : public testing::Test
{
protected:
    StandinReportTest()
    {
        reports = Standin::Analytics::AddAnalyticsEndpoints(server);
        facts.startupHost = QUrl(QString::fromStdString(server.Address()));
        // The space, & and # would each damage a query string if they went in unescaped, so the
        // name shows whether the builder encodes it.
        facts.device.DeviceName = QStringLiteral("Model & Co #1");
        apiKey.key = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    }

    // Moves the manual clock on by one second at a time until the task ends. A plain wait would
    // hang in a retry's pause, because nothing else moves the clock in this fixture's tests.
    template <typename T> T Run(QCoro::Task<T> task)
    {
        return Testing::AwaitAdvancing(std::move(task), clock, std::chrono::seconds(1));
    }

    // The first event has a non-Latin name, an over-long value and a location; the second has
    // little more than a time and a type. Only the id differs between calls, so a fully delivered
    // report of such sessions ends at event number 2.
    ReportMessage::Session SessionWithEvents(std::uint64_t id)
    {
        ReportMessage::Session session;
        session.Id = id;
        session.SessionDescField = ReportMessage::Session::SessionDesc{};
        // The second and third values are the time zone and the server's offset in seconds, which
        // the report test reads back. Both are negative, so a sign lost on the way would show;
        // -18000 is five hours behind UTC.
        session.SessionDescField->StartTime = DTO::Time{1700000000, -18000, -3};
        session.SessionDescField->Locale = QStringLiteral("ru-RU");
        bool truncated = false;
        ReportMessage::Session::Event first;
        first.Number = 1;
        first.Type = DTO::EventType::EVENT_CLIENT;
        first.Name = QStringLiteral("Поиск: набран");
        // This call also sets the flag, so it must come before the flag is copied into the event.
        // The text has 50001 characters, and the report test expects a value of size 50000 marked
        // as truncated.
        first.Value = DTO::Extensions::ToEventValue(QString(50001, QChar(0x0416)), truncated);
        first.IsTruncated = truncated;
        first.Location = ReportMessage::Location{48.2, 16.3, 1700000001, 30, 0, 0, -5};
        ReportMessage::Session::Event second;
        second.Number = 2;
        second.Time = 12;
        second.Type = DTO::EventType::EVENT_ERROR;
        session.Events = {first, second};
        return session;
    }

    // Declared first and so destroyed last, after the client and the HTTP factory that talk to it.
    Standin::Server server;
    std::shared_ptr<Standin::Analytics::ReportEndpoint> reports;
    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    QTemporaryDir folder;
    DL::ConfigProtoSerializer configSerializer;
    Platform::LocalFolderStorage<DL::Config> configStorage{configSerializer, folder.path()};
    Testing::FakeApiKeyProvider apiKey;
    Testing::FakeLocationProvider location;
    Testing::FakeLifetime lifetime;
    ConfigRepository config{configStorage, apiKey, location, lifetime};
    Testing::FakeFacts facts;
    XmlStartupSerializer startupSerializer;
    Platform::HttpClientFactory http;
    V100QueryBuilder builder{facts, config, facts, apiKey, facts, facts};
    V100Client client{builder, config, startupSerializer, facts, http};
};

TEST_F(StandinReportTest, StartupThenReportArriveByteForByte)
{
    const auto startup = Run(client.StartupAsync({}));
    ASSERT_TRUE(startup);
    EXPECT_EQ(startup->UUID, QString::fromLatin1(Standin::Analytics::StartupEndpoint::DeviceUuid));
    EXPECT_EQ(startup->ReportUrl, QString::fromStdString(server.Address()));
    ASSERT_TRUE(startup->ServerDateTime);
    EXPECT_LT(std::abs(startup->ServerDateTime->secsTo(QDateTime::currentDateTimeUtc())), 120);

    // The client's start-up call returns the answer without storing it. The report needs the
    // identifier and address in the config record, so the test stores here what StartupController
    // stores when the service runs.
    DL::Config state = Run(config.GetConfigAsync());
    state.UUID = startup->UUID;
    state.ReportUrl = startup->ReportUrl;
    state.ApiKey = apiKey.key;
    Tovrin::Testing::Await(config.SetConfigAsync(state));

    const auto parameters = Run(builder.GetServerIndependentRequestParametersAsync());
    const auto result = Run(client.TryReportAsync({SessionWithEvents(7), SessionWithEvents(8)},
                                                  {{7, parameters}, {8, parameters}}, {}));
    // Both sessions have equal parameters and travel in one request. The result names the last
    // session and the last event delivered: 8 and 2.
    EXPECT_EQ(result, (ReportResult{true, 8, 2}));

    const auto received = reports->Reports();
    ASSERT_EQ(received.size(), 1u) << (server.Requests().empty() ? "" : server.Requests().back().body);
    // The space, & and # arrive as %20, %26 and %23. Unescaped, the & would start another
    // parameter and the # would end the query. The user agent is a header, not part of the
    // address, and carries the name as it is.
    EXPECT_TRUE(received[0].query.find("&model=Model%20%26%20Co%20%231&") != std::string::npos)
        << received[0].query;
    EXPECT_EQ(received[0].userAgent,
              "example.tovrin.tessavo/2.2 (M Model & Co #1; WindowsStore 10.0.14393.0)");
    ASSERT_EQ(received[0].sessions.size(), 2u);
    const auto& session = received[0].sessions[0];
    EXPECT_EQ(session.id, 7u);
    EXPECT_EQ(session.timeZone, -18000);
    EXPECT_EQ(session.serverTimeOffset, -3);
    ASSERT_EQ(session.events.size(), 2u);
    EXPECT_EQ(session.events[0].name, "Поиск: набран");
    EXPECT_EQ(session.events[0].value.size(), 50000u);
    EXPECT_TRUE(session.events[0].isTruncated && session.events[0].hasLocation);
    // EVENT_ERROR travels as the number 6, so a change to the enumeration's values would break the
    // agreement with the server.
    EXPECT_EQ(session.events[1].type, 6);
    EXPECT_EQ(session.events[1].time, 12u);
}

TEST_F(StandinReportTest, RefusingFailingOrVanishingServers)
{
    DL::Config state = Run(config.GetConfigAsync());
    state.UUID = QStringLiteral("u");
    state.ReportUrl = QString::fromStdString(server.Address());
    Tovrin::Testing::Await(config.SetConfigAsync(state));

    // Refused as malformed (400): taken as done, never sent again.
    server.ScriptOnce("POST", "/report", Answer::BadRequest("no"));
    // The empty parameter map does not hold the session back. The same body would be refused
    // again, so the result marks session 1 as delivered up to event 2 and the caller can drop it.
    EXPECT_EQ(Run(client.TryReportAsync({SessionWithEvents(1)}, {}, {})), (ReportResult{true, 1, 2}));

    // Failing: three attempts, then nothing is marked sent.
    server.ClearRequests();
    // This answer stays in force until the scripts are cleared, unlike the single one above, so
    // all three attempts meet it. The empty result leaves the events to a later pass.
    server.Script("POST", "/report", Answer::Text(503, "busy"));
    EXPECT_EQ(Run(client.TryReportAsync({SessionWithEvents(1)}, {}, {})), ReportResult{});
    EXPECT_EQ(server.Requests().size(), 3u);

    // Closing the connection without an answer ends the pass at once.
    server.ClearScripts();
    server.ClearRequests();
    Answer vanish;
    vanish.fault = Standin::Fault::CloseBeforeAnswer;
    server.Script("POST", "/report", vanish);
    EXPECT_EQ(Run(client.TryReportAsync({SessionWithEvents(1)}, {}, {})), ReportResult{});
    EXPECT_LT(server.Requests().size(), 3u)
        << "no attempts of the client's own (the transport may resend once)";

    // A stopped server: no answer at all, and the client carries on.
    server.ClearScripts();
    server.Stop();
    EXPECT_EQ(Run(client.TryReportAsync({SessionWithEvents(1)}, {}, {})), ReportResult{});
    // A failed connection comes back as an empty result and not as an exception.
    EXPECT_FALSE(Run(client.StartupAsync({})));
}

/// The whole service from its start, against the stand-in's analytics service over a socket. The
/// clock is the test's own and moves only to the worker's next wait once the worker waits on it,
/// so the clock time at which each request arrives is exact.
class StandinWorkerTest : public StandinReportTest
{
protected:
    using Sessions = std::vector<ReportMessage::Session>;
    // Has to be longer than 60 s. WorkerWaits takes a due time above 5 s and up to 60 s for a
    // request in flight, so with such a period it would not recognise the worker's sleep and the
    // clock would stay where it is.
    static constexpr std::chrono::seconds DispatchPeriod{300};

    std::size_t StartupRequests() const
    {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.Path() == "/analytics/startup";
        return count;
    }
    /// The worker waits on the clock: a retry's pause (5 s) or its sleep (the dispatch period),
    /// not the silence timer (60 s) of a request in flight.
    bool WorkerWaits() const
    {
        // Without anything waiting on the clock there is no due time and the result is false.
        // Moving the clock while a request is in flight could run out its silence timer and turn a
        // slow answer into a failure.
        const auto due = clock.NextDueIn();
        return due && (*due <= std::chrono::seconds(5) || *due > std::chrono::seconds(60));
    }
    /// The clock times, in seconds from now, at which the next `count` start-up requests arrive.
    std::vector<qint64> StartupRequestTimes(std::size_t count)
    {
        const QDateTime start = clock.UtcNow();
        std::vector<qint64> times;
        // Two limits end the loop when requests fail to come: an hour of clock time, and the wait
        // below giving up. In both cases the list comes back short and the comparison in the test
        // fails.
        while (times.size() < count && start.secsTo(clock.UtcNow()) < 3600) {
            const std::size_t seen = times.size();
            if (!Tovrin::Testing::WaitUntil([&] { return StartupRequests() > seen || WorkerWaits(); }))
                break;
            // New requests are recorded before the clock is touched, so each gets the time at
            // which it arrived. Only a round without any moves the clock, straight to the next due
            // wait: after the request at 0 it jumps 5 s, and the next request is recorded as 5.
            for (std::size_t i = StartupRequests(); i > times.size();)
                times.push_back(start.secsTo(clock.UtcNow()));
            if (times.size() == seen)
                clock.Advance(*clock.NextDueIn());
        }
        return times;
    }

    DTO::SessionsProtoSerializer sessionsSerializer;
    DTO::UlongToStringDictSerializer mapSerializer;
    Platform::LocalFolderStorage<Sessions> sessionsStorage{sessionsSerializer, folder.path()};
    Platform::LocalFolderStorage<DTO::SessionIdMap> mapStorage{mapSerializer, folder.path()};
    SessionsRequestParametersController parameters{mapStorage, builder};
    struct NoNetwork final : INetworkInfoProvider
    {
        std::optional<NetworkInfo> GetNetworkInfo() const override { return std::nullopt; }
    } network;
    SessionBuilder sessionBuilder{network, facts};
    SessionRepository sessionRepository{sessionsStorage};
    SessionController sessionController{sessionBuilder, config, sessionRepository, parameters};
    StartupController startup{client, config};
    // Declared last and so destroyed first, while the controllers, the storages and the server it
    // works with still exist.
    std::unique_ptr<TessavoService> service = std::make_unique<TessavoService>(
        client, sessionController, startup, config, lifetime, facts, location, folder.path());
};

// A start-up that keeps failing is tried three times, 5 s apart, and then again a dispatch period
// later: one pass at the start, not two back to back.
TEST_F(StandinWorkerTest, AFailingStartupIsTriedOncePerPassFromTheFirstPassOn)
{
    server.Script("GET", "/analytics/startup", Answer::Text(503, "busy"));
    // The period and the key are set before the start, so that the first pass already runs with
    // them.
    service->SetDispatchPeriod(DispatchPeriod);
    service->SetApiKey(*apiKey.key);
    service->Start();

    // The tries at 0, 5 and 10 are the first pass. The period of 300 s runs from the last of them,
    // which gives 310, 315 and 320. A second pass straight after the first would show up as
    // requests before 310.
    EXPECT_EQ(StartupRequestTimes(6), (std::vector<qint64>{0, 5, 10, 310, 315, 320}));
}

} // namespace
} // namespace Tovrin::Tessavo
