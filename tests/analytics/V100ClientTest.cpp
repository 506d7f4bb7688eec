/*
 * Checks how the client groups, splits, gzips, posts and retries session reports, with fakes in
 * place of the network, the device and real time. Report runs one pass to its end while a manual
 * clock is moved on, the fake factory records the requests, and PostedMessages unpacks them for
 * comparison. A pass answers with a ReportResult: whether anything was taken, the last session
 * taken and the number of its last event. Recorded requests pile up within a test, so a test with
 * several passes clears them between counts.
 */
#include "analytics/V100Client.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "analytics/DTO/ReportMessage.h"
#include "analytics/TessavoExceptions.h"
#include "analytics/V100QueryBuilder.h"
#include "fakes/AnalyticsFakes.h"
#include "platform/Errors.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using DTO::ReportMessage;
using Tovrin::Testing::Await;

QByteArray Gunzip(const QByteArray& body)
{
    z_stream stream{};
    // Window bits of 31 are zlib's 15 for the largest window plus 16 for a gzip wrapper, so a body
    // in plain zlib or raw deflate form fails the inflate below.
    EXPECT_EQ(inflateInit2(&stream, 31), Z_OK);
    // The output gets 4 MiB of room because inflate with Z_FINISH must complete in one call; a
    // longer text would not reach Z_STREAM_END.
    QByteArray out(1 << 22, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    inflateEnd(&stream);
    return out;
}

// Builds an equal session for equal arguments, so a test can compare a decoded session with a
// second call. Events are numbered from 1, and valueBytes sets the size of each event, which the
// splitting tests use to reach a chosen message size.
ReportMessage::Session SessionOf(std::uint64_t id, int events, qsizetype valueBytes = 1)
{
    ReportMessage::Session session;
    session.Id = id;
    session.SessionDescField = ReportMessage::Session::SessionDesc{};
    session.SessionDescField->StartTime = DTO::Time{1000, 0, 0};
    session.SessionDescField->Locale = QStringLiteral("ru-RU");
    for (int i = 1; i <= events; ++i) {
        ReportMessage::Session::Event event;
        event.Number = static_cast<std::uint64_t>(i);
        event.Type = DTO::EventType::EVENT_CLIENT;
        event.Value = QByteArray(valueBytes, 'v');
        session.Events.push_back(event);
    }
    return session;
}

struct NoStartupSerializer final : DTO::IStartupSerializer
{
    DTO::StartupResponse Deserialize(const QByteArray&) const override { return {}; }
};

// Wires a real query builder and client to the fakes. The builder is constructed from the fakes
// and the client from the builder, so the members must stay declared in that order.
class V100ClientTest : public testing::Test
{
protected:
    V100ClientTest()
    {
        config.config.ReportUrl = QStringLiteral("http://report.tovrin.example");
        config.config.UUID = QStringLiteral("u1");
    }

    // Decodes one message per recorded request, so a retried post appears once for each attempt.
    std::vector<ReportMessage> PostedMessages() const
    {
        std::vector<ReportMessage> messages;
        for (const auto& request : http.requests)
            messages.push_back(Protobuf::Deserialize<ReportMessage>(Gunzip(request.content->bytes)));
        return messages;
    }

    ReportResult Report(std::vector<ReportMessage::Session> sessions, DTO::SessionIdMap map = {},
                        Async::CancellationToken token = {})
    {
        // The pause between attempts waits on the manual clock, so a plain Await would hang on a
        // failing post.
        return Testing::AwaitAdvancing(client.TryReportAsync(std::move(sessions), std::move(map), token),
                                       clock, std::chrono::seconds(1));
    }

    Testing::FakeFacts facts;
    Testing::MemoryConfigRepository config;
    Testing::FakeApiKeyProvider apiKey;
    Testing::FakeHttpClientFactory http;
    NoStartupSerializer startupSerializer;
    V100QueryBuilder builder{facts, config, facts, apiKey, facts, facts};
    Async::ManualClock clock;
    Async::ClockScope clockScope{clock};
    V100Client client{builder, config, startupSerializer, facts, http};
};

TEST_F(V100ClientTest, PostsEachRunOfEqualParametersAsOneGzippedRequest)
{
    // Grouping joins neighbours with equal text, not all sessions with equal text: 1 and 3 share
    // x=1, but 2 stands between them. Session 4 has no entry and 5 has an empty one, and these two
    // stay apart as well.
    const DTO::SessionIdMap map{
        {1, QStringLiteral("x=1")}, {2, QStringLiteral("y=2")}, {3, QStringLiteral("x=1")}, {5, QString()}};
    const auto result =
        Report({SessionOf(1, 1), SessionOf(2, 2), SessionOf(3, 1), SessionOf(4, 1), SessionOf(5, 1)}, map);
    EXPECT_EQ(result, (ReportResult{true, 5, 1}));

    QStringList uris;
    for (const auto& request : http.requests) {
        uris << request.url.toString(QUrl::FullyEncoded);
        EXPECT_EQ(request.method, Tovrin::Platform::HttpMethod::Post);
        EXPECT_EQ(request.content->headers,
                  (QList<Tovrin::Platform::HttpHeader>{{"Content-Encoding", "gzip"}}));
    }
    // An ASSERT, since the indexing below needs five entries.
    ASSERT_EQ(uris.size(), 5) << "x, y, x, no text and an empty text are five runs";
    EXPECT_EQ(uris[0], QStringLiteral("http://report.tovrin.example/report?uuid=u1&x=1"));
    EXPECT_EQ(uris[1], QStringLiteral("http://report.tovrin.example/report?uuid=u1&y=2"));
    EXPECT_TRUE(
        uris[3].startsWith(QStringLiteral("http://report.tovrin.example/report?uuid=u1&deviceid=adv-id&")));
    EXPECT_EQ(uris[3], uris[4]) << "both are sent with freshly built parameters";

    const auto messages = PostedMessages();
    EXPECT_EQ(messages[1].Sessions, (std::vector{SessionOf(2, 2)}));
    EXPECT_TRUE(messages[0].SendTime && messages[0].SendTime->Timestamp > 0);
    EXPECT_EQ(http.userAgents.front(),
              QStringLiteral("example.tovrin.tessavo/2.2 (M X; WindowsStore 10.0.14393.0)"));
}

TEST_F(V100ClientTest, SplitsByHalvesUntilEachMessageIsBelowTheBound)
{
    // Sessions of about 100 KiB each: 5 become 2 and 3, and the 3 become 1 and 2.
    std::vector<ReportMessage::Session> sessions;
    // With no texts given, the five sessions form one run. Two of them come to about 200,000 bytes
    // and fit, three come to about 300,000 and do not. The expected sizes 2, 1, 2 show the smaller
    // half going out first each time.
    for (std::uint64_t id = 1; id <= 5; ++id)
        sessions.push_back(SessionOf(id, 1, 100000));
    EXPECT_EQ(Report(sessions), (ReportResult{true, 5, 1}));
    std::vector<std::size_t> sizes;
    for (const auto& message : PostedMessages())
        sizes.push_back(message.Sessions.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1, 2}));

    // One session of 7 events of 60 KiB: copies with 3 and 4 events under the same identifier.
    http.requests.clear();
    // Three events take about 180,000 bytes and four about 240,000, so one split is enough. The
    // result names event 7, the last one of the second copy.
    EXPECT_EQ(Report({SessionOf(9, 7, 60000)}), (ReportResult{true, 9, 7}));
    std::vector<std::uint64_t> firstEvents;
    for (const auto& message : PostedMessages()) {
        ASSERT_EQ(message.Sessions.size(), 1u);
        EXPECT_EQ(message.Sessions[0].Id, 9u);
        firstEvents.push_back(message.Sessions[0].Events.front().Number);
    }
    // Events 1 to 3 go out first and 4 to 7 after them.
    EXPECT_EQ(firstEvents, (std::vector<std::uint64_t>{1, 4}));
}

TEST_F(V100ClientTest, MessagesOfExactlyTheBoundAreSplitAndOneByteLessAreNot)
{
    // Find the value length whose message encodes to exactly the bound.
    const auto encodedSize = [](qsizetype valueBytes) {
        return Protobuf::SerializeToBytes(
                   ReportMessage::MessageWithSessions({SessionOf(1, 2, valueBytes)}, 0))
            .size();
    };
    qsizetype valueBytes = 131000;
    // Each added value byte lengthens the message by two, one in each event, so a step is half of
    // what is missing: 100 bytes short gives a step of 50. The floor of 1 keeps the loop moving
    // when a single byte is missing, and the assertion below catches an overshoot.
    while (encodedSize(valueBytes) < V100Client::MaxMessageSize)
        valueBytes += std::max<qsizetype>(1, (V100Client::MaxMessageSize - encodedSize(valueBytes)) / 2);
    ASSERT_EQ(encodedSize(valueBytes), V100Client::MaxMessageSize);

    EXPECT_EQ(Report({SessionOf(1, 2, valueBytes)}), (ReportResult{true, 1, 2}));
    EXPECT_EQ(http.requests.size(), 2);
    http.requests.clear();
    // One byte off the value shortens both events, which puts the message two bytes under the
    // bound.
    EXPECT_EQ(Report({SessionOf(1, 2, valueBytes - 1)}), (ReportResult{true, 1, 2}));
    EXPECT_EQ(http.requests.size(), 1);

    // A single event too large alone is not sent; the pass makes no request.
    http.requests.clear();
    // One event cannot be halved, and its value alone fills the bound before any framing is added.
    EXPECT_EQ(Report({SessionOf(1, 1, V100Client::MaxMessageSize)}), ReportResult{});
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(V100ClientTest, RetriesThreeTimesAndStopsThePassAtTheFirstFailure)
{
    // RespondWith repeats the last status, so {500} fails each attempt. The table shows which
    // answers end the sending: 200 and 400 are final, while 204, 302, 404, 500 and 503 lead to
    // another attempt, up to three in all.
    const struct
    {
        QList<int> statuses;
        qsizetype requests;
        bool done;
    } cases[] = {
        {{200}, 1, true},  {{400}, 1, true},           {{204}, 3, false},     {{404}, 3, false},
        {{500}, 3, false}, {{503, 503, 200}, 3, true}, {{302, 200}, 2, true},
    };
    for (const auto& c : cases) {
        // The fake picks its status by the number of recorded requests, so leftovers from the case
        // before would shift the list.
        http.requests.clear();
        http.RespondWith(c.statuses);
        http.sentAt.clear();
        // The length 2 is given because the body ends in a zero byte, which a plain C string would
        // lose.
        EXPECT_EQ(
            Testing::AwaitAdvancing(client.TrySendAsync(QByteArray("\x0a\x00", 2),
                                                        QUrl(QStringLiteral("http://r.example/report")), {}),
                                    clock, std::chrono::seconds(1)),
            c.done)
            << c.statuses.front();
        EXPECT_EQ(http.requests.size(), c.requests) << c.statuses.front();
        for (qsizetype i = 1; i < http.sentAt.size(); ++i)
            EXPECT_EQ(http.sentAt[i] - http.sentAt[i - 1], std::chrono::seconds(5))
                << "attempts are 5 s apart";
    }

    // The second of three groups fails: the first is reported, the third never tried.
    http.requests.clear();
    // Request 1 gets 200 and the later ones 500: one post for the first group and three attempts
    // for the second make the four requests counted below.
    http.RespondWith({200, 500});
    const DTO::SessionIdMap map{
        {1, QStringLiteral("a=1")}, {2, QStringLiteral("b=2")}, {3, QStringLiteral("c=3")}};
    EXPECT_EQ(Report({SessionOf(1, 2), SessionOf(2, 1), SessionOf(3, 1)}, map), (ReportResult{true, 1, 2}));
    EXPECT_EQ(http.requests.size(), 4);

    http.requests.clear();
    http.RespondWith({500});
    EXPECT_EQ(Report({SessionOf(1, 2), SessionOf(2, 1)}, map), ReportResult{}) << "the first group fails";
    // Three attempts for the first group and none for the second.
    EXPECT_EQ(http.requests.size(), 3);
}

TEST_F(V100ClientTest, NoAnswerOrCancellationEndsOnlyThePassWithWhatWasTaken)
{
    const DTO::SessionIdMap map{{1, QStringLiteral("a=1")}, {2, QStringLiteral("b=2")}};
    // The fake records a request before it calls respond, so the size is 1 during the first post
    // and 2 during the second, which throws.
    http.respond = [this](const Tovrin::Platform::HttpRequest&) -> Tovrin::Platform::HttpResponse {
        if (http.requests.size() > 1)
            throw Tovrin::Platform::HttpException(0, "Network unreachable");
        return {200, {}, {}, {}};
    };
    EXPECT_EQ(Report({SessionOf(1, 3), SessionOf(2, 1)}, map), (ReportResult{true, 1, 3}));
    EXPECT_EQ(http.requests.size(), 2) << "a failure without an answer is not retried";

    Async::CancellationSource cancelled;
    cancelled.Cancel();
    http.requests.clear();
    EXPECT_EQ(Report({SessionOf(1, 1)}, {}, cancelled.Token()), ReportResult{});
    // The fake records a send even under a cancelled token, so an empty list shows that the client
    // stopped before it called SendAsync.
    EXPECT_TRUE(http.requests.isEmpty());

    // Without a report host the pass fails before any post; an empty list is an argument error.
    config.config.ReportUrl.reset();
    EXPECT_THROW(Report({SessionOf(1, 1)}), TessavoConfigException);
    // The host is still unset here, so this also shows that an empty list is refused before a
    // missing host is reported.
    EXPECT_THROW(Report({}), ArgumentException);
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(V100ClientTest, UserAgentHasNoControlCharacters)
{
    // CR and LF are dropped and the text around them is joined. Left in, they would end the header
    // line, and the rest of the name would read as a header of its own.
    facts.device.DeviceName = QStringLiteral("X\r\nInjected: 1");
    EXPECT_EQ(Await(client.GetUserAgentStringAsync()),
              QStringLiteral("example.tovrin.tessavo/2.2 (M XInjected: 1; WindowsStore 10.0.14393.0)"));
}

} // namespace
} // namespace Tovrin::Tessavo
