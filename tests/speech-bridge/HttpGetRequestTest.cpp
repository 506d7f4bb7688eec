#include "speech-bridge/Parlotune/HttpGetRequest.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/Errors.h"
#include "speech-bridge/RecordingListener.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Parlotune {
namespace {

using Testing::RecordingListener;
using Tovrin::Testing::WaitUntil;

/// Answers each request with the given pieces of bytes, a moment apart, then closes; a request
/// for "/final" gets the pieces given for it.
class ScriptedServer
{
public:
    // Without atFinal, a request for "/final" gets no bytes and the connection is just closed.
    explicit ScriptedServer(std::vector<QByteArray> pieces, std::vector<QByteArray> atFinal = {})
        : _pieces(std::move(pieces))
        , _final(std::move(atFinal))
    {
        // No port is given, so the system picks a free one, which Url() reads back.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            auto* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                const auto& pieces = request.startsWith("GET /final ") ? _final : _pieces;
                // Piece i leaves after i x 20 ms and the close follows 20 ms after the next slot:
                // three pieces go at 0, 20 and 40 ms, and the connection closes at 80 ms.
                for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
                    QTimer::singleShot(i * 20, socket, [socket, piece = pieces[static_cast<size_t>(i)]] {
                        socket->write(piece);
                        // Pushes the bytes out at once, so that pieces are not gathered into one
                        // write.
                        socket->flush();
                    });
                QTimer::singleShot(static_cast<int>(pieces.size()) * 20 + 20, socket,
                                   [socket] { socket->disconnectFromHost(); });
            });
        });
    }

    std::string Url() const
    {
        return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/startup";
    }

private:
    QTcpServer _server;
    std::vector<QByteArray> _pieces;
    std::vector<QByteArray> _final;
};

// One answer and the reports expected for it; atFinal is needed only where the answer redirects to
// "/final".
struct Case
{
    const char* name;
    std::vector<QByteArray> answer;
    std::vector<std::string> reports;
    std::string body;
    std::vector<QByteArray> atFinal = {};
};

TEST(HttpGetRequestTest, ReportsTheHeadThenTheWholeBodyOrOneError)
{
    // A head is reported only for a success status, so the 404 and the redirect without a target
    // give a lone "error". A missing length shows as -1 and still ends in an error after the head.
    // In the case with several pieces, 3 + 6 + 3 bytes make up the announced 12, and a single
    // "data" is expected.
    const std::vector<Case> cases = {
        {"two headers and a five-byte body",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Kind: startup\r\n\r\nhello"},
         {"response 5 200 Content-Length=5 X-Kind=startup", "data", "closed 200"},
         "hello"},
        {"a body in several pieces",
         {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nhel", "lo, wo", "rld"},
         {"response 12 200 Content-Length=12", "data", "closed 200"},
         "hello, world"},
        {"an empty body",
         {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
         {"response 0 200 Content-Length=0", "closed 200"},
         ""},
        {"a status that is not success",
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nnot"},
         {"error"},
         ""},
        {"a body that ends short of its length",
         {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"},
         {"response 10 200 Content-Length=10", "error"},
         "hello"},
        {"no length",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello"},
         {"response -1 200 Connection=close", "error"},
         ""},
        {"a redirect: only the final answer's head is reported",
         {"HTTP/1.1 302 Found\r\nLocation: /final\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
         {"response 5 200 Content-Length=5", "data", "closed 200"},
         "moved",
         {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nmoved"}},
        {"a redirect without a target",
         {"HTTP/1.1 302 Found\r\nContent-Length: 4\r\n\r\ngone"},
         {"error"},
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ScriptedServer server(test.answer, test.atFinal);
        auto listener = std::make_shared<RecordingListener>();
        // The request object is a temporary that is gone after this statement, so the work it
        // starts must reach the listener without it.
        HttpGetRequest(listener).RequestAsync(server.Url());
        ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
        auto reports = listener->Reports();
        // An empty body still comes as one (empty) block.
        if (test.body.empty() && test.reports.back() == "closed 200") {
            EXPECT_EQ(listener->Blocks(), std::vector<size_t>{0});
            // The table leaves this block out of the expected reports, so it is removed before the
            // comparison.
            std::erase(reports, "data");
        }
        EXPECT_EQ(reports, test.reports);
        if (test.reports.back() == "closed 200")
            EXPECT_EQ(listener->Data(), test.body);
    }
}

// A server compresses what the client accepts, and a body that Qt inflates has lost its length.
TEST(HttpGetRequestTest, AServerThatCompressesWhatItMaySendsTheBodyWithItsLength)
{
    Standin::Server server;
    auto listener = std::make_shared<RecordingListener>();
    HttpGetRequest(listener).RequestAsync(
        server.Address() +
        "/parlotune/"
        "startup?app_id=Search&app_platform=wp&ll=0%2C0&locale=ru-RU&manufacturer=Maker&model=Model"
        "&os_version=10&parlotune_version=233&parlotune_version_name=2.3.3&protocol_version=2&query_hosts=1"
        "&screen_height=800&screen_width=480&utf=1");
    ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
    const auto reports = listener->Reports();
    // The head, the body and the close; an error in place of the last two would leave fewer.
    ASSERT_EQ(reports.size(), 3U) << reports.front();
    // rfind with position 0 tests for a prefix. The announced length must equal the number of
    // bytes received, so a head with -1 for a lost length would fail here.
    EXPECT_EQ(reports.front().rfind("response " + std::to_string(listener->Data().size()) + " 200", 0), 0U)
        << reports.front();
    EXPECT_EQ(reports.back(), "closed 200");
    EXPECT_EQ(listener->Data().rfind("<?xml", 0), 0U);
}

TEST(HttpGetRequestTest, AddressesThatCannotBeFetchedAreOneError)
{
    EXPECT_THROW(HttpGetRequest(nullptr), ArgumentNullException);
    // In turn: nothing, no scheme, a scheme other than HTTP, no host, and plain words. Unlike the
    // null listener, which throws at construction, a bad address is reported to the listener as
    // one "error" with no head before it.
    for (const std::string url : {"", "startup?x=1", "ftp://127.0.0.1/file", "http://", "not a url at all"}) {
        SCOPED_TRACE(url);
        auto listener = std::make_shared<RecordingListener>();
        HttpGetRequest(listener).RequestAsync(url);
        ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
        EXPECT_EQ(listener->Reports(), std::vector<std::string>{"error"});
    }
}

} // namespace
} // namespace Tovrin::Parlotune
