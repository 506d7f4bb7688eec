#include <future>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include <thread>

#include "basic.pb.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/protocol/RecognizerProtocolPB.h"
#include "parlotune/support/FakeNetwork.h"
#include "recognition.pb.h"

namespace Parlotune {
namespace {

using Testing::MemoryConnection;
using Testing::MemoryFactory;

class RecordingListener final : public RecognizerProtocol::RecognizerProtocolListener
{
public:
    void onConnectionEstablished(const Protocol&, const std::string& sessionId) override
    {
        events.push_back("established " + sessionId);
        if (onEstablished)
            onEstablished();
    }
    void onConnectionFinished(const Protocol&) override { events.push_back("finished"); }
    void onServerResult(const Protocol&, const Hypotheses& hypotheses, bool end, int32_t count) override
    {
        std::string text =
            "result " + std::to_string(hypotheses.size()) + (end ? " end " : " ") + std::to_string(count);
        for (const auto& hypothesis : hypotheses)
            text += " [" + hypothesis.normalizedText + "]";
        events.push_back(text);
    }
    void onMusicProxyResponse(const Protocol&, const std::string& text) override
    {
        events.push_back("music " + text);
    }
    void onServerError(const Protocol&, const Error& error) override
    {
        events.push_back("server " + error.text);
    }
    void onNetworkError(const Protocol&, const Error& error) override
    {
        events.push_back("network " + std::to_string(error.code));
    }
    void onRecognizerProtocolError(const Protocol&, const Error& error) override
    {
        events.push_back("protocol " + std::to_string(error.code) + " " + error.text);
    }

    std::vector<std::string> events;
    std::function<void()> onEstablished;
};

std::string frame(const google::protobuf::MessageLite& message)
{
    const auto packet = framePacket(message);
    return {packet->begin(), packet->end()};
}

std::string accepted(const std::string& session = "s-1", int code = 200)
{
    BasicProtobuf::ConnectionResponse response;
    response.set_responsecode(static_cast<BasicProtobuf::ConnectionResponse::ResponseCode>(code));
    response.set_sessionid(session);
    return frame(response);
}

std::string answer(const std::string& text, bool end = false, int count = 1)
{
    RecognitionProtobuf::AddDataResponse response;
    response.set_responsecode(BasicProtobuf::ConnectionResponse::OK);
    auto* result = response.add_recognition();
    result->set_confidence(0.5f);
    result->set_normalized(text);
    auto* word = result->add_words();
    word->set_value(text);
    word->set_confidence(0.5f);
    response.set_endofutt(end);
    response.set_messagescount(count);
    return frame(response);
}

const std::string Upgrade =
    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n";

class RecognizerProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ParlotuneFactory::setInstance(factory);
        ParlotuneImpl::getInstance().setParameter("asrurl", "");
        ParlotuneImpl::getInstance().setParameter("silencebetweenutterances", "");
        protocol =
            RecognizerProtocolPB::create(listener, RecognizerSettings("ru-RU", "general", false, false));
        connect();
    }
    void TearDown() override { ParlotuneFactory::setInstance(nullptr); }

    void connect()
    {
        SoundInfo pcm;
        pcm.kind = SoundInfo::Pcm;
        pcm.sampleRate = 16000;
        protocol->connect(pcm);
        connection = factory->connection(connections++);
        protocol->onOpened(connection);
    }

    void receive(const std::string& bytes, const std::shared_ptr<MemoryConnection>& from = nullptr)
    {
        protocol->onDataReceived(from ? from : connection, Platform::Bytes(bytes.begin(), bytes.end()));
    }

    std::shared_ptr<MemoryFactory> factory = std::make_shared<MemoryFactory>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<RecognizerProtocolPB> protocol;
    std::shared_ptr<MemoryConnection> connection;
    size_t connections = 0;
};

TEST_F(RecognizerProtocolTest, UpgradeRequestThenConnectionRequestAfterTheBlankLine)
{
    ASSERT_EQ(connection->packets().size(), 1u);
    EXPECT_EQ(connection->packets()[0],
              "GET /asr_partial_checked HTTP/1.1\r\nUser-Agent:KeepAliveClient\r\nHost: "
              "asr:80\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n");
    receive("HTTP/1.1 101 Swi");
    receive("tching Protocols\r\nUpgrade: websocket\r\n");
    EXPECT_EQ(connection->packets().size(), 1u) << "the request waits for the end of the headers";
    receive("\r\n");
    ASSERT_EQ(connection->packets().size(), 2u);

    const auto packet = connection->packets()[1];
    const auto lineEnd = packet.find("\r\n");
    RecognitionProtobuf::ConnectionRequest request;
    ASSERT_TRUE(request.ParseFromString(packet.substr(lineEnd + 2)));
    EXPECT_EQ(std::stoul(packet.substr(0, lineEnd), nullptr, 16), packet.size() - lineEnd - 2);
    EXPECT_EQ(request.parlotuneversion(), "2.3.3_0");
    EXPECT_TRUE(request.has_protocolversion());
    EXPECT_EQ(request.format(), "audio/x-pcm;bit=16;rate=16000");
    EXPECT_EQ(request.coords(), "0,0");
    EXPECT_EQ(request.applicationname(), "Search; app-id; 5.0.1.0");
    EXPECT_EQ(request.device(), "Maker:Model");
    EXPECT_EQ(request.lang(), "ru-RU");
    EXPECT_FALSE(request.has_advancedasroptions());
    EXPECT_FALSE(request.has_musicrequest());
}

TEST_F(RecognizerProtocolTest, RequestCarriesSilenceAndPrintsTheLocationWithoutTheLocale)
{
    ParlotuneImpl::getInstance().setParameter("silencebetweenutterances", "250");
    factory->platformInfo->location = {48.85837f, 2.294481f};
    auto other = RecognizerProtocolPB::create(listener, RecognizerSettings("en", "maps", false, false));
    const auto request = other->connectionRequest();
    ASSERT_TRUE(request.has_advancedasroptions());
    EXPECT_EQ(request.advancedasroptions().SerializeAsString(), std::string("\x28\x19"));
    EXPECT_EQ(request.coords(), "48.8584,2.29448");
}

TEST_F(RecognizerProtocolTest, ReplySplitAtAnyByteGivesTheSameReports)
{
    // The server answers only after our request, which follows the upgrade reply's blank line.
    const std::string reply = accepted() + answer("hello") + answer("hello world", true, 2);
    const std::vector<std::string> expected = {"established s-1", "result 1 1 [hello]",
                                               "result 1 end 2 [hello world]"};
    for (size_t cut = 1; cut < Upgrade.size(); ++cut) {
        SetUp();
        receive(Upgrade.substr(0, cut));
        receive(Upgrade.substr(cut));
        ASSERT_EQ(connection->packets().size(), 2u) << "upgrade cut at " << cut;
    }
    for (size_t first = 1; first < reply.size(); ++first) {
        for (size_t second = first + 1; second <= reply.size(); ++second) {
            SetUp();
            receive(Upgrade);
            receive(reply.substr(0, first));
            receive(reply.substr(first, second - first));
            if (second < reply.size())
                receive(reply.substr(second));
            ASSERT_EQ(listener->events, expected) << "cut at " << first << " and " << second;
            listener->events.clear();
        }
    }
}

TEST_F(RecognizerProtocolTest, EveryCompletePacketOfOnePieceIsHandled)
{
    receive(Upgrade);
    receive(accepted() + answer("a") + answer("a b") + answer("a b c", true, 3));
    EXPECT_EQ(listener->events, (std::vector<std::string>{"established s-1", "result 1 1 [a]",
                                                          "result 1 1 [a b]", "result 1 end 3 [a b c]"}));
}

TEST_F(RecognizerProtocolTest, ReportsRunOutsideTheReceiveLockAndKeepTheirOrder)
{
    receive(Upgrade);
    // While the report of the connection runs, the next answer arrives on another thread: it is
    // parsed at once (no lock is held across the report) and reported after it, on this thread.
    std::future_status arrival = std::future_status::deferred;
    listener->onEstablished = [&] {
        listener->onEstablished = nullptr;
        auto other = std::async(std::launch::async, [&] { receive(answer("hello")); });
        // The limit only keeps a broken build from hanging.
        arrival = other.wait_for(std::chrono::seconds(10));
        EXPECT_EQ(listener->events.size(), 1u) << "the other thread reported nothing itself";
    };
    receive(accepted());
    EXPECT_EQ(arrival, std::future_status::ready);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"established s-1", "result 1 1 [hello]"}));
}

TEST_F(RecognizerProtocolTest, QueuedReportsOfAReplacedConnectionAreDropped)
{
    receive(Upgrade);
    listener->onEstablished = [&] {
        listener->onEstablished = nullptr;
        std::async(std::launch::async, [&] { receive(answer("stale")); }).wait();
        protocol->reconnect(SoundInfo{});
    };
    receive(accepted());
    EXPECT_EQ(listener->events, std::vector<std::string>{"established s-1"});
}

struct BadReply
{
    const char* name;
    std::string afterUpgrade;
    std::string expected;
};

TEST_F(RecognizerProtocolTest, BadRepliesEndWithOneErrorAndAClose)
{
    const std::vector<BadReply> cases = {
        {"garbage", "garbage that is not a frame", "protocol 7 Cannot parse response"},
        {"2 GiB declared", "80000000\r\n", "protocol 7 Cannot parse response"},
        {"just under 2 GiB declared", "7fffffff\r\nxyz", "protocol 7 Cannot parse response"},
        {"bytes that are no message", "3\r\n\xff\xff\xff", "protocol 7 Cannot parse response"},
        {"refused key", accepted("s", 429), "protocol 7 "},
        {"unknown service", accepted("s", 404), "protocol 7 UnknownService"},
        {"zero length while streaming", accepted() + "0\r\n", "protocol 7 Bad ConnectionResponse"},
        {"2 GiB while streaming", accepted() + "80000000\r\n", "protocol 7 Bad ConnectionResponse"},
        {"error answer while streaming", accepted() + accepted("s", 500), "protocol 7 InternalError"},
        {"answer without a code", accepted() + "2\r\n\x10\x01", "protocol 7 Bad ConnectionResponse"},
    };
    for (const auto& bad : cases) {
        SetUp();
        receive(Upgrade);
        receive(bad.afterUpgrade);
        receive(answer("ignored after the error"));
        auto events = listener->events;
        if (!events.empty() && events.front().rfind("established", 0) == 0)
            events.erase(events.begin());
        EXPECT_EQ(events, std::vector<std::string>{bad.expected}) << bad.name;
        EXPECT_EQ(connection->closes, 1) << bad.name;
        listener->events.clear();
    }
}

TEST_F(RecognizerProtocolTest, StatusLineOtherThanSwitchingFailsAndSendsNothingMore)
{
    for (const std::string& reply : {std::string("HTTP/1.1 200 OK\r\n\r\n"), std::string(600, 'H')}) {
        SetUp();
        receive(reply);
        EXPECT_EQ(listener->events, std::vector<std::string>{"protocol 7 Switch protocol fails"});
        EXPECT_EQ(connection->packets().size(), 1u);
        EXPECT_EQ(connection->closes, 1);
        listener->events.clear();
    }
}

TEST_F(RecognizerProtocolTest, LastChunkOncePerConnectionAndTheCloseThatFollows)
{
    receive(Upgrade);
    receive(accepted());
    protocol->sendLastChunk();
    protocol->sendLastChunk();
    EXPECT_EQ(connection->packets().back(), std::string("2\r\n\x10\x01"));
    EXPECT_EQ(connection->finishes, 1);
    protocol->onClosed(connection, 0);
    EXPECT_EQ(listener->events.back(), "finished");

    protocol->reconnect(SoundInfo{});
    const auto old = connection;
    connection = factory->connection(connections++);
    protocol->onOpened(connection);
    receive(Upgrade);
    receive(accepted("s-2"));
    receive(answer("stale"), old);
    protocol->onClosed(old, 0);
    protocol->sendLastChunk();
    EXPECT_EQ(connection->finishes, 1);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"established s-1", "finished", "established s-2"}));
}

TEST_F(RecognizerProtocolTest, CloseBeforeTheLastChunkIsAnError)
{
    receive(Upgrade);
    receive(accepted());
    protocol->onClosed(connection, 0);
    protocol->onError(connection, Error{Error::Network, {}}, -1);
    EXPECT_EQ(listener->events.back(),
              "protocol 7 Connection closed by server but the last chunk was not sent.");
    EXPECT_EQ(listener->events.size(), 2u) << "nothing after the close";
}

TEST(RecognitionMessagesTest, WireFormOfTheSmallestMessages)
{
    RecognitionProtobuf::AddData last;
    last.set_lastchunk(true);
    EXPECT_EQ(last.SerializeAsString(), std::string("\x10\x01"));

    RecognitionProtobuf::AddDataResponse ok;
    ok.set_responsecode(BasicProtobuf::ConnectionResponse::OK);
    EXPECT_EQ(ok.SerializeAsString(), std::string("\x08\xc8\x01"));
    RecognitionProtobuf::AddDataResponse parsed;
    ASSERT_TRUE(parsed.ParseFromString(ok.SerializeAsString()));
    EXPECT_FALSE(parsed.endofutt());
    EXPECT_EQ(parsed.messagescount(), 1);

    BasicProtobuf::ConnectionResponse unknown;
    EXPECT_TRUE(unknown.ParsePartialFromString(std::string("\x08\x91\x03\x12\x00", 5)));
    EXPECT_FALSE(unknown.has_responsecode()) << "401 is no response code";
    EXPECT_FALSE(unknown.IsInitialized());
    BasicProtobuf::ConnectionResponse invalidKey;
    EXPECT_TRUE(invalidKey.ParseFromString(std::string("\x08\xad\x03\x12\x00", 5)));
    EXPECT_EQ(invalidKey.responsecode(), BasicProtobuf::ConnectionResponse::InvalidKey);

    RecognitionProtobuf::AdvancedASROptions options;
    options.set_utterance_silence(25);
    EXPECT_EQ(options.SerializeAsString(), std::string("\x28\x19"));
    EXPECT_FALSE(options.has_partial_results()) << "defaults read without being present";
    EXPECT_TRUE(options.partial_results());
    EXPECT_EQ(options.beam(), -1);
    EXPECT_EQ(options.lattice_beam(), -1);
    EXPECT_EQ(options.lattice_nbest(), -1);

    // The registered schemas: the invalid key is declared last, after the larger 500.
    const auto* codes = BasicProtobuf::ConnectionResponse::ResponseCode_descriptor();
    ASSERT_EQ(codes->value_count(), 8);
    EXPECT_EQ(codes->value(7)->number(), 429);
    EXPECT_EQ(codes->value(6)->number(), 500);
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    ASSERT_NE(pool->FindFileByName("basic.proto"), nullptr);
    const auto* recognition = pool->FindFileByName("recognition.proto");
    ASSERT_NE(recognition, nullptr);
    EXPECT_EQ(recognition->dependency(0)->name(), "basic.proto");
    EXPECT_EQ(RecognitionProtobuf::ConnectionRequest::descriptor()->FindFieldByNumber(2)->name(),
              "parlotuneVersion");

    RecognitionProtobuf::ConnectionRequest request;
    request.set_parlotuneversion("");
    request.set_servicename("");
    request.set_uuid("");
    request.set_apikey("");
    request.set_applicationname("");
    request.set_device("");
    request.set_coords("");
    request.set_topic("");
    request.set_lang("");
    EXPECT_FALSE(request.IsInitialized()) << "format is required";
    request.set_format("");
    EXPECT_TRUE(request.IsInitialized());
}

} // namespace
} // namespace Parlotune
