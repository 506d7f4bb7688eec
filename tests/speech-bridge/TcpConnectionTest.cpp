/*
 * Runs TcpConnection against real sockets on the loopback interface, plain and under TLS, and
 * compares what a RecordingListener has collected. Both ends live on the test's own thread, so
 * nothing moves between them until WaitUntil runs; each step therefore waits for its effect before
 * the next one relies on it. A successful run reports "opened", "data" and then "closed 0" or
 * "error"; a connection that never comes about reports "error" alone. The fixture serves the plain
 * cases, while the TLS and failure tests set up servers of their own.
 */
#include "speech-bridge/Parlotune/TcpConnection.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/Errors.h"
#include "speech-bridge/RecordingListener.h"
#include "support/Await.h"
#include "support/SelfSignedCertificate.h"

namespace Tovrin::Parlotune {
namespace {

using Testing::RecordingListener;
using Tovrin::Testing::WaitUntil;

// Copies the characters as they are, with no terminating zero, so sizes on the wire equal the
// text's length.
ByteArray Bytes(const std::string& text)
{
    return ByteArray(text.begin(), text.end());
}

/// A peer on the loopback interface, served by the test's own thread between waits.
class TcpConnectionTest : public testing::Test
{
protected:
    TcpConnectionTest()
    {
        // No port is given, so the system picks a free one and Here() reads it back; runs side by
        // side do not collide.
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            _peer = _server.nextPendingConnection();
            // TCP may split or join writes, so the pieces are added up and the tests compare the
            // total, not single reads.
            QObject::connect(_peer, &QTcpSocket::readyRead, [this] { _received += _peer->readAll(); });
        });
    }

    // The port is read from the listening server at each call, so this is valid only after
    // listen() has succeeded.
    Endpoint Here(bool ssl = false) const { return Endpoint("127.0.0.1", _server.serverPort(), ssl); }

    /// Opens a connection and waits until both sides see it.
    std::shared_ptr<TcpConnection> Connect()
    {
        auto connection = std::make_shared<TcpConnection>(_listener);
        connection->Open(Here());
        // The two sides learn of the connection in separate events, and a test that writes through
        // _peer needs both. EXPECT is used because ASSERT needs a function returning void; the
        // connection is returned even if the wait fails.
        EXPECT_TRUE(WaitUntil([&] { return _listener->Has("opened") && _peer != nullptr; }));
        return connection;
    }

    QTcpServer _server;
    // The server owns the accepted socket; this pointer turns null when the socket is deleted.
    // Null also stands for "nobody has connected yet", which Connect() waits on.
    QPointer<QTcpSocket> _peer;
    QByteArray _received;
    std::shared_ptr<RecordingListener> _listener = std::make_shared<RecordingListener>();
};

TEST_F(TcpConnectionTest, CallsOutOfTurnAreRefusedAndChangeNothing)
{
    EXPECT_THROW(TcpConnection(nullptr), ArgumentNullException);

    auto connection = std::make_shared<TcpConnection>(_listener);
    EXPECT_THROW(connection->Write(Bytes("early")), InvalidOperationException);
    EXPECT_THROW(connection->Close(), InvalidOperationException);
    connection->Open(Here());
    // No wait lies between the two calls, so the second one meets a connection that is still being
    // opened. The write below shows that the refusal left that attempt intact.
    EXPECT_THROW(connection->Open(Here()), InvalidOperationException);

    ASSERT_TRUE(WaitUntil([&] { return _listener->Has("opened") && _peer != nullptr; }));
    connection->Write(Bytes("still fine"));
    ASSERT_TRUE(WaitUntil([&] { return _received == "still fine"; }));
    // Misuse is told to the caller by an exception only; the listener hears nothing of it.
    EXPECT_EQ(_listener->Reports(), std::vector<std::string>{"opened"});
}

TEST_F(TcpConnectionTest, BlocksGoOutInOrderAndReadsComeInPiecesOfAtMost1024Bytes)
{
    auto connection = Connect();
    connection->Write(Bytes("one,"));
    connection->Write(Bytes("two,"));
    connection->Write(Bytes("three"));
    // 4 + 4 + 5 bytes make 13. Waiting for the count and comparing afterwards shows a wrong order
    // as a mismatch instead of a time-out.
    ASSERT_TRUE(WaitUntil([&] { return _received.size() == 13; }));
    EXPECT_EQ(_received, "one,two,three");

    // With at most 1024 bytes a piece, 3000 bytes need at least three reads, for example 1024 +
    // 1024 + 952. The network may cut them smaller, so only the upper bound is checked for each
    // block.
    const std::string answer(3000, 'x');
    _peer->write(answer.data(), static_cast<qint64>(answer.size()));
    ASSERT_TRUE(WaitUntil([&] { return _listener->Data().size() == 3000; }));
    for (const size_t block : _listener->Blocks())
        EXPECT_LE(block, 1024U);
    EXPECT_EQ(_listener->Data(), answer);
}

// The engine closes right after its last chunk and still expects the server's answers.
TEST_F(TcpConnectionTest, CloseSendsWhatIsQueuedAndReadsUntilThePeerEnds)
{
    auto connection = Connect();
    connection->Write(Bytes("last chunk"));
    // No wait comes before this, so the chunk may still be queued. Closing ends only our sending:
    // Write is refused from here on, while the peer's data is still delivered.
    connection->Close();
    EXPECT_THROW(connection->Write(Bytes("late")), InvalidOperationException);

    ASSERT_TRUE(WaitUntil([&] { return _received == "last chunk"; }));
    _peer->write("final result");
    ASSERT_TRUE(WaitUntil([&] { return _listener->Data() == "final result"; }));
    // Having the answer is not the end; the connection must stay readable until the peer itself
    // disconnects.
    EXPECT_FALSE(_listener->Ended());
    _peer->disconnectFromHost();

    ASSERT_TRUE(WaitUntil([&] { return _listener->Ended(); }));
    EXPECT_EQ(_listener->Reports(), (std::vector<std::string>{"opened", "data", "closed 0"}));
    // Waited for separately, so the state may change later than the last report.
    ASSERT_TRUE(WaitUntil([&] { return connection->GetState() == TcpConnection::State::Disposed; }));
}

// Only the peer's orderly end is a close; a reset is a failure, whether or not the engine has
// closed its side. The listener is let go after the last report, which lets the engine's side go.
TEST_F(TcpConnectionTest, APeersOrderlyEndIsACloseAndAResetIsAnError)
{
    // One way for a connection to end: whether the peer resets it, whether our side calls Close()
    // first, and the report expected last.
    struct Case
    {
        const char* name;
        bool reset;
        bool closedFirst;
        const char* last;
    };
    const std::vector<Case> cases = {
        {"orderly end while open", false, false, "closed 0"},
        {"orderly end after our close", false, true, "closed 0"},
        {"reset while open", true, false, "error"},
        {"reset after our close", true, true, "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are renewed for each case. An old listener would already hold "opened" and an old
        // peer would be non-null, so Connect() would return before the new connection is up.
        _listener = std::make_shared<RecordingListener>();
        _peer = nullptr;
        auto connection = Connect();
        // Connect() only records a failed wait and goes on, so a missing peer must stop the test
        // before it is used.
        ASSERT_TRUE(_peer);
        if (c.closedFirst)
            connection->Close();
        _peer->write("bye");
        ASSERT_TRUE(WaitUntil([&] { return _listener->Data() == "bye"; }));
        if (c.reset) {
            // Lingering switched on with a time of zero makes the system answer the close with a
            // reset instead of the orderly end.
            const linger abort{1, 0};
            ::setsockopt(static_cast<int>(_peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abort,
                         sizeof abort);
            // "bye" has arrived by now, so no unsent data makes Qt put off the close and turn it
            // into an orderly one.
            _peer->close();
        } else {
            _peer->disconnectFromHost();
        }

        ASSERT_TRUE(WaitUntil([&] { return _listener->Ended(); }));
        EXPECT_EQ(_listener->Reports(), (std::vector<std::string>{"opened", "data", c.last}));
        // The connection object is still alive in this scope. Once the test gives up its own
        // reference, the listener can expire only if the connection has dropped its reference too.
        const std::weak_ptr<RecordingListener> watched = _listener;
        _listener.reset();
        EXPECT_TRUE(WaitUntil([&] { return watched.expired(); }));
    }
}

// The same under TLS, where the end or the reset reaches Qt through the encrypted layer; the
// server's certificate is trusted for the time of the test.
TEST(TcpConnectionTlsTest, APeersOrderlyEndIsACloseAndAResetIsAnError)
{
    const Tovrin::Testing::SelfSignedCertificate made;
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    QFile keyFile(made.key);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    // value(0) yields a null certificate if the file holds none, where indexing would go out of
    // range.
    const auto certificate = QSslCertificate::fromPath(made.certificate).value(0);
    auto serving = QSslConfiguration::defaultConfiguration();
    serving.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
    serving.setLocalCertificate(certificate);
    QSslServer server;
    server.setSslConfiguration(serving);
    QPointer<QSslSocket> peer;
    // QSslServer hands a connection out only after its handshake, so a non-null peer can already
    // exchange encrypted data.
    QObject::connect(&server, &QSslServer::pendingConnectionAvailable,
                     [&] { peer = qobject_cast<QSslSocket*>(server.nextPendingConnection()); });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    // The default configuration belongs to the whole process. The old one is kept, and the
    // trusting one is a copy with a single certificate added.
    const auto untrusting = QSslConfiguration::defaultConfiguration();
    auto trusting = untrusting;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Restoring in a destructor also covers the early return of a failed ASSERT; otherwise later
    // tests would go on trusting this certificate.
    struct Restore
    {
        QSslConfiguration configuration;
        ~Restore() { QSslConfiguration::setDefaultConfiguration(configuration); }
    } const restore{untrusting};

    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "orderly end");
        // The server is shared by both rounds, so the first round's peer must not satisfy the
        // second round's wait.
        peer = nullptr;
        auto listener = std::make_shared<RecordingListener>();
        auto connection = std::make_shared<TcpConnection>(listener);
        connection->Open(Endpoint("127.0.0.1", server.serverPort(), true));
        ASSERT_TRUE(WaitUntil([&] { return listener->Has("opened") && peer != nullptr; }))
            << (listener->Reports().empty() ? std::string("nothing") : listener->Reports().front());
        peer->write("bye");
        ASSERT_TRUE(WaitUntil([&] { return listener->Data() == "bye"; }));
        if (reset) {
            const linger abort{1, 0};
            ::setsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abort,
                         sizeof abort);
            // abort() drops the socket without the farewell that TLS sends on an orderly
            // disconnect, so with the linger setting the client sees a bare reset.
            peer->abort();
        } else {
            peer->disconnectFromHost();
        }
        ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
        EXPECT_EQ(listener->Reports(),
                  (std::vector<std::string>{"opened", "data", reset ? "error" : "closed 0"}));
    }
}

/// The descriptors of this process that hold our side of the connection to `peerPort`.
std::vector<std::string> SocketsTo(quint16 peerPort)
{
    std::vector<std::string> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in address{};
        socklen_t length = sizeof address;
        struct stat status{};
        // The port of the far end tells the two sides apart, as both are in this process. With a
        // server on 40000 and a client on 50000, our socket's peer port is 40000 and matches; the
        // accepted socket's is 50000 and does not. Descriptors that are no sockets fail
        // getpeername and are passed over.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == peerPort && ::fstat(fd, &status) == 0)
            sockets.push_back("socket:[" + std::to_string(status.st_ino) + "]");
    }
    // The entries have the form "socket:[inode]", which is how /proc shows a socket's link, so
    // they can be searched for in a listing from another process.
    return sockets;
}

// A program that the app starts meanwhile (a browser, the desktop's opener) must not inherit the
// connection: it would keep it open for the server after the app has let it go.
TEST_F(TcpConnectionTest, AProgramStartedWhileConnectedInheritsNoneOfItsDescriptors)
{
    auto connection = Connect();
    const auto ours = SocketsTo(_server.serverPort());
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(ours.empty());

    QProcess child;
    // "self" is resolved by ls, so the listing shows the descriptors of the child and not those of
    // the test.
    child.start(QStringLiteral("ls"), {QStringLiteral("-l"), QStringLiteral("/proc/self/fd")});
    ASSERT_TRUE(child.waitForFinished());
    const auto inherited = child.readAllStandardOutput().toStdString();
    for (const auto& socket : ours)
        EXPECT_EQ(inherited.find(socket), std::string::npos) << socket << " in\n" << inherited;
}

TEST(TcpConnectionFailureTest, RefusedAndUntrustedConnectionsEndInOneError)
{
    // Listening and closing again yields a port that was free a moment ago, so connecting to it is
    // refused.
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const auto closedPort = gone.serverPort();
    gone.close();

    // A plain server that answers the TLS greeting with text, as a wrong or spoofed host might.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    QObject::connect(&plain, &QTcpServer::newConnection, [&] {
        auto* socket = plain.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 400 Bad Request\r\n\r\n");
        });
    });

    // Each endpoint fails at another stage: a refused port, a TLS greeting answered with plain
    // text, a name under the reserved "invalid" domain that does not resolve, and port 0.
    const std::vector<Endpoint> endpoints = {
        Endpoint("127.0.0.1", closedPort, false),
        Endpoint("127.0.0.1", plain.serverPort(), true),
        Endpoint("no-such-host.invalid", 443, false),
        Endpoint("127.0.0.1", 0, false),
    };
    for (const auto& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.GetHost() + ":" + std::to_string(endpoint.GetPort()));
        auto listener = std::make_shared<RecordingListener>();
        auto connection = std::make_shared<TcpConnection>(listener);
        connection->Open(endpoint);
        ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
        // Waiting until the connection is disposed gives a second report time to show up; the
        // comparison below allows exactly one.
        ASSERT_TRUE(WaitUntil([&] { return connection->GetState() == TcpConnection::State::Disposed; }));
        EXPECT_EQ(listener->Reports(), std::vector<std::string>{"error"});
    }
}

// A server with a certificate of its own making: the handshake is refused, nothing is opened.
TEST(TcpConnectionFailureTest, AnUntrustedCertificateIsAnError)
{
    const Tovrin::Testing::SelfSignedCertificate made;
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();

    QFile keyFile(made.key);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
    configuration.setLocalCertificate(QSslCertificate::fromPath(made.certificate).value(0));
    QSslServer server;
    server.setSslConfiguration(configuration);
    bool handshakeBegun = false;
    QObject::connect(&server, &QSslServer::startedEncryptionHandshake, [&] { handshakeBegun = true; });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    auto listener = std::make_shared<RecordingListener>();
    auto connection = std::make_shared<TcpConnection>(listener);
    connection->Open(Endpoint("127.0.0.1", server.serverPort(), true));
    ASSERT_TRUE(WaitUntil([&] { return listener->Ended(); }));
    // Without this check a connection that failed before TLS would also give "error", and the test
    // would pass without a certificate having been refused.
    EXPECT_TRUE(handshakeBegun);
    EXPECT_EQ(listener->Reports(), std::vector<std::string>{"error"});
}

} // namespace
} // namespace Tovrin::Parlotune
