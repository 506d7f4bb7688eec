#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analytics/ConfigRepository.h"
#include "analytics/DTO/StartupSerializer.h"
#include "analytics/Platform/LocalFolderStorage.h"
#include "analytics/StartupController.h"
#include "analytics/V100Client.h"
#include "analytics/V100QueryBuilder.h"
#include "fakes/AnalyticsFakes.h"
#include "platform/Errors.h"
#include "standin/Server.h"
#include "support/Await.h"

namespace Tovrin::Tessavo {
namespace {

using Standin::Answer;

// A well-formed key. The exchange tests need one in the config record, since a malformed key keeps
// the request from being sent.
constexpr auto Key = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(StartupSerializerTest, ReadsTheAnswerByLocalNames)
{
    struct Case
    {
        const char* name;
        const char* xml;
        std::optional<QString> uuid, report, checkUpdates;
    };
    // The first case joins several rules: prefixes are ignored, text in a child element is
    // included (ab and cd give abcd), the first uuid wins but the last report host does, and a
    // host is known by its type and not by its element name. An unknown type is skipped. Another
    // root is no error; the fields just stay empty.
    const Case cases[] = {
        {"full answer, namespaced, nested text",
         R"(<?xml version="1.0"?><s:startup xmlns:s="urn:x"><other/><s:uuid>ab<b>cd</b></s:uuid>
            <uuid>second</uuid><query_hosts><host type="check_updates">https://u.example/</host>
            <x type="report">https://r1.example/</x><y type="report">https://r2.example/</y>
            <z type="unknown">ignored</z></query_hosts></s:startup>)",
         QStringLiteral("abcd"), QStringLiteral("https://r2.example/"), QStringLiteral("https://u.example/")},
        {"another root", "<start><uuid>u</uuid></start>", {}, {}, {}},
        {"no hosts", "<startup><uuid>u</uuid></startup>", QStringLiteral("u"), {}, {}},
        {"hosts deeper than the root's children are not the root's",
         "<startup><inner><query_hosts><h type='report'>https://r/</h></query_hosts></inner></startup>",
         {},
         {},
         {}},
    };
    // One serializer reads all the cases in turn, so a value kept from one answer would show up in
    // the next.
    const DTO::StartupSerializer serializer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto response = serializer.Deserialize(QByteArray(c.xml));
        EXPECT_EQ(response.UUID, c.uuid);
        EXPECT_EQ(response.ReportUrl, c.report);
        EXPECT_EQ(response.CheckUpdatesUrl, c.checkUpdates);
    }
}

// Refusal means an exception, so a caller cannot take a broken answer for one that merely lacks
// some fields. Missing hosts are accepted in the test above, but a host without a type is not.
TEST(StartupSerializerTest, RefusesWhatItCannotTrust)
{
    const char* cases[] = {
        "<startup><query_hosts><host>https://r/</host></query_hosts></startup>", // host without type
        "<startup><uuid>u</uuid>",                                               // cut short
        "",                                                                      // empty body
        // A document type declaration could expand entities of the server's choosing.
        R"(<?xml version="1.0"?><!DOCTYPE startup [<!ENTITY u "x">]><startup><uuid>&u;</uuid></startup>)",
        R"(<!DOCTYPE startup SYSTEM "file:///etc/passwd"><startup/>)",
    };
    const DTO::StartupSerializer serializer;
    for (const char* xml : cases)
        EXPECT_THROW(serializer.Deserialize(QByteArray(xml)), std::exception) << xml;

    // A text of elements nested deeper than any answer's: an answer of them never closed would
    // cost the reader many times its size.
    const QByteArray deep = "<startup><uuid>" + QByteArray("<a>").repeated(300) + "u" +
                            QByteArray("</a>").repeated(300) + "</uuid></startup>";
    // The 300 nested elements are all closed, so the text is well-formed and its depth alone is
    // the reason for the refusal.
    EXPECT_THROW(serializer.Deserialize(deep), std::exception);
}

/// The start-up exchange end to end: controller, client and reader against the stand-in over a
/// socket, with the state record in a real file.
class StartupExchangeTest : public testing::Test
{
protected:
    // The members are complete when this body runs, so the record can be stored through the
    // repository. It holds just the key, without an identifier or addresses, as on a first start.
    StartupExchangeTest()
    {
        facts.startupHost = QUrl(QString::fromStdString(server.Address()));
        DL::Config config;
        config.ApiKey = QString::fromLatin1(Key);
        Tovrin::Testing::Await(configRepository.SetConfigAsync(config));
    }
    // The update address is fixed and valid, so a test varies only the identifier, the report
    // address and the date. Without a date no Date header is added to the answer.
    static Answer StartupAnswer(const std::string& uuid, const std::string& reportUrl,
                                std::optional<std::string> date)
    {
        Answer answer =
            Answer::Xml("<startup><uuid>" + uuid + "</uuid><query_hosts><host type=\"report\">" + reportUrl +
                        "</host><host type=\"check_updates\">https://u.example/"
                        "</host></query_hosts></startup>");
        if (date)
            answer.headers.emplace_back("Date", *date);
        return answer;
    }
    // Waits without moving the manual clock, so it suits exchanges that end with the first
    // attempt. An exchange that pauses before a retry needs ValidateAdvancing.
    bool Validate() { return Tovrin::Testing::Await(controller.ValidateStartupAsync({})); }
    DL::Config Stored() { return Tovrin::Testing::Await(configRepository.GetConfigAsync()); }
    // Counts the start-up requests received so far. It is also polled while an exchange is under
    // way on this thread, so it must return at once and not wait for a request.
    std::size_t StartupRequests()
    {
        return server.WaitForRequests("GET", "/analytics/startup", 0, {}).size();
    }
    /// Moves the manual clock on while the exchange waits between attempts.
    bool ValidateAdvancing()
    {
        return Testing::AwaitAdvancing(controller.ValidateStartupAsync({}), clock, std::chrono::seconds(1));
    }

    // Leaves out the server's own endpoints, so a start-up request is answered only by what the
    // test has scripted.
    static Standin::Server::Options ScriptedOnly()
    {
        Standin::Server::Options options;
        options.builtinEndpoints = false;
        return options;
    }
    Standin::Server server{ScriptedOnly()};
    // 2024-01-01 00:00:00 UTC.
    Async::ManualClock clock;
    // Takes effect before the client and controller below are built, and ends before the clock
    // itself is destroyed.
    Async::ClockScope clockScope{clock};
    QTemporaryDir folder;
    DL::ConfigProtoSerializer configSerializer;
    Platform::LocalFolderStorage<DL::Config> configStorage{configSerializer, folder.path()};
    Testing::FakeApiKeyProvider apiKeys;
    Testing::FakeLocationProvider location;
    Testing::FakeLifetime lifetime;
    ConfigRepository configRepository{configStorage, apiKeys, location, lifetime};
    Testing::FakeFacts facts;
    DTO::StartupSerializer startupSerializer;
    Platform::HttpClientFactory http;
    V100QueryBuilder builder{facts, configRepository, facts, apiKeys, facts, facts};
    V100Client client{builder, configRepository, startupSerializer, facts, http};
    StartupController controller{client, configRepository};
};

// The record has no identifier and no earlier start-up, so the request is sent straight away.
TEST_F(StartupExchangeTest, AFirstExchangeStoresTheAnswerAndTheServersClockOffset)
{
    server.Script("GET", "/analytics/startup",
                  StartupAnswer("dev-1", "https://r.example", "Mon, 01 Jan 2024 00:01:40 GMT"));

    EXPECT_TRUE(Validate());

    const DL::Config stored = Stored();
    EXPECT_EQ(stored.UUID, QStringLiteral("dev-1"));
    EXPECT_EQ(stored.ReportUrl, QStringLiteral("https://r.example"));
    EXPECT_EQ(stored.CheckUpdatesUrl, QStringLiteral("https://u.example/"));
    // The time stored is the device's own, not the server's. The later check of the answer's age
    // then compares two readings of the same clock.
    EXPECT_EQ(stored.LastStartupTime, 1704067200U);
    // 00:01:40 in the header less 00:00:00 on the manual clock gives 100 s; a positive offset
    // means that the server is ahead.
    EXPECT_EQ(stored.ServerTimeOffset, 100) << "the Date header is 100 s ahead of the device";
    EXPECT_EQ(StartupRequests(), 1U);
}

TEST_F(StartupExchangeTest, WhenItAsksAgainAndWhatALaterAnswerMayChange)
{
    struct Case
    {
        const char* name;
        std::chrono::hours sinceLast;
        std::optional<std::string> date;
        std::size_t requests;
        std::int64_t offset;
    };
    // 23 and 25 hours lie on either side of the age at which an answer is renewed. Each case
    // starts from an offset of 7: it stays when nothing is asked, becomes 5 when the header is 5 s
    // ahead, and falls to 0 when the header is absent or unreadable, so an old offset does not
    // outlive a new answer.
    const Case cases[] = {
        {"23 hours: the stored answer holds", std::chrono::hours(23), "Mon, 01 Jan 2024 00:00:05 GMT", 0, 7},
        {"25 hours: asks again", std::chrono::hours(25), "Mon, 01 Jan 2024 00:00:05 GMT", 1, 5},
        {"an answer without a date has no offset", std::chrono::hours(25), std::nullopt, 1, 0},
        {"an unreadable date counts as none", std::chrono::hours(25), "yesterday", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        server.ClearScripts();
        server.Script("GET", "/analytics/startup", StartupAnswer("dev-2", "http://r2.example/", c.date));
        // The fields are set again in every round, because the exchange of the round before has
        // changed the same record.
        DL::Config config = Stored();
        config.UUID = QStringLiteral("dev-1");
        config.ReportUrl = QStringLiteral("https://r.example");
        config.ServerTimeOffset = 7;
        // For 25 hours this is 1704067200 - 90000 = 1703977200.
        config.LastStartupTime =
            static_cast<std::uint64_t>(1704067200 - std::chrono::seconds(c.sinceLast).count());
        Tovrin::Testing::Await(configRepository.SetConfigAsync(config));

        EXPECT_TRUE(Validate());

        const DL::Config stored = Stored();
        EXPECT_EQ(StartupRequests(), c.requests);
        EXPECT_EQ(stored.UUID, QStringLiteral("dev-1")) << "a stored identifier is never replaced";
        // The report address follows the newest answer, unlike the identifier, and plain http is
        // accepted as well as https.
        EXPECT_EQ(stored.ReportUrl,
                  c.requests ? QStringLiteral("http://r2.example/") : QStringLiteral("https://r.example"));
        EXPECT_EQ(stored.ServerTimeOffset, c.offset);
    }
}

TEST_F(StartupExchangeTest, WhatIsStoredDuringTheExchangeStaysWhenTheAnswerIsStored)
{
    // The worker does not hold its permit over the exchange, so an emergency save may mark the
    // record suspended meanwhile; the answer must not write the earlier copy back over it.
    Answer slow = StartupAnswer("dev-1", "https://r.example", std::nullopt);
    // A delay in real time, long enough for the record to be changed after the request has arrived
    // and before the answer leaves.
    slow.delay = std::chrono::milliseconds(300);
    server.Script("GET", "/analytics/startup", slow);
    // The exchange is started but not awaited, so the test can act while it is under way.
    auto validation = controller.ValidateStartupAsync({});
    // The client works on this thread's loop, which a blocking wait would stop.
    ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return StartupRequests() == 1; }));
    // The request is out and the answer still held back, so this save falls between the two. A
    // copy of the record read before the request would still have Suspended false.
    DL::Config suspended = Stored();
    suspended.Suspended = true;
    suspended.LastStopTime = 1704067100;
    Tovrin::Testing::Await(configRepository.SetConfigAsync(suspended));

    EXPECT_TRUE(Tovrin::Testing::Await(std::move(validation)));
    const DL::Config stored = Stored();
    // The identifier shows that the answer was stored too, so both changes are in the record and
    // neither has displaced the other.
    EXPECT_EQ(stored.UUID, QStringLiteral("dev-1"));
    EXPECT_TRUE(stored.Suspended);
    EXPECT_EQ(stored.LastStopTime, 1704067100U);
}

// The addresses are another scheme, a relative path, a script and blanks. The identifier and
// update address in the answer are valid, so a failed validation is due to the report address
// alone.
TEST_F(StartupExchangeTest, AReportAddressThatIsNotAbsoluteHttpCountsAsAbsent)
{
    for (const char* address : {"ftp://r.example/", "/report", "javascript:alert(1)", "  "}) {
        SCOPED_TRACE(address);
        server.ClearScripts();
        server.Script("GET", "/analytics/startup", StartupAnswer("dev-1", address, std::nullopt));
        EXPECT_FALSE(Validate());
        // The address is left out of the record and not stored as it came, so no report can be
        // sent to it.
        EXPECT_EQ(Stored().ReportUrl, std::nullopt);
    }
}

TEST_F(StartupExchangeTest, AFailingServerGetsThreeAttemptsFiveSecondsApartAndChangesNothing)
{
    server.Script("GET", "/analytics/startup", Answer::Text(503, "busy"));
    const DL::Config before = Stored();
    const auto started = clock.Monotonic();

    // Three attempts have two pauses between them, 2 × 5 = 10 s of clock time. The clock moves in
    // steps of a second and may run slightly past that, hence the lower bound below.
    EXPECT_FALSE(ValidateAdvancing());

    EXPECT_EQ(StartupRequests(), 3U);
    EXPECT_GE(clock.Monotonic() - started, std::chrono::seconds(10)) << "5 s between attempts";
    // With the time of the last start-up unchanged, the failure does not count as a fresh answer,
    // and a later validation asks again.
    EXPECT_EQ(Stored().LastStartupTime, before.LastStartupTime);
    EXPECT_EQ(Stored().UUID, std::nullopt);
}

TEST_F(StartupExchangeTest, AnInvalidKeySendsNothing)
{
    // The key is changed in the stored record and not in the key provider, so it is the record's
    // key that stops the exchange.
    DL::Config config = Stored();
    config.ApiKey = QStringLiteral("not-a-key");
    Tovrin::Testing::Await(configRepository.SetConfigAsync(config));
    // A usable answer is ready, so the validation cannot fail for want of one; the count of 0
    // shows that the refusal comes before any request.
    server.Script("GET", "/analytics/startup", StartupAnswer("dev-1", "https://r.example", std::nullopt));

    EXPECT_FALSE(Validate());
    EXPECT_EQ(StartupRequests(), 0U);
}

} // namespace
} // namespace Tovrin::Tessavo
