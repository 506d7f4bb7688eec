/*
 * Drives HttpClient, and the network manager made by BoundedNetworkFactory, against real servers
 * on loopback addresses. LocalServer runs an httplib server on a thread of its own, so its
 * handlers run beside the test and can hold an answer back. RawServer works through Qt signals on
 * the test's thread, which gives control over the exact bytes and the way a connection ends.
 * Typically a test sets up its server, sends a request and lets Await run the returned task to its
 * result or exception. StatusOf turns an HttpException into a number, where 0 stands for a failure
 * without a usable answer.
 */
#include "platform/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <semaphore>
#include <sys/socket.h>
#include <thread>
#include <zlib.h>

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/Errors.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/SelfSignedCertificate.h"

namespace Tovrin::Platform {
namespace {

using Testing::Await;
using namespace std::chrono_literals;

/// A small server on a free local port, serving on its own thread.
class LocalServer
{
public:
    // Takes any httplib server, such as the SSLServer of the certificate test; the default one
    // speaks plain HTTP. Nothing is bound until Start, so Url has no usable port before that.
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server))
    {}
    ~LocalServer()
    {
        // Held handlers have to be let go first: the serving thread ends only after its running
        // handlers have returned, so joining while one still waits in Hold would block for good.
        // If Start was not called there is no thread to join, hence the check below.
        Release();
        _server->stop();
        if (_thread.joinable())
            _thread.join();
    }

    httplib::Server& operator*() { return *_server; }
    httplib::Server* operator->() { return _server.get(); }

    // Handlers are registered before this call, because from here on the server reads them from
    // its own threads. On return the port is known and the loop is running, so both Url and the
    // stop in the destructor work.
    void Start()
    {
        // The socket listens once bound, so requests queue until the loop accepts them.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // A stop before the loop runs would be lost and leave the thread serving forever.
        while (!_server->is_running())
            std::this_thread::yield();
    }
    // The path is put in last, so a percent escape in it, such as %20, cannot be taken for one of
    // the place markers.
    QUrl Url(const QString& path, const QString& scheme = QStringLiteral("http")) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(_port).arg(path));
    }

    /// Handlers that hold their answer wait here until released (or the server ends).
    void Hold()
    {
        std::unique_lock lock(_mutex);
        // The count only grows, so IsHolding stays true from the first arrival on, even after that
        // handler has left. The predicate in the wait covers spurious wakeups and a Release that
        // came earlier.
        ++_held;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _released; });
    }
    bool IsHolding()
    {
        // Tests ask from their own thread while handlers arrive on the server's threads, so the
        // count is read under the lock that guards its change.
        const std::lock_guard lock(_mutex);
        return _held > 0;
    }
    // Lets go of the handlers waiting now and of later ones too, since the flag is not reset: a
    // Hold after this returns at once. Calling it with nobody waiting, or twice, does no harm.
    void Release()
    {
        const std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    // Guards _held and _released, which the test's thread and the server's threads share.
    std::mutex _mutex;
    std::condition_variable _changed;
    int _held = 0;
    bool _released = false;
};

// A bare GET without content. Tests that need more change the returned request, as by appending a
// header or setting its target.
HttpRequest Get(QUrl url)
{
    return HttpRequest{HttpMethod::Get, std::move(url), {}, std::nullopt, {}};
}

// Packs the bytes into one complete gzip stream, so that a server which honours Content-Encoding
// can restore them.
QByteArray Gzip(const QByteArray& bytes)
{
    z_stream stream = {};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is the worst case for this input, so a single deflate call with Z_FINISH has room
    // for everything and must return Z_STREAM_END. The unused rest is cut off below by total_out.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    // The cast is needed because zlib's input pointer is usually not const; deflate only reads
    // through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// Runs the action and gives the status of the HttpException it throws. Other exception types pass
// through and fail the test.
int StatusOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const HttpException& error) {
        return error.Status();
    }
    // Nothing was thrown. The value differs from 0, which is the status of a transport failure, so
    // a request that succeeds by mistake cannot pass for a failed one.
    return -1;
}

TEST(HttpClientTest, GetSendsTheHeadersAndReturnsStatusHeadersAndBody)
{
    LocalServer server;
    std::string userAgent, custom;
    server->Get("/hello", [&](const httplib::Request& request, httplib::Response& response) {
        // Runs on a server thread. The test reads these strings only after Await has returned the
        // answer, which is sent once this handler is done.
        userAgent = request.get_header_value("User-Agent");
        custom = request.get_header_value("X-Request");
        response.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
        response.set_content("hello", "text/plain");
    });
    server.Start();

    HttpClient client;
    ASSERT_TRUE(client.TrySetUserAgent(QStringLiteral("Tovrin.Search/5.0.1.0 (Linux; x86_64)")));
    HttpRequest request = Get(server.Url(QStringLiteral("/hello")));
    request.headers.append(HttpHeader{"X-Request", "1"});
    const HttpResponse response = Await(client.SendAsync(request, {}));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    // Looked up in lower case although the server sent "Date": header names are matched without
    // regard to case.
    EXPECT_EQ(response.Header("date"), QByteArray("Tue, 15 Nov 1994 08:12:31 GMT"));
    EXPECT_EQ(userAgent, "Tovrin.Search/5.0.1.0 (Linux; x86_64)");
    EXPECT_EQ(custom, "1");
}

TEST(HttpClientTest, UserAgentsThatDoNotParseAreNotSet)
{
    HttpClient client;
    // Each value breaks the header's form in its own way: nothing at all, a line break that would
    // begin another header, a slash without a version, a comment left open, a space at the end,
    // and letters outside ASCII.
    for (const char* bad :
         {"", "Tovrin Search\r\nX-Evil: 1", "Tovrin/", "(unclosed", "Tovrin/5 ", "Товрин/5"})
        EXPECT_FALSE(client.TrySetUserAgent(QString::fromUtf8(bad))) << bad;
    // A product needs no version, several products and comments may follow one another, and
    // comments may nest as long as their parentheses balance.
    for (const char* good : {"Tovrin", "Tovrin/5.0 (Linux; x86_64) Qt/6.4", "A/1 (nested (comment))"})
        EXPECT_TRUE(IsValidUserAgent(QString::fromUtf8(good))) << good;
}

TEST(HttpClientTest, PostSendsAMultipartFormAndRawBytesWithTheirHeaders)
{
    LocalServer server;
    std::string query, location, encoding, contentType, rawBody;
    // The httplib server parses the multipart body itself, so finding both values by name shows
    // that the form's framing can be read by another implementation.
    server->Post("/form", [&](const httplib::Request& request, httplib::Response& response) {
        query = request.get_file_value("query").content;
        location = request.get_file_value("location").content;
        response.set_content("ok", "text/plain");
    });
    server->Post("/report", [&](const httplib::Request& request, httplib::Response& response) {
        encoding = request.get_header_value("Content-Encoding");
        contentType = request.get_header_value("Content-Type");
        rawBody = request.body;
        response.status = 204;
    });
    server.Start();
    HttpClient client;

    MultipartForm form;
    form.AddText(QStringLiteral("query"), QStringLiteral("погода & ветер"));
    form.AddText(QStringLiteral("location"), QStringLiteral("48.2,16.37"));
    const HttpResponse formAnswer = Await(client.SendAsync(
        {HttpMethod::Post, server.Url(QStringLiteral("/form")), {}, form.ToContent(), {}}, {}));
    EXPECT_EQ(formAnswer.body, "ok");
    // The text holds Cyrillic letters and an ampersand. It arrives as the same UTF-8 bytes,
    // without URL escaping.
    EXPECT_EQ(query, "погода & ветер");
    EXPECT_EQ(location, "48.2,16.37");

    // The body goes as it is: the server undoes the gzip and finds the bytes that were packed.
    const QByteArray bytes("report\0\r\n\xff", 10);
    // The ten packed bytes include a NUL, a line break and 0xff, so treating the body as text
    // anywhere on the way would cut or change it.
    const HttpResponse rawAnswer =
        Await(client.SendAsync({HttpMethod::Post,
                                server.Url(QStringLiteral("/report")),
                                {},
                                HttpContent{Gzip(bytes), {{"Content-Encoding", "gzip"}}},
                                {}},
                               {}));
    EXPECT_EQ(rawAnswer.status, 204);
    EXPECT_EQ(encoding, "gzip");
    // The content came with a Content-Encoding only, and the client must not make up a type for
    // it.
    EXPECT_EQ(contentType, "");
    EXPECT_EQ(QByteArray::fromStdString(rawBody), bytes);
}

TEST(HttpClientTest, ErrorStatusesComeBackAndEnsureSuccessThrowsThem)
{
    LocalServer server;
    server->Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such page", "text/plain");
    });
    server.Start();
    HttpClient client;

    // An error status is an ordinary answer: awaiting it does not throw, and the caller can still
    // read the response. Only EnsureSuccessStatusCode turns it into an exception, which keeps the
    // 404.
    const HttpResponse response = Await(client.SendAsync(Get(server.Url(QStringLiteral("/missing"))), {}));
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.IsSuccessStatusCode());
    EXPECT_EQ(StatusOf([&] { response.EnsureSuccessStatusCode(); }), 404);
}

TEST(HttpClientTest, RedirectsAreFollowedBetweenWebAddressesOnly)
{
    LocalServer server;
    server->Get("/old",
                [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/new"); });
    server->Get("/new", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("moved", "text/plain");
    });
    for (const char* path : {"/to-file", "/to-qrc", "/to-data", "/to-ftp"}) {
        // One handler serves the four paths and picks the target by the path requested. The loop
        // registers exactly the keys of this map, so at() finds an entry for each.
        server->Get(path, [](const httplib::Request& request, httplib::Response& response) {
            const std::map<std::string, std::string> targets = {
                {"/to-file", "file:///etc/passwd"},
                {"/to-qrc", "qrc:/qt/qml/Tovrin/Search/Views/MainWindow.qml"},
                {"/to-data", "data:text/plain,secret"},
                {"/to-ftp", "ftp://127.0.0.1/x"}};
            response.set_redirect(targets.at(request.path));
        });
    }
    server.Start();
    HttpClient client;

    EXPECT_EQ(Await(client.SendAsync(Get(server.Url(QStringLiteral("/old"))), {})).body, "moved");
    for (const char* path : {"/to-file", "/to-qrc", "/to-data", "/to-ftp"}) {
        // The first request is a valid web address, so the refusal comes while the redirect is
        // followed. It is therefore an HttpException with status 0, not the ArgumentException that
        // a bad address in the request itself causes.
        EXPECT_EQ(StatusOf([&] { Await(client.SendAsync(Get(server.Url(QString::fromLatin1(path))), {})); }),
                  0)
            << path;
    }
}

TEST(HttpClientTest, OnlyWebAddressesCanBeRequested)
{
    HttpClient client;
    // Besides the foreign schemes, the list has an address without a scheme and one with a scheme
    // but no host.
    for (const char* url :
         {"file:///etc/passwd", "qrc:/x", "data:text/plain,x", "ftp://a.example/", "/relative", "http://"}) {
        try {
            // Both the call and the wait are inside the try, so it does not matter which of them
            // throws.
            Await(client.SendAsync(Get(QUrl(QString::fromLatin1(url))), {}));
            ADD_FAILURE() << "requested " << url;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "url");
        }
    }
}

TEST(HttpClientTest, CancellationAbortsARequestInFlight)
{
    LocalServer server;
    server->Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Hold();
        response.set_content("late", "text/plain");
    });
    server.Start();
    HttpClient client;

    Async::CancellationSource source;
    // Cancelled before the request is made: the token's state has to be noticed even though no
    // further signal will come.
    source.Cancel();
    EXPECT_THROW(Await(client.SendAsync(Get(server.Url(QStringLiteral("/slow"))), source.Token())),
                 OperationCanceledException);

    Async::CancellationSource later;
    QTimer poll;
    // The timer fires on the test's thread while Await runs the event loop. It waits for a handler
    // to hold its answer, so the cancel comes after a request has reached the server, not before
    // it was sent.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (server.IsHolding())
            later.Cancel();
    });
    poll.start(5);
    EXPECT_THROW(Await(client.SendAsync(Get(server.Url(QStringLiteral("/slow"))), later.Token())),
                 OperationCanceledException);
}

TEST(HttpClientTest, TheClientsEndCancelsItsRequestsInFlight)
{
    // As at the program's end: the client goes while its request waits for the answer, and the
    // request ends instead of leaving its coroutine waiting for good.
    LocalServer server;
    server->Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Hold();
        response.set_content("late", "text/plain");
    });
    server.Start();
    auto client = std::make_unique<HttpClient>();
    // The task starts running at the call, so the request goes out although nothing awaits it yet.
    auto pending =
        client->SendAsync(Get(server.Url(QStringLiteral("/slow"))), Async::CancellationToken::None());
    // Without this wait the client could go before its request had reached the server, and the
    // test would not cover a request in flight.
    ASSERT_TRUE(Testing::WaitUntil([&] { return server.IsHolding(); }));
    client.reset();
    // The task outlives the client and is awaited only now, so its end must not depend on the
    // client still being there.
    EXPECT_THROW(Await(std::move(pending)), OperationCanceledException);
}

TEST(HttpClientTest, EveryPieceOfTheAnswerRestartsTheSilence)
{
    // The server sends one byte each time the test lets it, until three have gone.
    std::counting_semaphore<> pieces(0);
    // Declared after the semaphore, so it is destroyed first and its thread, which uses the
    // semaphore, has ended by then.
    LocalServer server;
    server->Get("/trickle", [&](const httplib::Request&, httplib::Response& response) {
        // A binary type, since the server would gather compressible text into one piece.
        response.set_chunked_content_provider("application/octet-stream",
                                              [&](size_t offset, httplib::DataSink& sink) {
                                                  // Bounded in real time, so that a failed assertion
                                                  // in the test does not leave the server's thread
                                                  // waiting here for good.
                                                  if (!pieces.try_acquire_for(20s))
                                                      return false;
                                                  if (offset >= 3)
                                                      sink.done();
                                                  else
                                                      sink.write("x", 1);
                                                  return true;
                                              });
    });
    server.Start();
    Async::ManualClock clock;
    // The manual clock is installed before the client is made and the request sent, so the
    // countdown moves only when the test calls Advance.
    const Async::ClockScope scope(clock);
    HttpClient client;

    auto task = client.SendAsync(Get(server.Url(QStringLiteral("/trickle"))), {});
    // Each round uses up 40 s of the limit, then lets one byte through and waits until the full
    // limit is due again. Advancing without that wait could add two steps of 40 s to 80 s of
    // silence and end the request.
    for (int piece = 0; piece < 3; ++piece) {
        clock.Advance(40s); // silent for less than the limit
        pieces.release();
        ASSERT_TRUE(Testing::WaitUntil([&] {
            return clock.NextDueIn() == HttpClient::DefaultSilenceTimeout;
        })) << "piece "
            << piece << " did not restart the countdown";
    }
    // The fourth permit sends no byte: the offset is 3 by now, so the provider ends the body.
    pieces.release();
    EXPECT_EQ(Await(std::move(task)).body, "xxx"); // 120 s in all, never 60 s silent
}

TEST(HttpClientTest, SilenceIsMeasuredOnTheProcessClock)
{
    LocalServer server;
    server->Get("/silent", [&](const httplib::Request&, httplib::Response&) { server.Hold(); });
    server.Start();
    Async::ManualClock clock;
    const Async::ClockScope scope(clock);
    HttpClient client;

    bool ended = false;
    int status = -1;
    // The coroutine reaches its captures through this closure, so the closure is a named local
    // that lives until the task has finished.
    auto request = [&]() -> QCoro::Task<> {
        try {
            co_await client.SendAsync(Get(server.Url(QStringLiteral("/silent"))), {});
        } catch (const HttpException& error) {
            // A silence that lasts too long is reported as an HttpException. The starting value of
            // -1 would remain if the request ended without one.
            status = error.Status();
        }
        ended = true;
    };
    auto task = request();
    // The clock may move only once the request waits at the server, or the limit would not be
    // measured against a silent answer.
    ASSERT_TRUE(Testing::WaitUntil([&] { return server.IsHolding(); }));
    Testing::AwaitAtTheLimit(std::move(task), clock, HttpClient::DefaultSilenceTimeout,
                             [&] { return ended; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(status, 0);
}

/// A server of raw bytes on a loopback address: each request, once its head and the body that
/// its Content-Length announces have arrived, is recorded and handed to the handler, which answers
/// on the socket as it likes.
class RawServer
{
public:
    using Handler = std::function<void(QTcpSocket& socket, const QByteArray& request)>;

    // Listening begins here, so Url is valid as soon as the object exists. Since everything runs
    // through signals, requests are answered only while the event loop of the test's thread runs.
    explicit RawServer(Handler handler, const QHostAddress& address = QHostAddress::LocalHost)
        : _handler(std::move(handler))
    {
        _server.listen(address);
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                auto received = std::make_shared<QByteArray>();
                // Data arrives in pieces of any size, so each connection gathers its own buffer
                // until WholeRequest finds a complete request. The buffer is shared with the
                // lambda and goes with the connection. Clearing it lets the same connection carry
                // a further request.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                    *received += socket->readAll();
                    if (const auto whole = WholeRequest(*received)) {
                        requests.append(*whole);
                        received->clear();
                        _handler(*socket, *whole);
                    }
                });
            }
        });
    }
    /// Answers each request with the same bytes, then closes.
    explicit RawServer(QByteArray answer)
        : RawServer([answer = std::move(answer)](QTcpSocket& socket, const QByteArray&) {
            socket.write(answer);
            // Closes in an orderly way: Qt sends what is still waiting to be written before it
            // disconnects.
            socket.disconnectFromHost();
        })
    {}

    // As in LocalServer, the path is inserted last, so its percent escapes stay untouched.
    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3")
                        .arg(_server.serverAddress().toString())
                        .arg(_server.serverPort())
                        .arg(path));
    }
    /// A request whose target goes as it is written, which QUrl would not keep.
    HttpRequest Request() const
    {
        HttpRequest request = Get(Url(QStringLiteral("/")));
        request.target = "/raw?a=%7e&b=%41";
        return request;
    }
    // Holds the whole requests, head and body, in the order of their arrival. Tests that reuse a
    // server clear it between cases.
    QList<QByteArray> requests;

private:
    // Gives the head with its body, or nothing while bytes are missing. With a head of 40 bytes
    // before the blank line and a Content-Length of 10, it waits for 40 + 4 + 10 = 54 bytes.
    // Without that header the length is 0 and the request ends at its head.
    static std::optional<QByteArray> WholeRequest(const QByteArray& received)
    {
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return std::nullopt;
        qsizetype length = 0;
        for (const QByteArray& line : received.left(headEnd).split('\n')) {
            // The name is compared in lower case and is 15 characters long with its colon.
            // Trimming removes the space after it and the \r left over from splitting at \n.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (received.size() < headEnd + 4 + length)
            return std::nullopt;
        return received.left(headEnd + 4 + length);
    }

    Handler _handler;
    // Declared last, so it is destroyed first: its sockets, which are its children, go before the
    // handler and the list that their slots use.
    QTcpServer _server;
};

/// The head of a raw request, and its body.
std::pair<QByteArray, QByteArray> Split(const QByteArray& request)
{
    // Expects a request that RawServer recorded, which has a complete head. The blank line stays
    // with the head, so a test can look for "\r\n" after the last header too.
    const qsizetype headEnd = request.indexOf("\r\n\r\n") + 4;
    return {request.left(headEnd), request.mid(headEnd)};
}

// The answer is read however the server frames it, and what is no whole answer is a failure.
TEST(HttpClientTest, AnswersAreReadHoweverTheyAreFramedAndBrokenOnesFail)
{
    struct Case
    {
        const char* name;
        QByteArray answer;
        int status; ///< 0: HttpException with status 0
        QByteArray body;
    };
    // In "chunks" the sizes 3 and 2 give "abcde", while the extension after the first size and the
    // trailer at the end stay out of the body. "interim first" skips the 100 and returns the 201.
    // Among the broken ones, "cut short" announces 10 bytes and closes after 5, "cut chunk" has 2
    // of 5, and "chunk longer than its size" has a "d" where the line end belongs.
    const Case cases[] = {
        {"to the end", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nuntil the end", 200,
         "until the end"},
        {"bare line ends", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok", 200, "ok"},
        {"interim first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 3\r\n\r\nnew",
         201, "new"},
        {"chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nT: 1\r\n\r\n",
         200, "abcde"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", 0, ""},
        {"cut chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", 0, ""},
        {"chunk longer than its size",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n0\r\n\r\n", 0, ""},
        {"bad length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", 0, ""},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", 0, ""},
        {"endless header", "HTTP/1.1 200 OK\r\nX: " + QByteArray(300 * 1024, 'x'), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.answer);
        HttpClient client;
        if (c.status == 0) {
            EXPECT_EQ(StatusOf([&] { Await(client.SendAsync(server.Request(), {})); }), 0);
            continue;
        }
        const HttpResponse response = Await(client.SendAsync(server.Request(), {}));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        // One request went out for the one answer, without a repeat.
        ASSERT_EQ(server.requests.size(), 1);
        // The target arrives as written, with %7e and %41 still escaped. The port differs from run
        // to run, so the comparison stops in front of it.
        EXPECT_TRUE(server.requests[0].startsWith("GET /raw?a=%7e&b=%41 HTTP/1.1\r\nHost: 127.0.0.1:"))
            << server.requests[0].constData();
    }
}

// An answer that says it has no body (204, 304) or an empty one ends at its head, even when it
// gives a length and the server keeps the connection open.
TEST(HttpClientTest, EmptyAnswersEndAtTheirHeadOnAnOpenConnection)
{
    struct Case
    {
        const char* name;
        QByteArray answer;
        int status;
    };
    const Case cases[] = {
        {"not modified", "HTTP/1.1 304 Not Modified\r\nContent-Length: 500\r\n\r\n", 304},
        {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n", 204},
        {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", 200},
        {"no chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 200},
    };
    // The silence never runs out on this clock: only the answer's own end can end the request.
    Async::ManualClock clock;
    const Async::ClockScope scope(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike the constructor that takes an answer, this handler leaves the socket open. A
        // client that waited for the announced 500 bytes, or for the connection to close, would
        // not finish.
        RawServer server([&](QTcpSocket& socket, const QByteArray&) { socket.write(c.answer); });
        HttpClient client;
        const HttpResponse response = Await(client.SendAsync(server.Request(), {}));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, "");
    }
}

TEST(HttpClientTest, AConnectionResetMidAnswerFails)
{
    const auto reset = [](QByteArray partial) {
        return [partial = std::move(partial)](QTcpSocket& socket, const QByteArray&) {
            socket.write(partial);
            // Hands the bytes to the system now, since abort throws away whatever is still in Qt's
            // write buffer.
            socket.flush();
            // Closing with a zero linger sends a reset rather than an orderly end.
            const linger abortive{1, 0};
            ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                         sizeof abortive);
            socket.abort();
        };
    };
    // The reset falls into a counted body with 10 of 100 bytes, into a chunk with 10 of the 64
    // that hexadecimal 40 announces, and into the head itself.
    for (const QByteArray& partial :
         {QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nten bytes."),
          QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\nten bytes."),
          QByteArray("HTTP/1.1 200 OK\r\nContent-Le")}) {
        SCOPED_TRACE(partial.constData());
        RawServer server(reset(partial));
        HttpClient client;
        EXPECT_EQ(StatusOf([&] { Await(client.SendAsync(server.Request(), {})); }), 0);
    }
}

TEST(HttpClientTest, RedirectsLeadToRelativeAddressesAndOtherHostsAndLoopsEnd)
{
    // Another host: another loopback address, which the Host header and the user agent follow.
    RawServer other(
        [](QTcpSocket& socket, const QByteArray&) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nthere");
            socket.disconnectFromHost();
        },
        QHostAddress(QStringLiteral("127.0.0.2")));
    const QByteArray otherHost = other.Url({}).authority().toLatin1();
    // Maps a request's target to the Location it is answered with. For "/dir/sub/up" the base is
    // /dir/sub/, so ".." leads to /dir/, the "." segments vanish, the fragment is not sent, and
    // /dir/top/x%2fy?q=%7e remains.
    const std::map<QByteArray, QByteArray> locations = {
        {"/dir/page", "next?x=%7e"},
        {"/dir/query", "?page=2"},
        {"/dir/sub/up", "./../top/./x%2fy?q=%7e#part"},
        {"/network-path", "//" + otherHost + "/far?a=%7e"},
        {"/absolute", "http://" + otherHost + "/abs%7E%7e"},
        {"/loop", "/loop"},
    };
    RawServer server([&](QTcpSocket& socket, const QByteArray& request) {
        // The second word of the request line, query included. So "/dir/query?page=2" is not the
        // key "/dir/query", and that redirect ends after one step.
        const QByteArray target = request.split(' ').value(1);
        if (const auto location = locations.find(target); location != locations.end())
            socket.write("HTTP/1.1 302 Found\r\nLocation: " + location->second +
                         "\r\nContent-Length: 0\r\n\r\n");
        else
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere");
        socket.disconnectFromHost();
    });
    HttpClient client;
    ASSERT_TRUE(client.TrySetUserAgent(QStringLiteral("Tovrin.Search/5.0")));

    struct Case
    {
        const char* from;
        QByteArray arrives; ///< the request line where the redirect leads
        QByteArray body;
    };
    const Case cases[] = {
        {"/dir/page", "GET /dir/next?x=%7e HTTP/1.1", "here"},
        {"/dir/query", "GET /dir/query?page=2 HTTP/1.1", "here"},
        {"/dir/sub/up", "GET /dir/top/x%2fy?q=%7e HTTP/1.1", "here"},
        {"/network-path", "GET /far?a=%7e HTTP/1.1", "there"},
        {"/absolute", "GET /abs%7E%7e HTTP/1.1", "there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        server.requests.clear();
        other.requests.clear();
        const HttpResponse response =
            Await(client.SendAsync(Get(server.Url(QString::fromLatin1(c.from))), {}));
        EXPECT_EQ(response.body, c.body);
        // On the first server, entry 0 is the original request and entry 1 the redirected one; the
        // other host sees only the redirected one. A missing entry gives an empty array, which
        // fails the check below instead of reading out of range.
        const QByteArray arrived = c.body == "here" ? server.requests.value(1) : other.requests.value(0);
        // The line end is part of the comparison, so the whole request line has to match, escapes
        // in their original case included.
        EXPECT_TRUE(arrived.startsWith(c.arrives + "\r\n")) << arrived.constData();
        if (c.body == "there") {
            EXPECT_TRUE(arrived.contains("\r\nHost: " + otherHost + "\r\n")) << arrived.constData();
            EXPECT_TRUE(arrived.contains("\r\nUser-Agent: Tovrin.Search/5.0\r\n")) << arrived.constData();
        }
    }

    server.requests.clear();
    EXPECT_EQ(StatusOf([&] { Await(client.SendAsync(Get(server.Url(QStringLiteral("/loop"))), {})); }), 0);
    // The first request plus one for each redirect followed; the redirect after that fails instead
    // of being followed.
    EXPECT_EQ(server.requests.size(), HttpClient::MaxRedirects + 1);
}

// A body goes at the socket exactly as built, with its length; a redirect that keeps the method
// sends it again, one that turns it into a GET drops it with its headers.
TEST(HttpClientTest, APostsBodyArrivesByteForByteWithItsLength)
{
    // A 307 keeps the method and the body, while a 303 asks for a GET. The answers are sent only
    // after the whole body has arrived, because RawServer waits for its full length.
    RawServer server([](QTcpSocket& socket, const QByteArray& request) {
        if (request.startsWith("POST /keep "))
            socket.write("HTTP/1.1 307 Temporary Redirect\r\nLocation: /upload\r\nContent-Length: 0\r\n\r\n");
        else if (request.startsWith("POST /see-other "))
            socket.write("HTTP/1.1 303 See Other\r\nLocation: /result\r\nContent-Length: 0\r\n\r\n");
        else
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        socket.disconnectFromHost();
    });
    HttpClient client;
    MultipartForm form;
    form.AddText(QStringLiteral("query"), QStringLiteral("погода & ветер"));
    // Bytes that look like the form's own framing, and a large part that takes many writes.
    form.AddBytes(QStringLiteral("logs"), QByteArray("\0\r\n--\r\n\r\n\xff", 10) + QByteArray(1 << 20, 'x'),
                  QStringLiteral("logs"), "application/octet-stream");
    const HttpContent content = form.ToContent();

    // Both paths end with a POST to /upload, one directly and one through the 307. The last
    // recorded request is the one to check in either case.
    for (const char* path : {"/upload", "/keep"}) {
        SCOPED_TRACE(path);
        server.requests.clear();
        const HttpResponse response = Await(
            client.SendAsync({HttpMethod::Post, server.Url(QString::fromLatin1(path)), {}, content, {}}, {}));
        EXPECT_EQ(response.body, "ok");
        ASSERT_FALSE(server.requests.isEmpty());
        const auto [head, body] = Split(server.requests.last());
        EXPECT_TRUE(head.startsWith("POST /upload HTTP/1.1\r\n")) << head.constData();
        EXPECT_TRUE(
            head.contains("\r\nContent-Type: multipart/form-data; boundary=" + form.Boundary() + "\r\n"))
            << head.constData();
        EXPECT_TRUE(head.contains("\r\nContent-Length: " + QByteArray::number(content.bytes.size()) + "\r\n"))
            << head.constData();
        // Covers the NUL, the line breaks and dashes inside the part, and the megabyte of filler
        // after them.
        EXPECT_EQ(body, content.bytes);
        EXPECT_TRUE(body.endsWith("\r\n--" + form.Boundary() + "--\r\n"));
    }

    server.requests.clear();
    Await(
        client.SendAsync({HttpMethod::Post, server.Url(QStringLiteral("/see-other")), {}, content, {}}, {}));
    // The POST and the GET that followed it.
    ASSERT_EQ(server.requests.size(), 2);
    const auto [head, body] = Split(server.requests[1]);
    EXPECT_TRUE(head.startsWith("GET /result HTTP/1.1\r\n")) << head.constData();
    // No header that describes a body may remain, whether Content-Type or Content-Length, however
    // it is capitalised.
    EXPECT_FALSE(head.toLower().contains("content-")) << head.constData();
    EXPECT_EQ(body, "");
}

TEST(HttpClientTest, TransportFailuresAndUntrustedCertificatesHaveStatusZero)
{
    const Testing::SelfSignedCertificate made;
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    const QString& key = made.key;
    const QString& certificate = made.certificate;

    // Atomic because the handler would set it on a server thread.
    std::atomic<bool> served = false;
    LocalServer server(std::make_unique<httplib::SSLServer>(QFile::encodeName(certificate).constData(),
                                                            QFile::encodeName(key).constData()));
    server->Get("/secret", [&](const httplib::Request&, httplib::Response& response) {
        served = true;
        response.set_content("secret", "text/plain");
    });
    server.Start();
    HttpClient client;

    EXPECT_EQ(
        StatusOf([&] {
            Await(client.SendAsync(Get(server.Url(QStringLiteral("/secret"), QStringLiteral("https"))), {}));
        }),
        0);
    // The untrusted certificate has to end the connection before the request is sent, so the
    // handler does not run at all.
    EXPECT_FALSE(served);

    // Nothing listens on the port of a server that has ended.
    QUrl closed;
    {
        LocalServer gone;
        gone.Start();
        // The address is taken while the server runs; leaving the block stops the server and frees
        // its port.
        closed = gone.Url(QStringLiteral("/"));
    }
    EXPECT_EQ(StatusOf([&] { Await(client.SendAsync(Get(closed), {})); }), 0);
}

TEST(HttpClientTest, AnswersBeyondTheSizeBoundFailBeforeTheyAreRead)
{
    // 65536 bytes. The bound is inclusive: a body of exactly this size passes and one byte more
    // fails.
    constexpr qint64 bound = 64 * 1024;
    const QByteArray fits(bound, 'x');
    const QByteArray beyond(bound + 1, 'x');
    LocalServer server;
    // A length far beyond the bound is declared, then the server waits: the head alone decides.
    server->Get("/declared", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(size_t{2} << 30, "application/octet-stream",
                                      [&](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write("x", 1);
                                          server.Hold();
                                          return false;
                                      });
    });
    // No length at all: the body is counted as it comes.
    server->Get("/chunked", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [&](size_t offset, httplib::DataSink& sink) {
                                                  // Each piece has 4096 bytes. After 16 pieces the
                                                  // offset is 65536, still below 65537, so a 17th goes
                                                  // out and the body would reach 69632 bytes, past the
                                                  // bound.
                                                  if (offset >= size_t(beyond.size()))
                                                      sink.done();
                                                  else
                                                      sink.write(beyond.constData(), 4096);
                                                  return true;
                                              });
    });
    server->Get("/fits", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(fits.toStdString(), "application/octet-stream");
    });
    server.Start();
    HttpClient client(HttpClient::DefaultSilenceTimeout, bound);

    for (const char* path : {"/declared", "/chunked"}) {
        std::string message;
        try {
            Await(client.SendAsync(Get(server.Url(QString::fromLatin1(path))), {}));
        } catch (const HttpException& error) {
            EXPECT_EQ(error.Status(), 0) << path;
            message = error.what();
        }
        // The message stays empty if nothing was thrown, so a request that wrongly succeeds fails
        // here as well.
        EXPECT_NE(message.find("exceeds 65536 bytes"), std::string::npos) << path << ": " << message;
    }
    EXPECT_EQ(Await(client.SendAsync(Get(server.Url(QStringLiteral("/fits"))), {})).body, fits);
}

TEST(HttpClientTest, ThePicturesOfTheViewsHaveTheSameBound)
{
    const QByteArray fits(1024, 'p');
    LocalServer server;
    server->Get("/huge.png", [&](const httplib::Request&, httplib::Response& response) {
        // Declares one byte more than the default limit and then holds the rest back, so the reply
        // can end early only because of its declared length.
        response.set_content_provider(size_t(HttpClient::DefaultMaxResponseSize) + 1, "image/png",
                                      [&](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write("p", 1);
                                          server.Hold();
                                          return false;
                                      });
    });
    server->Get("/small.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(fits.toStdString(), "image/png");
    });
    server.Start();
    BoundedNetworkFactory factory;
    // Created without a parent, so the test owns the manager.
    const std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));

    // Waits for the reply to finish in whatever way and gives its error together with its data.
    // The reply is deleted on return, before the manager it belongs to.
    const auto fetch = [&](const QString& path) {
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(server.Url(path))));
        EXPECT_TRUE(Testing::WaitUntil([&] { return reply->isFinished(); })) << path.toStdString();
        return std::pair(reply->error(), reply->readAll());
    };
    // The oversized picture is aborted, which Qt reports as a cancelled operation and not as a
    // network failure.
    EXPECT_EQ(fetch(QStringLiteral("/huge.png")).first, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(fetch(QStringLiteral("/small.png")), std::pair(QNetworkReply::NoError, fits));
}

} // namespace
} // namespace Tovrin::Platform
