/*
 * Puts a fault plan in front of scripted answers and compares what reaches the client with the
 * misbehaviour the server recorded for the request. The plan's seed makes a run repeatable, and
 * its rate sets how many requests are hit. Requests go out one after another, which lets the last
 * record be paired with the last result. The text form of a plan is checked without a server.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "StandinClient.h"

namespace Tovrin::Standin::Tests {

namespace {

using namespace std::chrono_literals;

/// A scripted answer behind a fault plan, so every request shows what the plan made of it.
Server::Options Misbehaving(std::uint64_t seed, double rate)
{
    Server::Options options;
    // With the built-in endpoints off, the tests depend on their scripted answers alone.
    options.builtinEndpoints = false;
    options.faults = FaultPlan{seed, rate, 150ms};
    return options;
}

std::vector<Misbehaviour> Choices(const Server& server)
{
    std::vector<Misbehaviour> choices;
    for (const auto& request : server.Requests())
        choices.push_back(request.misbehaviour);
    return choices;
}

TEST(StandinMisbehaviour, EachWayReachesTheClientAsItShould)
{
    const std::string body = nlohmann::json{{"text", std::string(3000, 'w')}}.dump();
    Server server(Misbehaving(7, 1.0));
    server.Script("GET", "/f", Answer::Json(body));

    std::set<Misbehaviour> seen;
    // With five ways chosen evenly, a given way is missed in 40 requests with a chance of 0.8 to
    // the power 40, about 1 in 7500; the fixed seed keeps the outcome the same from run to run.
    for (int i = 0; i < 40; ++i) {
        const auto result = ClientFor(server)->Get("/f");
        const auto misbehaviour = server.Requests().back().misbehaviour;
        seen.insert(misbehaviour);
        SCOPED_TRACE(std::string(NameOf(misbehaviour)));
        switch (misbehaviour) {
        case Misbehaviour::None:
            ADD_FAILURE() << "at rate 1 every request misbehaves";
            break;
        case Misbehaviour::Delay:
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 200);
            EXPECT_EQ(result->body, body);
            break;
        // Either cut leaves the client without a complete answer, so the result itself is empty
        // and there is no status to read.
        case Misbehaviour::CutBeforeHeaders:
        case Misbehaviour::CutMidBody:
            EXPECT_FALSE(result);
            break;
        case Misbehaviour::Garble: {
            // Well framed, so the client reads it whole; what it reads is not the answer.
            ASSERT_TRUE(result) << result.error();
            EXPECT_EQ(result->status, 200);
            EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(result->body.size()));
            EXPECT_NE(result->body, body);
            EXPECT_LE(result->body.size(), body.size());
            break;
        }
        case Misbehaviour::ServerError:
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 500);
            break;
        }
    }
    EXPECT_EQ(seen.size(), 5u) << "every way, evenly chosen";
}

TEST(StandinMisbehaviour, TheSeedReplaysPerPathWhateverTheOrderOfPaths)
{
    const auto run = [](std::uint64_t seed, bool interleaved) {
        Server server(Misbehaving(seed, 0.5));
        server.Script("", "/a", Answer::Text(200, "a body of some length"));
        server.Script("", "/b", Answer::Text(200, "another body"));
        const auto client = ClientFor(server);
        // Both orders send 12 requests to each path: alternating, or first the one and then the
        // other. Choices drawn from one sequence shared by the paths would differ between the two.
        for (int i = 0; i < 24; ++i)
            client->Get(interleaved ? (i % 2 == 0 ? "/a" : "/b") : (i < 12 ? "/a" : "/b"));
        std::map<std::string, std::vector<Misbehaviour>> perPath;
        for (const auto& request : server.Requests())
            perPath[std::string(request.Path())].push_back(request.misbehaviour);
        return perPath;
    };
    const auto first = run(11, true);
    EXPECT_EQ(run(11, false), first);
    EXPECT_NE(run(12, true), first) << "another seed, other choices";
    EXPECT_NE(first.at("/a"), first.at("/b")) << "each path has choices of its own";
}

TEST(StandinMisbehaviour, TheRateIsTheShareOfRequestsThatMisbehave)
{
    for (const double rate : {0.0, 0.25}) {
        SCOPED_TRACE(rate);
        Server server(Misbehaving(3, rate));
        server.Script("GET", "/r", Answer::Text(200, "fine"));
        // The number changes the query and leaves the path at /r, so the requests draw on the
        // choices of one path.
        for (int i = 0; i < 200; ++i)
            ClientFor(server)->Get("/r?n=" + std::to_string(i));
        const auto choices = Choices(server);
        const auto bad = std::count_if(choices.begin(), choices.end(),
                                       [](Misbehaviour m) { return m != Misbehaviour::None; });
        // 0.08 of 200 is 16 requests, so at rate 0.25 about 34 to 66 of them may misbehave.
        EXPECT_NEAR(static_cast<double>(bad) / 200, rate, 0.08);
    }

    // Taking the plan away answers everything as it is again.
    Server server(Misbehaving(3, 1.0));
    server.Script("GET", "/r", Answer::Text(200, "fine"));
    server.SetFaults(std::nullopt);
    EXPECT_EQ(ClientFor(server)->Get("/r")->body, "fine");
    EXPECT_EQ(server.Requests().back().misbehaviour, Misbehaviour::None);
}

TEST(StandinMisbehaviour, PlanTextIsASeedAndAnOptionalRate)
{
    struct Case
    {
        const char* text;
        std::optional<std::pair<std::uint64_t, double>> plan;
    };
    // A seed alone takes the rate 0.1, and both ends of the range, 0 and 1, are allowed. Empty
    // braces mean the text is refused as a whole: '42:' and '42:0.5:1' do not fall back to the
    // seed.
    const Case cases[] = {
        {"42", {{42, 0.1}}},
        {"42:0.5", {{42, 0.5}}},
        {"0:1", {{0, 1.0}}},
        {"9:0", {{9, 0.0}}},
        {"", {}},
        {":0.5", {}},
        {"x", {}},
        {"42:", {}},
        {"42:1.5", {}},
        {"42:-0.1", {}},
        {"42:0,5", {}},
        {"-1", {}},
        {"42:0.5:1", {}},
        {"42:nan", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto plan = FaultPlan::Parse(c.text);
        // Ends the test when just one side has a plan, so c.plan holds a value wherever it is read
        // below.
        ASSERT_EQ(plan.has_value(), c.plan.has_value());
        if (plan) {
            EXPECT_EQ(plan->seed, c.plan->first);
            EXPECT_DOUBLE_EQ(plan->rate, c.plan->second);
        }
    }
}

} // namespace

} // namespace Tovrin::Standin::Tests
