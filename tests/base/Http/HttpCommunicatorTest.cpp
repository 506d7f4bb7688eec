/*
 * Runs the communicator against a local scripted server and checks both ends: what the server
 * receives and what the caller gets back. A request passes the network check before the counter
 * goes up; then the builder's URL is checked and sent, the body is deserialized and the counter
 * comes down again. The fixture logs each counter value in counts, so {1, 0} means one request
 * that began and ended. Replies need the event loop of the test's thread, so a pending request is
 * waited for with Await or WaitUntil.
 */
#include "base/Http/HttpCommunicator.h"

#include <gtest/gtest.h>

#include <QThread>

#include "base/Http/Counter.h"
#include "base/Http/NoConnectionException.h"
#include "base/Serialization/JsonMapping.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Serialization/StringDeserializer.h"
#include "platform/Errors.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Http {
namespace {

using namespace std::chrono_literals;
using Standin::Answer;
using Standin::Fault;
using Testing::Await;

struct Reply
{
    int code = 0;
    QString text;
};
// The listed fields are the ones read from JSON; a key outside the list, such as extra in the POST
// test, is passed over.
TOVRIN_RECORD(Reply, code, text)

/// Builds the URL from a path and parameters behind the server's address.
struct Query
{
    QString path;
    QueryParameters parameters;
};

class QueryBuilder final : public IQueryBuilder<Query>
{
public:
    explicit QueryBuilder(QString host)
        : _host(std::move(host))
    {}
    QCoro::Task<QString> GetQueryAsync(Query query) override
    {
        // A path with a colon counts as a complete URL and goes without the host. That lets a test
        // hand file: or data: URLs to the communicator; a relative path with a colon in it would
        // lose its host too.
        co_return (query.path.contains(u':') ? QString() : _host) + query.path +
            HttpUtils::ToQueryString(query.parameters, u"?"_qs);
    }

private:
    QString _host;
};

class Network final : public INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return available; }
    bool available = true;
};

class UserAgent final : public IUserAgentProvider
{
public:
    explicit UserAgent(QString text)
        : _text(std::move(text))
    {}
    QString GetUserAgent() const override { return _text; }

private:
    QString _text;
};

/// Notes the thread that deserializes.
class ThreadNotingDeserializer final : public Serialization::IDeserializer<QString>
{
public:
    std::optional<QString> Deserialize(QIODevice& stream) const override
    {
        // Only the stream overload notes the thread, so a thread that is set also proves that the
        // body was read as a stream.
        thread = QThread::currentThread();
        return _inner.Deserialize(stream);
    }
    std::optional<QString> Deserialize(const QString& value) const override
    {
        return _inner.Deserialize(value);
    }
    // Written on a pool thread and read on the test's, so it is atomic; mutable because
    // Deserialize is const.
    mutable std::atomic<QThread*> thread = nullptr;

private:
    Serialization::StringDeserializer _inner;
};

/// A communicator that posts a form with the text of the parameters' path.
template <class TResponse> class FormCommunicator final : public HttpCommunicator<Query, TResponse>
{
public:
    using HttpCommunicator<Query, TResponse>::HttpCommunicator;

protected:
    // Giving content here is what turns the request into a POST; the communicators without this
    // override send GET.
    QCoro::Task<std::optional<Platform::HttpContent>> CreateContentAsync(Query query,
                                                                         Async::CancellationToken) override
    {
        Platform::MultipartForm form;
        form.AddText(u"location_description"_qs, query.path);
        co_return form.ToContent();
    }
};

Standin::Server::Options StandinOptions(bool tls)
{
    Standin::Server::Options options;
    options.tls = tls;
    options.builtinEndpoints = false;
    return options;
}

class HttpCommunicatorTest : public ::testing::Test
{
protected:
    explicit HttpCommunicatorTest(bool tls = false)
        : server(StandinOptions(tls))
        , builder(QString::fromStdString(server.Address()))
    {
        // The log holds the value after each change, so it shows how requests overlap, which the
        // last Count() can't.
        QObject::connect(&counter, &ICounter::countChanged, &counter,
                         [this] { counts.push_back(counter.Count()); });
    }

    // TDeserializer has to produce TResponse, so both are given together for anything but plain
    // text.
    template <class TResponse = QString, class TDeserializer = Serialization::StringDeserializer>
    HttpCommunicator<Query, TResponse> Make(QString userAgent = u"Tovrin/1.0 (test)"_qs)
    {
        return HttpCommunicator<Query, TResponse>(counter, network, std::make_shared<TDeserializer>(),
                                                  builder, UserAgent(userAgent));
    }

    // Declared before builder, which takes the server's address in the constructor; members are
    // built in the order of declaration.
    Standin::Server server;
    QueryBuilder builder;
    Network network;
    Counter counter;
    std::vector<int> counts;
};

TEST_F(HttpCommunicatorTest, GetsTheEscapedUrlWithTheUserAgentAndReadsTheBodyOnThePool)
{
    // The three bytes before hello are the UTF-8 byte order mark, which must not reach the text.
    server.Script("GET", "/search/suggest", Answer::Text(200, "\xEF\xBB\xBFhello"));
    auto deserializer = std::make_shared<ThreadNotingDeserializer>();
    HttpCommunicator<Query, QString> communicator(counter, network, deserializer, builder,
                                                  UserAgent(u"Tovrin/1.0 (test)"_qs));

    QThread* resumedOn = nullptr;
    // The thread is noted inside the coroutine, right after co_await, because Await itself returns
    // on the test's thread whatever the communicator does. The lambda is kept in a variable, since
    // its coroutine reaches the captures through it until the end.
    auto request = [&]() -> QCoro::Task<std::optional<QString>> {
        auto answer = co_await communicator.RequestAsync(Query{
            u"/search/suggest"_qs,
            {{u"part"_qs, u"a b&c,ж"_qs}, {u"none"_qs, std::nullopt}, {u"n"_qs, 2.5}, {u"ok"_qs, true}}});
        resumedOn = QThread::currentThread();
        co_return answer;
    };
    EXPECT_EQ(Await(request()), u"hello"_qs);

    const auto received = server.WaitForRequest("GET", "/search/suggest", 5s);
    ASSERT_TRUE(received);
    // The space becomes + and the comma %2C, ж turns into its UTF-8 bytes D0 B6, the parameter
    // without a value is dropped and true is written as True.
    EXPECT_EQ(received->target, "/search/suggest?part=a+b%26c%2C%D0%B6&n=2.5&ok=True");
    EXPECT_EQ(received->Header("User-Agent"), "Tovrin/1.0 (test)");
    EXPECT_EQ(resumedOn, QThread::currentThread());
    EXPECT_NE(deserializer->thread.load(), QThread::currentThread());
    EXPECT_NE(deserializer->thread.load(), nullptr);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
}

// What the query writer built, or an address that the backend gave, arrives byte for byte;
// only characters that may not stand in a URI at all are escaped.
TEST_F(HttpCommunicatorTest, TheServerReceivesTheBytesAsBuilt)
{
    // Unlike QueryBuilder, this one puts no ? in front of the parameters, as the paths in the
    // table carry their own.
    struct Given final : IQueryBuilder<Query>
    {
        QString host;
        QCoro::Task<QString> GetQueryAsync(Query query) override
        {
            co_return host + query.path + HttpUtils::ToQueryString(query.parameters, u""_qs);
        }
    } given;
    given.host = QString::fromStdString(server.Address());
    HttpCommunicator<Query, QString> communicator(
        counter, network, std::make_shared<Serialization::StringDeserializer>(), given, UserAgent({}));
    struct Case
    {
        QString path;
        QueryParameters parameters;
        const char* arrives;
    };
    // Existing escapes keep their case and dot segments stay. The % in sum=100%& starts no escape
    // and becomes %25, the fragment #part isn't sent, and a URL without a path gets a slash.
    const std::vector<Case> cases = {
        {u"/search/suggest?"_qs, {{u"text"_qs, u"a b&c~(я)"_qs}}, "/search/suggest?text=a+b%26c%7E(%D1%8F)"},
        {u"/next?p=%7e%41%2f&q=%d0%b6"_qs, {}, "/next?p=%7e%41%2f&q=%d0%b6"},
        {u"/a/./b/../c?x=1"_qs, {}, "/a/./b/../c?x=1"},
        {u"/next page?q=a|b^c{d}\"e\\f<g>`h"_qs, {}, "/next%20page?q=a%7Cb%5Ec%7Bd%7D%22e%5Cf%3Cg%3E%60h"},
        {u"/rates?sum=100%&city=Вена#part"_qs, {}, "/rates?sum=100%25&city=%D0%92%D0%B5%D0%BD%D0%B0"},
        {u"?only=query"_qs, {}, "/?only=query"},
    };
    for (const auto& [path, parameters, arrives] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Requests pile up on the server, so without this the count of exactly one would fail from
        // the second row on.
        server.ClearRequests();
        const std::string target = arrives;
        // The script is set for the path as it arrives, with the query cut off: /next%20page for
        // the row with the space.
        server.Script("GET", target.substr(0, target.find('?')), Answer::Text(200, "ok"));
        EXPECT_EQ(Await(communicator.RequestAsync(Query{path, parameters})), u"ok"_qs);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].target, arrives);
    }
}

TEST_F(HttpCommunicatorTest, ABodyMakesItAMultipartPostAndJsonIsRead)
{
    server.Script("POST", "/tovmobile/startup", Answer::Json(R"({"code":7,"text":"fine","extra":1})"));
    FormCommunicator<Reply> communicator(counter, network,
                                         std::make_shared<Serialization::JsonSerializer<Reply>>(), builder,
                                         UserAgent(u"Tovrin/1.0"_qs));

    const auto reply = Await(communicator.RequestAsync(Query{u"/tovmobile/startup"_qs, {}}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 7);
    EXPECT_EQ(reply->text, u"fine"_qs);

    const auto received = server.WaitForRequest("POST", "/tovmobile/startup", 5s);
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->Header("Content-Type").value_or("").starts_with("multipart/form-data; boundary="));
    EXPECT_NE(received->body.find("name=\"location_description\""), std::string::npos);
    EXPECT_NE(received->body.find("/tovmobile/startup"), std::string::npos);
}

TEST_F(HttpCommunicatorTest, AUserAgentThatDoesNotParseIsLeftOut)
{
    server.Script("GET", "/a", Answer::Text(200, "x"));
    // The line break would end the header and add X-Injected as one of its own.
    auto communicator = Make(u"bad\r\nX-Injected: 1"_qs);
    EXPECT_EQ(Await(communicator.RequestAsync(Query{u"/a"_qs, {}})), u"x"_qs);
    const auto received = server.WaitForRequest("GET", "/a", 5s);
    ASSERT_TRUE(received);
    // Qt's own default may stand in for it; the refused text never travels.
    EXPECT_EQ(received->Header("User-Agent").value_or("").find("bad"), std::string::npos);
    EXPECT_FALSE(received->Header("X-Injected").has_value());
}

TEST_F(HttpCommunicatorTest, FailuresEndTheTaskAndTheCounterComesBack)
{
    Answer garbage;
    garbage.fault = Fault::Garbage;
    Answer cut = Answer::Json(R"({"code":1,"text":"a long enough text to be cut in the middle"})");
    cut.fault = Fault::CloseMidBody;
    server.Script("GET", "/missing", Answer::Text(404, "not here"));
    server.Script("GET", "/error", Answer::Text(500, "down"));
    server.Script("GET", "/garbage", garbage);
    server.Script("GET", "/cut", cut);
    server.Script("GET", "/notjson", Answer::Json("<html>surprise</html>"));
    auto communicator = Make<Reply, Serialization::JsonSerializer<Reply>>();

    // Status 0 stands for a failure without a usable HTTP reply, even for /cut, which breaks off
    // in the body. The reply of /notjson arrives in full and fails only in the deserializer, so it
    // gives a JsonReadException instead.
    const struct
    {
        const char* path;
        int status; ///< of the HttpException; -1: another error
    } cases[] = {{"/missing", 404}, {"/error", 500}, {"/garbage", 0}, {"/cut", 0}, {"/notjson", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        counts.clear();
        try {
            Await(communicator.RequestAsync(Query{QString::fromLatin1(c.path), {}}));
            ADD_FAILURE() << "no error";
        } catch (const Platform::HttpException& e) {
            EXPECT_EQ(e.Status(), c.status);
        } catch (const Serialization::JsonReadException&) {
            EXPECT_EQ(c.status, -1);
        }
        EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    }
}

TEST_F(HttpCommunicatorTest, OnlyAbsoluteWebUrlsAreRequested)
{
    auto communicator = Make();
    for (const char* url : {"file:///etc/passwd", "qrc:/Tovrin/main.qml", "data:text/plain,hello"}) {
        SCOPED_TRACE(url);
        counts.clear();
        EXPECT_THROW(Await(communicator.RequestAsync(Query{QString::fromLatin1(url), {}})),
                     ArgumentException);
        // The scheme is judged after the counter went up, so even a refused URL leaves 1 and 0.
        EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    }
    // A URL without a scheme is a different error from one with a refused scheme: FormatException,
    // which the loop above doesn't expect.
    struct Relative final : IQueryBuilder<Query>
    {
        QCoro::Task<QString> GetQueryAsync(Query) override { co_return u"/just/a/path"_qs; }
    } relative;
    HttpCommunicator<Query, QString> relativeCommunicator(
        counter, network, std::make_shared<Serialization::StringDeserializer>(), relative, UserAgent({}));
    EXPECT_THROW(Await(relativeCommunicator.RequestAsync(Query{})), FormatException);
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpCommunicatorTest, WithoutNetworkNothingIsCountedOrSent)
{
    network.available = false;
    auto communicator = Make();
    EXPECT_THROW(Await(communicator.RequestAsync(Query{u"/a"_qs, {}})), NoConnectionException);
    // Nothing is logged, not even 1 and 0: the network is checked before the counter is raised.
    EXPECT_TRUE(counts.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpCommunicatorTest, CancellingEndsTheWaitAndConcurrentRequestsAreCountedApart)
{
    Answer slow = Answer::Text(200, "late");
    slow.delay = 60s; // cut short when the server stops
    server.Script("GET", "/slow", slow);
    server.Script("GET", "/fast", Answer::Text(200, "fast"));
    auto communicator = Make();

    Async::CancellationSource cancel;
    // The request is under way from this call on, before anything awaits the task.
    auto pending = communicator.RequestAsync(Query{u"/slow"_qs, {}}, cancel.Token());
    // The client works on this thread's loop, which a blocking wait would stop.
    ASSERT_TRUE(Testing::WaitUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(Await(communicator.RequestAsync(Query{u"/fast"_qs, {}})), u"fast"_qs);
    // The slow request raises the counter to 1 and the fast one to 2; the end of the fast one
    // brings it back to 1 while the slow one still waits.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));

    cancel.Cancel();
    EXPECT_THROW(Await(std::move(pending)), OperationCanceledException);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
}

// Runs the same fixture with a TLS server; the base class has TLS off by default, so its own tests
// use plain HTTP.
class HttpCommunicatorTlsTest : public HttpCommunicatorTest
{
protected:
    HttpCommunicatorTlsTest()
        : HttpCommunicatorTest(true)
    {}
};

TEST_F(HttpCommunicatorTlsTest, AnUntrustedCertificateIsRefused)
{
    server.Script("GET", "/secret", Answer::Text(200, "secret"));
    auto communicator = Make();
    // The connection fails before a request is sent, so the server sees none and the status is 0.
    try {
        Await(communicator.RequestAsync(Query{u"/secret"_qs, {}}));
        FAIL() << "an untrusted certificate was accepted";
    } catch (const Platform::HttpException& e) {
        EXPECT_EQ(e.Status(), 0);
    }
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace Tovrin::Http
