/*
 * Checks that the engine's network connections turn the host's TCP and HTTP reports into listener
 * events, and the engine's calls into host calls. In most tests the host is a fake: the test opens
 * a connection, then plays the host by calling the listener that the connection registered with
 * it. An EventLog writes each event down as text, so that order and content are compared in one
 * step. The last test replaces the fake with a real socket and an echo server on a thread of its
 * own.
 */
#include "parlotune/platform/WpNetworkConnection.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "parlotune/core/Endpoint.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/support/ConfiguredEngine.h"
#include "parlotune/support/SocketTcpConnection.h"

namespace Tovrin::Parlotune {
namespace {

using ::Parlotune::Platform::Bytes;
using ::Parlotune::Platform::NetworkConnection;
using Connection = NetworkConnection::NetworkConnectionListener::Connection;

/// Records the connection's events in order, as text.
class EventLog final : public NetworkConnection::NetworkConnectionListener
{
public:
    void onOpened(const Connection&) override { add("opened"); }
    void onResponseReceived(const Connection&, const ::Parlotune::Platform::StringMap& headers, int32_t size,
                            int32_t status) override
    {
        std::string text = "response " + std::to_string(size) + " " + std::to_string(status);
        for (const auto& [name, value] : headers)
            text += " " + name + "=" + value;
        add(text);
    }
    void onDataReceived(const Connection&, const Bytes& data) override
    {
        const std::string text(data.begin(), data.end());
        {
            const std::lock_guard lock(_mutex);
            // Joined apart from the events, because a stream may deliver one message in several
            // pieces. The lock is released before add() is called, which takes the same
            // non-recursive mutex.
            _data += text;
        }
        add("data " + text);
    }
    void onDataSent(const Connection&, ::Parlotune::Platform::Packet) override { add("sent"); }
    void onClosed(const Connection&, int32_t code) override { add("closed " + std::to_string(code)); }
    void onError(const Connection&, ::Parlotune::Error error, int32_t detail) override
    {
        add("error " + std::to_string(error.code) + " " + std::to_string(detail));
    }

    // Waits without a limit and returns the complete list, so unexpected events up to that moment
    // show in the comparison.
    std::vector<std::string> waitFor(size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _events.size() >= count; });
        return _events;
    }

    // For cases where the number of events before the awaited one is not fixed. The event must
    // still be the latest when the waiting thread looks.
    void waitForLast(const std::string& event)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_events.empty() && _events.back() == event; });
    }

    /// Blocks until the received bytes, joined, are `size` long; returns them.
    std::string waitForData(size_t size)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _data.size() >= size; });
        return _data;
    }

private:
    void add(std::string event)
    {
        const std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _events;
    std::string _data;
};

// Configures the engine with a fresh fake host for each test and holds the log that its
// connections report to.
class Connections : public testing::Test
{
protected:
    std::shared_ptr<NetworkConnection> make(const std::string& url)
    {
        return ::Parlotune::ParlotuneFactory::getInstance()->createNetworkConnection(
            events, std::make_shared<::Parlotune::Endpoint>(url, ::Parlotune::Endpoint::Tcp), 1);
    }

    std::shared_ptr<Testing::FakeContainer> host = Testing::configureEngine();
    std::shared_ptr<EventLog> events = std::make_shared<EventLog>();
};

::Parlotune::Platform::Packet packet(const std::string& text)
{
    return std::make_unique<Bytes>(text.begin(), text.end());
}

TEST_F(Connections, TcpFollowsTheHostsReports)
{
    const auto connection = make("https://asr.example:8443");
    connection->send(packet("early")); // before the open: dropped
    connection->open();
    connection->open(); // a second open does nothing
    // Two open() calls have led to a single host connection, and it was opened once.
    ASSERT_EQ(host->tcp.size(), 1u);
    auto& tcp = *host->tcp[0];
    ASSERT_EQ(tcp.opened.size(), 1u);
    EXPECT_EQ(tcp.opened[0].GetHost(), "asr.example");
    EXPECT_EQ(tcp.opened[0].GetPort(), 8443);
    EXPECT_TRUE(tcp.opened[0].IsSsl());

    // From here on the test speaks for the host; until this report the connection is still
    // opening.
    tcp.listener->OnOpened();
    // An empty batch causes no write, as the list of writes below shows.
    connection->sendAll({});
    connection->send(packet("one"));
    std::vector<::Parlotune::Platform::Packet> more;
    more.push_back(packet("two"));
    more.push_back(packet("three"));
    connection->sendAll(std::move(more));
    // The header "A" comes twice and the first value wins, so the event reads A=1. Size and status
    // are passed through as 5 and 101.
    tcp.listener->OnResponseReceived({StringPair("A", "1"), StringPair("A", "2"), StringPair("B", "3")}, 5,
                                     101);
    // An empty block of data produces no event.
    tcp.listener->OnDataReceived({});
    tcp.listener->OnDataReceived({'h', 'i'});
    // Finishing with nothing more to send closes the host connection, which is the one close
    // counted below.
    connection->finish({});
    tcp.listener->OnClosed(0);
    tcp.listener->OnOpened(); // after the close: nothing

    // Each packet is its own write, in the order sent; "early" is missing because it came before
    // the open.
    EXPECT_EQ(tcp.writes,
              (std::vector<ByteArray>{{'o', 'n', 'e'}, {'t', 'w', 'o'}, {'t', 'h', 'r', 'e', 'e'}}));
    EXPECT_EQ(tcp.closes, 1);
    EXPECT_EQ(events->waitFor(4),
              (std::vector<std::string>{"opened", "response 5 101 A=1 B=3", "data hi", "closed 0"}));
}

TEST_F(Connections, CloseWhileOpeningClosesOnOpen)
{
    const auto connection = make("http://asr.example");
    connection->open();
    connection->close();
    auto& tcp = *host->tcp[0];
    // The host is still opening, so the close is remembered and carried out once the host reports
    // the open.
    EXPECT_EQ(tcp.closes, 0);

    tcp.listener->OnOpened();
    EXPECT_EQ(tcp.closes, 1);
    connection->send(packet("late"));
    tcp.listener->OnClosed(0);
    EXPECT_TRUE(tcp.writes.empty());
    // The listener never hears "opened", since the connection was already meant to close; it gets
    // just the end.
    EXPECT_EQ(events->waitFor(1), std::vector<std::string>{"closed 0"});
}

TEST_F(Connections, HostErrorsAreNetworkErrors)
{
    const auto reported = make("http://asr.example");
    reported->open();
    host->tcp[0]->listener->OnError();
    EXPECT_EQ(events->waitFor(1), std::vector<std::string>{"error 6 -1"});

    // A host call that throws on an engine thread does not end the process: it is a network error.
    const auto throwing = make("http://asr.example");
    throwing->open();
    host->tcp[1]->listener->OnOpened();
    // From now on the fake's calls throw, so the send below fails inside the host.
    host->tcp[1]->failWith = "socket gone";
    throwing->send(packet("x"));
    // Both connections share one log, so the first entry belongs to the earlier connection. The
    // thrown failure is reported with the same code and detail as one the host announces.
    EXPECT_EQ(events->waitFor(3), (std::vector<std::string>{"error 6 -1", "opened", "error 6 -1"}));
    // The state is not part of the general interface, hence the cast.
    EXPECT_EQ(std::static_pointer_cast<WpNetworkConnection>(throwing)->state(),
              WpNetworkConnection::ConnectionState::Failed);
}

TEST_F(Connections, ListenerGoneDropsEvents)
{
    const auto connection = make("http://asr.example");
    connection->open();
    // Drops the test's reference to the listener while the connection is still opening.
    events.reset();
    host->tcp[0]->listener->OnOpened();
    host->tcp[0]->listener->OnDataReceived({'x'});
    host->tcp[0]->listener->OnClosed(0);
    // The reports have nobody to go to, yet they must still move the connection to its closed
    // state.
    EXPECT_EQ(std::static_pointer_cast<WpNetworkConnection>(connection)->state(),
              WpNetworkConnection::ConnectionState::Closed);
}

TEST_F(Connections, HttpSendsTheQueryAndReportsTheAnswer)
{
    host->httpBody = "<startup/>";
    const auto connection = ::Parlotune::ParlotuneFactory::getInstance()->createNetworkConnection(
        events,
        std::make_shared<::Parlotune::HttpEndpoint>("http://start.example/startup",
                                                    ::Parlotune::HttpEndpoint::Map{{"q", "a b"}},
                                                    ::Parlotune::HttpEndpoint::Map{}),
        1);
    connection->open();
    connection->finish({});
    // The parameter map is encoded into the URL, with the blank in "a b" written as a plus sign.
    EXPECT_EQ(host->requestedUrls, std::vector<std::string>{"http://start.example/startup?q=a+b"});
    // "<startup/>" has 10 characters, which is the size reported. Unlike TCP, HTTP gives no
    // "opened" event here and closes with the status 200 instead of 0.
    EXPECT_EQ(events->waitFor(3), (std::vector<std::string>{"response 10 200 Content-Type=text/xml",
                                                            "data <startup/>", "closed 200"}));
}

// Type 1 gives a TCP connection and an HttpEndpoint an HTTP one. A plain Endpoint of type 2 gives
// null, so callers have to check the result.
TEST_F(Connections, FactoryPicksTheConnectionByEndpointType)
{
    auto& factory = *::Parlotune::ParlotuneFactory::getInstance();
    const auto endpoint = [](int32_t type) {
        return std::make_shared<::Parlotune::Endpoint>("http://h", type);
    };
    EXPECT_NE(
        std::dynamic_pointer_cast<WpTcpConnection>(factory.createNetworkConnection(events, endpoint(1), 1)),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<WpHttpConnection>(factory.createNetworkConnection(
                  events,
                  std::make_shared<::Parlotune::HttpEndpoint>("http://h", ::Parlotune::HttpEndpoint::Map{},
                                                              ::Parlotune::HttpEndpoint::Map{}),
                  1)),
              nullptr);
    EXPECT_EQ(factory.createNetworkConnection(events, endpoint(2), 1), nullptr);
}

/// Accepts one client on a loopback port and echoes what it reads until the client closes.
class EchoServer
{
public:
    EchoServer()
    {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system pick a free one; getsockname() then tells
        // which, so parallel runs do not collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 1);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started after listen(), so a client can connect as soon as the constructor returns; the
        // system queues it until accept() takes it.
        _thread = std::thread([this] {
            const int client = ::accept(_listen, nullptr, nullptr);
            char buffer[256];
            ssize_t got = 0;
            // recv() gives 0 when the client closes and a negative value on an error, and both end
            // the loop. MSG_NOSIGNAL makes a send to a closed client fail instead of raising
            // SIGPIPE.
            while ((got = ::recv(client, buffer, sizeof buffer, 0)) > 0)
                ::send(client, buffer, static_cast<size_t>(got), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    ~EchoServer()
    {
        // Blocks until the client has closed, so a test must connect and close before the server
        // goes out of scope. The listening socket is closed last because the thread uses it.
        _thread.join();
        ::close(_listen);
    }
    int port = 0;

private:
    int _listen = -1;
    std::thread _thread;
};

TEST_F(Connections, TcpOverARealLoopbackSocket)
{
    // Declared before the connection and so destroyed after it, when the join in its destructor
    // can finish.
    EchoServer server;
    // Makes the host hand out real sockets instead of fakes; this must be in place before the
    // connection opens.
    host->makeTcp = [](std::shared_ptr<IRequestListener> listener) {
        return std::make_shared<Testing::SocketTcpConnection>(std::move(listener));
    };
    const auto connection = make("127.0.0.1:" + std::to_string(server.port));
    connection->open();
    EXPECT_EQ(events->waitFor(1), std::vector<std::string>{"opened"});

    connection->send(packet("ping"));
    // TCP may split even four bytes, so the test waits for the joined length and not for a number
    // of events.
    EXPECT_EQ(events->waitForData(4), "ping");
    connection->close();
    // The echo may have come as one data event or several, so the close is awaited as the latest
    // event.
    events->waitForLast("closed 0");
}

} // namespace
} // namespace Tovrin::Parlotune
