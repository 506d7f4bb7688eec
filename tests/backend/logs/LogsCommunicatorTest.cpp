#include "backend/logs/LogsCommunicator.h"

#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "backend/logs/LogsQueryBuilder.h"
#include "backend/logs/LogsTesting.h"
#include "base/Common/Crc32.h"
#include "base/Http/Counter.h"
#include "base/Serialization/JsonSerializer.h"
#include "platform/Deployment.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Search::Logs {
namespace {

using namespace std::chrono_literals;
using Search::Testing::Decrypt;
using Search::Testing::Gunzip;
using Search::Testing::Part;
using Tovrin::Testing::Await;

// The number also shifts the timestamp, so events 1 and 2 lie one millisecond apart.
std::shared_ptr<Event> Started(std::int64_t number, const QString& pid)
{
    auto event = std::make_shared<RequestStartedEvent>();
    event->SequenceNumber = number;
    event->TimeContext = {1709640000000 + number, u"+01:00"_qs};
    event->Source = {{u"tovrin.search.wp"_qs, {5, 2, 0, 0}}, {pid, u"u-1"_qs}};
    event->RequestType = RequestType::SUGGEST;
    event->Url = u"http://127.0.0.1/search/suggest?part=a"_qs;
    return event;
}

class LogsCommunicatorTest : public ::testing::Test
{
protected:
    // The identifier has to be set first, since DeviceId2 is read here for the serializer's key.
    // Provider and serializer live in the fixture to outlast this call; a second call replaces
    // them, so the earlier communicator must be gone by then.
    std::unique_ptr<LogsCommunicator> Make(const QString& pid)
    {
        facts.device.advertisingId = pid;
        _deviceInfo = std::make_unique<Hardware::DeviceInfoProvider>(facts.device, facts.screen);
        _serializer = std::make_shared<LogsSerializer>(_deviceInfo->DeviceId2(), deployment.searchLogSalt,
                                                       deployment.searchLogIv);
        return std::make_unique<LogsCommunicator>(
            counter, network, std::make_shared<Serialization::JsonSerializer<LogsResponse>>(), queryBuilder,
            userAgent, facts.application, *_deviceInfo, _serializer, uuid);
    }

    const Tovrin::Platform::DeploymentSettings deployment = Tovrin::Platform::LoadDeployment();
    Standin::Server server;
    Http::Counter counter;
    Search::Testing::Network network;
    Search::Testing::UserAgent userAgent;
    // Initialisers run in declaration order: server has to stand before hosts and facts, and hosts
    // before queryBuilder.
    Search::Testing::Hosts hosts{Search::Testing::HostOf(server)};
    LogsQueryBuilder queryBuilder{hosts};
    Search::Testing::Uuids uuid;
    Search::Testing::AppFacts facts{server};
    std::unique_ptr<Hardware::DeviceInfoProvider> _deviceInfo;
    std::shared_ptr<LogsSerializer> _serializer;
};

TEST_F(LogsCommunicatorTest, TheBackendDecryptsAndAcceptsTheSlice)
{
    // Without an advertising identifier pid and pid2 are empty, and the key comes from the salt alone.
    for (const QString& pid : {u"8f0e3c1a-7d2b-4c5e-9a61-3b7d2e4f5a60"_qs, u""_qs}) {
        // The first round's request would otherwise still be on record and could satisfy the wait
        // below.
        server.ClearRequests();
        uuid.stored = pid.isEmpty() ? std::nullopt : std::optional(u"u-1"_qs);
        const auto communicator = Make(pid);
        LogsData slice;
        for (int i = 1; i <= 3; ++i)
            slice.Events.push_back(Started(i, pid));

        EXPECT_NO_THROW(Await(communicator->RequestAsync(slice))) << pid.toStdString();

        const auto request = server.WaitForRequest("POST", "/search/logverifier", 5s);
        ASSERT_TRUE(request);
        // Part gives "<absent>" for a missing field, so equality with an empty string proves that
        // the field was sent.
        EXPECT_EQ(Part(request->body, "pid"), pid.toStdString()); // empty, yet present
        EXPECT_EQ(Part(request->body, "uuid"), pid.isEmpty() ? "<absent>" : "u-1");
        EXPECT_EQ(Part(request->body, "app_version"), "5.2.0.0");
    }
}

TEST_F(LogsCommunicatorTest, CrcCoversTheEncryptedBytesThatDecryptToTheJson)
{
    const QString pid = u"0a1b2c3d-0000-4000-8000-000000000001"_qs;
    const auto communicator = Make(pid);
    LogsData slice{{Started(1, pid)}};
    Await(communicator->RequestAsync(slice));

    const auto request = server.WaitForRequest("POST", "/search/logverifier", 5s);
    ASSERT_TRUE(request);
    const std::string logs = Part(request->body, "logs");
    // The length is passed explicitly because encrypted bytes may contain zeros, which would end a
    // C string early.
    const QByteArray sealed(logs.data(), qsizetype(logs.size()));
    EXPECT_EQ(Part(request->body, "log_crc"),
              std::to_string(Tovrin::Common::Crc32::GetValue(QByteArrayView(sealed))));

    // The device identifier is spelled out here instead of being asked from the provider, so a
    // change in its form shows up as a failed decryption.
    const QByteArray key = LogsSerializer::DeriveKey(deployment.searchLogSalt, u"7:"_qs + pid);
    const QByteArray json = Gunzip(Decrypt(sealed, key, deployment.searchLogIv));
    EXPECT_TRUE(
        json.startsWith(R"({"logs":[{"$type":"Tovrin.Search.Logs.RequestStartedEvent, Tovrin.Search.Logs",)"
                        R"("type":"REQUESTSTARTED2","sequenceNumber":1,)"))
        << json.toStdString();
    EXPECT_TRUE(json.contains(R"("requestType":"SUGGEST")")) << json.toStdString();
}

TEST_F(LogsCommunicatorTest, AnyStatusOutsideSuccessFails)
{
    const auto communicator = Make(u"p"_qs);
    // The answers are used up in this order, one per request: the 500 must throw, while an empty
    // body and an empty JSON object both count as accepted.
    server.ScriptOnce("POST", "/search/logverifier", Standin::Answer::Text(500, "down"));
    server.ScriptOnce("POST", "/search/logverifier", Standin::Answer::Text(200, ""));
    server.ScriptOnce("POST", "/search/logverifier", Standin::Answer::Json("{}"));
    LogsData slice{{Started(1, u"p"_qs)}};
    EXPECT_THROW(Await(communicator->RequestAsync(slice)), Tovrin::Platform::HttpException);
    EXPECT_NO_THROW(Await(communicator->RequestAsync(slice)));
    EXPECT_NO_THROW(Await(communicator->RequestAsync(slice)));
}

} // namespace
} // namespace Tovrin::Search::Logs
