/*
 * Drives region lookup from typed text to parsed regions against a local HTTP server. The manager
 * answers repeated text from its cache and otherwise goes through the communicator, which uses the
 * query builder for the address and the deserializer for the body. Tests tell cached answers from
 * fetched ones by counting the requests the server has recorded. ScriptOnce replaces the answer to
 * one request, and later requests get the server's usual regions. The final test feeds JSON to the
 * deserializer directly, with no server.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "backend/BackendTesting.h"
#include "backend/locusia/CachedLocusiaManager.h"
#include "backend/locusia/LocusiaCommunicator.h"
#include "backend/locusia/LocusiaQueryBuilder.h"
#include "backend/locusia/LocusiaResponseDeserializer.h"
#include "backend/locusia/LocusiaUrlProvider.h"
#include "base/Http/InvalidResponseException.h"
#include "base/Http/NoConnectionException.h"
#include "platform/Errors.h"
#include "support/Await.h"

namespace Tovrin::Locusia {
namespace {

using namespace std::chrono_literals;
using Standin::Answer;
using Tovrin::Testing::Await;
using Tovrin::Testing::WaitUntil;

class LocusiaTest : public ::testing::Test
{
protected:
    // Declaration order matters: each later member is built from earlier ones, and destruction
    // runs in reverse, so the manager goes before the communicator it uses.
    Standin::Server server;
    Search::Testing::CommunicatorServices services;
    LocusiaUrlProvider urlProvider{Search::Testing::HostOf(server)};
    LocusiaQueryBuilder queryBuilder{urlProvider};
    std::unique_ptr<LocusiaCommunicator> communicator =
        services.Make<LocusiaCommunicator, LocusiaResponseDeserializer>(queryBuilder);
    CachedLocusiaManager manager{*communicator};

    // Counts by path alone, so the query text and the outcome make no difference; each true
    // comparison adds 1.
    std::size_t Lookups() const
    {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.Path() == "/api/search/2/search.xml";
        return count;
    }
};

TEST_F(LocusiaTest, AsksOncePerExactText)
{
    const auto first = Await(manager.RequestAsync(u"Vie"_qs));
    ASSERT_EQ(first->Regions.size(), 1u);
    EXPECT_EQ(first->Regions[0], (Region{10379, u"Vienna"_qs}));

    const auto again = Await(manager.RequestAsync(u"Vie"_qs));
    // This compares the pointers, so a cache hit must hand back the same answer object. The
    // lower-case lookup below has equal regions but a different object.
    EXPECT_EQ(again, first);
    EXPECT_EQ(Lookups(), 1u);

    // The cache key is case-sensitive; the service itself is not.
    const auto lower = Await(manager.RequestAsync(u"vie"_qs));
    EXPECT_NE(lower, first);
    EXPECT_EQ(lower->Regions, first->Regions);
    EXPECT_EQ(Lookups(), 2u);
    // Two requests match by now, and the one returned is the earlier, with "Vie" in its query.
    const auto request = server.WaitForRequest("GET", "/api/search/2/search.xml", 5s);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->target, "/api/search/2/search.xml?part=Vie&types=6%2C7&response_size=6&lang=en");
}

TEST_F(LocusiaTest, TextIsEscapedAsAFormValue)
{
    Await(manager.RequestAsync(u"Санкт-П & co"_qs));
    const auto request = server.WaitForRequest("GET", "/api/search/2/search.xml", 5s);
    ASSERT_TRUE(request);
    // Each Cyrillic letter becomes two UTF-8 bytes, so "С" is %D0%A1. Spaces turn into "+", and
    // "&" must become %26 or it would start a new parameter.
    EXPECT_EQ(request->Query(),
              "part=%D0%A1%D0%B0%D0%BD%D0%BA%D1%82-%D0%9F+%26+co&types=6%2C7&response_size=6&lang=en");
}

TEST_F(LocusiaTest, ANewerTextCancelsTheOlderLookup)
{
    Answer slow = Answer::Json(R"(["Mos",[["Moscow",213]]])");
    slow.delay = 30s;
    server.ScriptOnce("GET", "/api/search/2/search.xml", slow);

    auto older = manager.RequestAsync(u"Mos"_qs);
    // The first request has to reach the server before the second starts, or the newer text could
    // take the slow scripted answer.
    ASSERT_TRUE(WaitUntil([&] { return Lookups() == 1; }));
    const auto newer = Await(manager.RequestAsync(u"Moscow"_qs));
    EXPECT_EQ(newer->Regions, (std::vector<Region>{{213, u"Moscow"_qs}}));
    EXPECT_THROW(Await(std::move(older)), OperationCanceledException);

    // Only the newer answer was kept: the older text is asked again.
    Await(manager.RequestAsync(u"Mos"_qs));
    // The three are "Mos", "Moscow" and "Mos" again.
    EXPECT_EQ(Lookups(), 3u);
}

TEST_F(LocusiaTest, ACachedTextEndsTheLookupInFlight)
{
    Await(manager.RequestAsync(u"Lon"_qs));
    Answer slow = Answer::Json(R"(["Par",[["Paris",10502]]])");
    slow.delay = 30s;
    server.ScriptOnce("GET", "/api/search/2/search.xml", slow);

    auto inFlight = manager.RequestAsync(u"Par"_qs);
    // "Lon" was the first lookup, so a count of 2 means "Par" has arrived and is waiting out its
    // delay.
    ASSERT_TRUE(WaitUntil([&] { return Lookups() == 2; }));
    const auto cached = Await(manager.RequestAsync(u"Lon"_qs));
    EXPECT_EQ(cached->Regions, (std::vector<Region>{{10393, u"London"_qs}}));
    // Its late answer would otherwise replace the one the user now sees.
    EXPECT_THROW(Await(std::move(inFlight)), OperationCanceledException);
}

TEST_F(LocusiaTest, FailuresReachTheCallerAndAreNotCached)
{
    EXPECT_THROW(Await(manager.RequestAsync(QString())), ArgumentNullException);

    // The 503 is used up by the first "Ist" request. The same text then succeeds, which it could
    // not do if the failure had been cached.
    server.ScriptOnce("GET", "/api/search/2/search.xml", Answer::Text(503, "busy"));
    EXPECT_THROW(Await(manager.RequestAsync(u"Ist"_qs)), Platform::HttpException);
    EXPECT_EQ(Await(manager.RequestAsync(u"Ist"_qs))->Regions.size(), 1u);

    // "Kyi" has not been asked before, so the cache cannot answer and the missing network shows.
    services.network.available = false;
    EXPECT_THROW(Await(manager.RequestAsync(u"Kyi"_qs)), Http::NoConnectionException);
}

TEST(LocusiaAnswerTest, ShapesOtherThanNameAndIdentifierFail)
{
    // Each body breaks one level of the expected nesting: the outer array, its length, the region
    // list, a region, or a region's length. The messages are compared exactly.
    const std::pair<const char*, const char*> refused[] = {
        {R"(["abc"])", "At least 2 elements expected"},
        {R"(["abc","Moscow"])", "Array expected"},
        {R"(["abc",[["Moscow"]]])", "At least 2 elements expected"},
        {R"(["abc",["Moscow"]])", "Array expected"},
        {R"({"regions":[]})", "Array expected"},
        {"null", "Array expected"},
    };
    for (const auto& [body, message] : refused) {
        try {
            LocusiaResponseDeserializer().Deserialize(QString::fromUtf8(body));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << body;
        } catch (const Http::InvalidResponseException& error) {
            EXPECT_STREQ(error.what(), message) << body;
        }
    }
    // A non-numeric identifier and cut-off JSON must also throw, but the exception type is left
    // open.
    EXPECT_ANY_THROW(LocusiaResponseDeserializer().Deserialize(u"[\"a\",[[\"Moscow\",\"x\"]]]"_qs));
    EXPECT_ANY_THROW(LocusiaResponseDeserializer().Deserialize(u"[\"a\",[[\"Mos"_qs));

    // The leading element may be null, and extra elements after the identifier are ignored. JSON
    // puts the name first, while Region takes the identifier first.
    const auto answer =
        LocusiaResponseDeserializer().Deserialize(u"[null,[[\"Moscow\",213,\"RU\"],[\"Vienna\",10379]]]"_qs);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Regions, (std::vector<Region>{{213, u"Moscow"_qs}, {10379, u"Vienna"_qs}}));
    // An empty list is a valid answer with no regions, not an error.
    EXPECT_TRUE(LocusiaResponseDeserializer().Deserialize(u"[\"x\",[]]"_qs)->Regions.empty());
}

} // namespace
} // namespace Tovrin::Locusia
