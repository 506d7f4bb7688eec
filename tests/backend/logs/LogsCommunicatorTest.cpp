#include "backend/logs/LogsCommunicator.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "backend/logs/LogsQueryBuilder.h"
#include "base/Common/Crc32.h"
#include "base/Http/Counter.h"
#include "base/Serialization/JsonSerializer.h"
#include "platform/Deployment.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Search::Logs {
namespace {

using namespace std::chrono_literals;
using Testing::Await;

class Network final : public Http::INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return true; }
};
class UserAgent final : public Http::IUserAgentProvider
{
public:
    QString GetUserAgent() const override { return u"Tovrin.Search/5.2 (tests)"_qs; }
};
class Hosts final : public Common::IHostProvider
{
public:
    explicit Hosts(QString host)
        : host(std::move(host))
    {}
    QString GetHost(Common::HostType) const override { return host; }
    QString host;
};
class UuidStore final : public Common::IUuidProvider
{
public:
    std::optional<QString> Uuid() const override { return uuid; }
    void Update(const QString& value) override { uuid = value; }
    std::optional<QString> uuid;
};

ClientFacts Facts(const QString& pid)
{
    return {u"wp"_qs, u"Tovrin.Search"_qs, {5, 2, 0, 0}, pid, pid.isEmpty() ? u""_qs : u"7:"_qs + pid};
}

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

// The multipart part of that name, as sent.
std::string Part(const std::string& body, const std::string& name)
{
    const auto header = body.find("name=\"" + name + "\"");
    if (header == std::string::npos)
        return "<absent>";
    const auto start = body.find("\r\n\r\n", header) + 4;
    return body.substr(start, body.find("\r\n--", start) - start);
}

QByteArray Decrypt(const QByteArray& sealed, const QByteArray& key, const QByteArray& iv)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray plain(sealed.size() + 16, '\0');
    int written = 0, last = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    EXPECT_EQ(EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.constData()),
                                 reinterpret_cast<const unsigned char*>(iv.constData())),
              1);
    EXPECT_EQ(EVP_DecryptUpdate(context.get(), out, &written, in, int(sealed.size())), 1);
    EXPECT_EQ(EVP_DecryptFinal_ex(context.get(), out + written, &last), 1);
    plain.truncate(written + last);
    return plain;
}

QByteArray Gunzip(const QByteArray& packed)
{
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 16 + MAX_WBITS), Z_OK);
    QByteArray result(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    result.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return result;
}

class LogsCommunicatorTest : public ::testing::Test
{
protected:
    std::unique_ptr<LogsCommunicator> Make(const QString& pid)
    {
        _serializer = std::make_shared<LogsSerializer>(Facts(pid).DeviceId2, deployment.searchLogSalt,
                                                       deployment.searchLogIv);
        return std::make_unique<LogsCommunicator>(
            counter, network, std::make_shared<Serialization::JsonSerializer<LogsResponse>>(), queryBuilder,
            userAgent, Facts(pid), _serializer, uuid);
    }

    const Tovrin::Platform::DeploymentSettings deployment = Tovrin::Platform::LoadDeployment();
    Standin::Server server;
    Http::Counter counter;
    Network network;
    UserAgent userAgent;
    Hosts hosts{QString::fromStdString(server.Address())};
    LogsQueryBuilder queryBuilder{hosts};
    UuidStore uuid;
    std::shared_ptr<LogsSerializer> _serializer;
};

TEST_F(LogsCommunicatorTest, TheBackendDecryptsAndAcceptsTheSlice)
{
    // Without an advertising identifier pid and pid2 are empty, and the key comes from the salt alone.
    for (const QString& pid : {u"8f0e3c1a-7d2b-4c5e-9a61-3b7d2e4f5a60"_qs, u""_qs}) {
        server.ClearRequests();
        uuid.uuid = pid.isEmpty() ? std::nullopt : std::optional(u"u-1"_qs);
        const auto communicator = Make(pid);
        LogsData slice;
        for (int i = 1; i <= 3; ++i)
            slice.Events.push_back(Started(i, pid));

        EXPECT_NO_THROW(Await(communicator->RequestAsync(slice))) << pid.toStdString();

        const auto request = server.WaitForRequest("POST", "/search/logverifier", 5s);
        ASSERT_TRUE(request);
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
    const QByteArray sealed(logs.data(), qsizetype(logs.size()));
    EXPECT_EQ(Part(request->body, "log_crc"),
              std::to_string(Tovrin::Common::Crc32::GetValue(QByteArrayView(sealed))));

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
