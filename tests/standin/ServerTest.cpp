#include <arpa/inet.h>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "StandinClient.h"

namespace Tovrin::Standin::Tests {

namespace {

using namespace std::chrono_literals;

Server::Options ScriptOnly(bool tls = false)
{
    Server::Options options;
    options.tls = tls;
    options.builtinEndpoints = false;
    return options;
}

TEST(StandinServer, ListensOnLoopbackOnAFreePort)
{
    Server server(ScriptOnly());
    EXPECT_GT(server.Port(), 0);
    EXPECT_EQ(server.Address(), "http://127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_TRUE(server.CertificatePem().empty());

    // A second server cannot take a port that is in use.
    Server::Options same = ScriptOnly();
    same.port = server.Port();
    EXPECT_THROW(Server{same}, std::runtime_error);
}

TEST(StandinServer, ScriptedAnswerCarriesStatusHeadersAndBody)
{
    Server server(ScriptOnly());
    Answer answer = Answer::Json(R"({"ok":true})");
    answer.status = 201;
    answer.headers.emplace_back("X-Request-Id", "r-17");
    server.Script("GET", "/a/b", answer);

    const auto result = ClientFor(server)->Get("/a/b?x=1");
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, R"({"ok":true})");
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(result->get_header_value("X-Request-Id"), "r-17");

    // Another method or path is not scripted, and nothing is built in here.
    EXPECT_EQ(ClientFor(server)->Post("/a/b", "", "text/plain")->status, 404);
    EXPECT_EQ(ClientFor(server)->Get("/a/c")->status, 404);
}

TEST(StandinServer, AnswersScriptedOnceGoFirstInOrderThenTheLastingOne)
{
    Server server(ScriptOnly());
    server.Script("", "/s", Answer::Text(200, "lasting"));
    server.ScriptOnce("GET", "/s", Answer::Text(500, "first"));
    server.ScriptOnce("GET", "/s", Answer::Text(503, "second"));

    const auto client = ClientFor(server);
    EXPECT_EQ(client->Get("/s")->body, "first");
    EXPECT_EQ(client->Get("/s")->body, "second");
    EXPECT_EQ(client->Get("/s")->body, "lasting");
    EXPECT_EQ(client->Post("/s", "", "text/plain")->body, "lasting");

    server.ClearScripts();
    EXPECT_EQ(client->Get("/s")->status, 404);
}

TEST(StandinServer, RecordsTheTargetByteForByteWithHeadersAndBody)
{
    Server server(ScriptOnly());
    server.Script("", "/p%41th", Answer::Text(200, "ok"));
    const std::string target = "/p%41th?part=%D0%BF+b%2C&x=a%2cb&empty=";

    const auto client = ClientFor(server);
    ASSERT_TRUE(client->Post(target, {{"X-Probe", "1"}}, "body\r\nbytes", "application/octet-stream"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, target);
    EXPECT_EQ(requests[0].Path(), "/p%41th");
    EXPECT_EQ(requests[0].Query(), "part=%D0%BF+b%2C&x=a%2cb&empty=");
    EXPECT_EQ(requests[0].Header("x-probe"), "1");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(requests[0].body, "body\r\nbytes");
}

TEST(StandinServer, KeepsMultipartAndCompressedBodiesAsSent)
{
    Server server(ScriptOnly());
    server.Script("POST", "/up", Answer::Text(200, "ok"));
    const std::string form = "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--XyZ--\r\n";
    const auto client = ClientFor(server);
    ASSERT_TRUE(client->Post("/up", form, "multipart/form-data; boundary=XyZ"));
    ASSERT_TRUE(
        client->Post("/up", {{"Content-Encoding", "gzip"}}, "not really gzip", "application/x-protobuf"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, form);
    EXPECT_EQ(requests[0].Header("Content-Type"), "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(requests[1].body, "not really gzip");
    EXPECT_EQ(requests[1].Header("Content-Encoding"), "gzip");
}

TEST(StandinServer, WaitsForARequestThatArrivesLater)
{
    Server server(ScriptOnly());
    server.Script("GET", "/late", Answer::Text(200, "ok"));

    auto sender = std::async(std::launch::async, [&] {
        // Sent only once the test waits, so the wait is what sees it arrive.
        return ClientFor(server)->Get("/late?n=1")->status;
    });
    const auto request = server.WaitForRequest("GET", "/late", 10s);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->target, "/late?n=1");
    EXPECT_EQ(sender.get(), 200);

    EXPECT_FALSE(server.WaitForRequest("GET", "/never", 20ms));
    auto more = std::async(std::launch::async, [&] {
        const auto client = ClientFor(server);
        client->Get("/late?n=2");
        client->Get("/late?n=3");
    });
    EXPECT_EQ(server.WaitForRequests("GET", "/late", 3, 10s).size(), 3u);
    more.get();
}

TEST(StandinServer, FaultsReachTheClientAsBrokenAnswers)
{
    Server server(ScriptOnly());
    Answer beforeAnswer;
    beforeAnswer.fault = Fault::CloseBeforeAnswer;
    Answer midBody = Answer::Text(200, std::string(4096, 'x'));
    midBody.fault = Fault::CloseMidBody;
    Answer garbage;
    garbage.fault = Fault::Garbage;
    server.Script("GET", "/before", beforeAnswer);
    server.Script("GET", "/mid", midBody);
    server.Script("GET", "/garbage", garbage);

    for (const char* path : {"/before", "/mid", "/garbage"}) {
        const auto result = ClientFor(server)->Get(path);
        EXPECT_FALSE(result) << path << " answered " << (result ? result->status : 0);
    }
    // The server goes on serving after each cut.
    server.Script("GET", "/fine", Answer::Text(200, "ok"));
    EXPECT_EQ(ClientFor(server)->Get("/fine")->body, "ok");
}

// Requests sent one after another without waiting for the answers (as the app's picture loader
// does on a connection kept open): every answer that comes is its own request's, in order, and
// one that leaves requests unanswered closes the connection, so that the client sends them again.
// A later request's answer in an earlier one's place would show another picture.
TEST(StandinServer, RequestsSentTogetherAreAnsweredInOrderOrLeftToBeSentAgain)
{
    Server server(ScriptOnly());
    const std::vector<std::string> paths = {"/a", "/b", "/c"};
    for (const auto& path : paths)
        server.Script("GET", path, Answer::Text(200, "answer for " + path));
    const auto request = [](const std::string& path) {
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    };

    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Send(request("/a") + request("/b")));
    connection.ReadUntil("answer for /a");
    connection.Send(request("/c")); // unless the server has closed the connection
    const std::string received = connection.ReadUntil();

    std::vector<std::string> answers; // each from its status line up to the next
    for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos;) {
        const std::size_t next = received.find("HTTP/1.1 ", at + 1);
        answers.push_back(received.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_FALSE(answers.empty()) << received;
    ASSERT_LE(answers.size(), paths.size()) << received;
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_TRUE(answers[i].ends_with("answer for " + paths[i])) << "answer " << i << ":\n" << answers[i];
    if (answers.size() < paths.size())
        EXPECT_NE(answers.back().find("Connection: close\r\n"), std::string::npos)
            << "requests dropped without a word:\n"
            << received;
}

TEST(StandinServer, SlowBodyAndDelayStillDeliverTheWholeAnswer)
{
    Server server(ScriptOnly());
    Answer slow = Answer::Text(200, "a body that trickles in, piece by piece");
    slow.slowBody = SlowBody{5, 2ms};
    slow.delay = 5ms;
    server.Script("GET", "/slow", slow);

    const auto result = ClientFor(server)->Get("/slow");
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result->body, slow.body);
    EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(slow.body.size()));
}

TEST(StandinServer, StopCutsAWaitingAnswerShort)
{
    Server server(ScriptOnly());
    Answer stuck = Answer::Text(200, "never");
    stuck.delay = std::chrono::hours(1);
    server.Script("GET", "/stuck", stuck);

    auto sender =
        std::async(std::launch::async, [&] { return static_cast<bool>(ClientFor(server)->Get("/stuck")); });
    ASSERT_TRUE(server.WaitForRequest("GET", "/stuck", 10s));
    server.Stop();
    EXPECT_FALSE(sender.get());
}

TEST(StandinServer, TlsServesWithItsOwnCertificateTrustedOnPurposeOnly)
{
    Server server(ScriptOnly(true));
    server.Script("GET", "/secure", Answer::Text(200, "sealed"));
    EXPECT_EQ(server.Address().rfind("https://127.0.0.1:", 0), 0u);
    EXPECT_NE(server.CertificatePem().find("-----BEGIN CERTIFICATE-----"), std::string::npos);

    const auto trusted = ClientFor(server, true)->Get("/secure?q=%20");
    ASSERT_TRUE(trusted) << trusted.error();
    EXPECT_EQ(trusted->body, "sealed");

    const auto untrusted = ClientFor(server, false)->Get("/secure");
    ASSERT_FALSE(untrusted);
    EXPECT_EQ(untrusted.error(), httplib::Error::SSLServerVerification);

    // The raw target is recorded inside TLS as well, and faults work there too.
    EXPECT_EQ(server.Requests().front().target, "/secure?q=%20");
    Answer cut = Answer::Text(200, std::string(1000, 'y'));
    cut.fault = Fault::CloseMidBody;
    server.Script("GET", "/cut", cut);
    EXPECT_FALSE(ClientFor(server)->Get("/cut"));
}

TEST(StandinServer, EachTlsStartMakesAFreshCertificate)
{
    Server first(ScriptOnly(true));
    Server second(ScriptOnly(true));
    EXPECT_NE(first.CertificatePem(), second.CertificatePem());
}

class EchoEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/echo"; }
    std::vector<std::string> Methods() const override { return {"POST"}; }
    Answer Handle(const RecordedRequest& request, const ServerFacts& facts) override
    {
        return Answer::Text(200, request.body + " @ " + facts.speechAddress);
    }
};

TEST(StandinServer, AddedEndpointsServeAndRefuseOtherMethods)
{
    Server server(ScriptOnly());
    server.AddEndpoint(std::make_shared<EchoEndpoint>());
    server.SetSpeechAddress("http://127.0.0.1:9");

    const auto client = ClientFor(server);
    EXPECT_EQ(client->Post("/echo", "hi", "text/plain")->body, "hi @ http://127.0.0.1:9");
    const auto wrong = client->Get("/echo");
    EXPECT_EQ(wrong->status, 405);
    EXPECT_EQ(wrong->get_header_value("Allow"), "POST");
}

/// Holds every request it is handed until opened, as a server slowed down by a loaded machine
/// would, and counts those it has let through.
class GateEndpoint final : public Endpoint
{
public:
    std::string Path() const override { return "/gate"; }
    std::vector<std::string> Methods() const override { return {"POST"}; }
    Answer Handle(const RecordedRequest&, const ServerFacts&) override
    {
        std::unique_lock lock(_mutex);
        ++_entered;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
        ++_handled;
        return Answer::Text(200, "through");
    }
    bool AwaitEntered()
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 10s, [this] { return _entered > 0; });
    }
    void Open()
    {
        const std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    int Handled() const
    {
        const std::lock_guard lock(_mutex);
        return _handled;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _entered = 0;
    int _handled = 0;
};

// A client that sent its requests and died: the server may still be reading or handling them,
// and a test that counts what the client delivered must wait until they are all through.
TEST(StandinServer, SettlesOnceEveryRequestOfAClientThatIsGoneHasBeenHandled)
{
    Server server(ScriptOnly());
    auto gate = std::make_shared<GateEndpoint>();
    server.AddEndpoint(gate);
    EXPECT_TRUE(server.AwaitSettled(10s)) << "nothing came in yet";

    // More requests than the server has threads for, so that some wait to be read at all.
    constexpr int Count = 20;
    {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < Count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(server.Port()));
            ASSERT_TRUE(connections.back()->Send(
                "POST /gate HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\nhi"));
        }
        ASSERT_TRUE(gate->AwaitEntered()) << "no request reached the endpoint";
    } // every client hangs up before its answer
    EXPECT_FALSE(server.AwaitSettled(200ms)) << "settled while requests were still held";
    EXPECT_EQ(gate->Handled(), 0);

    gate->Open();
    // A connection that the full accept queue held back is taken at its next handshake retry.
    ASSERT_TRUE(server.AwaitSettled(1min)) << server.UnsettledConnections().size() << " left";
    EXPECT_EQ(gate->Handled(), Count);

    // A client that connects and goes without a word leaves nothing behind either.
    std::make_unique<RawConnection>(server.Port()).reset();
    EXPECT_TRUE(server.AwaitSettled(10s));
    server.Stop();
    EXPECT_FALSE(server.AwaitSettled(10s)) << "a stopped server settles nothing";
}

} // namespace

} // namespace Tovrin::Standin::Tests
