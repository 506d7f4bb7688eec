/*
 * Drives SerpManager over in-memory fakes, so each test decides when startup is ready, whether
 * there is a network and what JSON comes back. A search goes from the manager through the network
 * check and the startup wait to the communicator, and its answer is then turned into a page of
 * verticals. The tests read the fakes' public fields afterwards to see how far a request got.
 * QCoro tasks run eagerly, so a call made without Await has already advanced to its first
 * suspension.
 */
#include "backend/serp/SerpManager.h"

#include <gtest/gtest.h>

#include "backend/serp/Models/Video/VideoVerticalModel.h"
#include "base/Http/InvalidResponseException.h"
#include "base/Http/NoConnectionException.h"
#include "support/Await.h"

namespace Tovrin::Search::Serp {
namespace {

using Patterns::ServiceState;
using Testing::Await;

class FakeStartupManager final : public Common::IStartupManager
{
public:
    ServiceState State() const override { return _state; }
    QCoro::Task<> InitializeAsync() override
    {
        ++initializations;
        co_return;
    }
    QCoro::Task<> ReinitializeAsync() override { co_return; }
    void Set(ServiceState state)
    {
        // The state is stored before the signal goes out, so a slot that calls State() sees the
        // new value.
        _state = state;
        emit stateChanged(Patterns::StateChangedEventArgs(state));
    }
    int initializations = 0;

private:
    ServiceState _state = ServiceState::Starting;
};

class FakeNetwork final : public Http::INetworkInformationProvider
{
public:
    bool IsNetworkAvailable() const override { return available; }
    bool available = true;
};

/// Answers every request with the next scripted text read as the answer.
class FakeCommunicator final : public ISerpCommunicator
{
public:
    using ISerpCommunicator::RequestAsync;
    QCoro::Task<std::optional<Dto::SerpResponse>> RequestAsync(SerpParameters parameters,
                                                               Async::CancellationToken token) override
    {
        // Recorded before the token check, so even a request that arrives already cancelled is
        // counted.
        requests.push_back(parameters);
        token.ThrowIfCancellationRequested();
        co_return Serialization::ReadJson<Dto::SerpResponse>(answer);
    }
    std::string answer = R"({"info":{"requestId":"r"},"viewports":[{"@type":"VideoView","items":[]}]})";
    std::vector<SerpParameters> requests;
};

class SerpManagerTest : public ::testing::Test
{
protected:
    FakeStartupManager startup;
    FakeNetwork network;
    FakeCommunicator communicator;
    // Declared last because it is constructed from the three fakes above.
    SerpManager manager{communicator, startup, network};
};

TEST_F(SerpManagerTest, SearchWaitsForTheHandshakeThenConverts)
{
    auto search = manager.RequestAsync(SerpParameters());
    EXPECT_TRUE(communicator.requests.empty());
    startup.Set(ServiceState::Fail); // a failed handshake keeps the search waiting
    EXPECT_TRUE(communicator.requests.empty());
    startup.Set(ServiceState::Ready);
    const auto page = Await(std::move(search));
    EXPECT_EQ(page.RequestId, u"r");
    ASSERT_EQ(page.Verticals.size(), 1u);
    EXPECT_NE(dynamic_cast<const Models::Video::VideoVerticalModel*>(page.Verticals[0].get()), nullptr);
    // The failed state did not lead to a second InitializeAsync call; one call served the whole
    // wait.
    EXPECT_EQ(startup.initializations, 1);
}

TEST_F(SerpManagerTest, CancelEndsWaitingSearchesOnly)
{
    auto cancelled = manager.RequestAsync(SerpParameters());
    manager.CancelRequests();
    EXPECT_THROW(Await(std::move(cancelled)), OperationCanceledException);
    startup.Set(ServiceState::Ready);
    EXPECT_EQ(Await(manager.RequestAsync(SerpParameters())).RequestId, u"r");
    // Only the second search is counted: the cancelled one ended while still waiting for startup
    // and never reached the communicator.
    EXPECT_EQ(communicator.requests.size(), 1u);
}

TEST_F(SerpManagerTest, FailuresEndTheRequest)
{
    network.available = false;
    EXPECT_THROW(Await(manager.RequestAsync(SerpParameters())), Http::NoConnectionException);
    // Startup is still in its Starting state here, so a zero count shows that the network is
    // checked before initialization is begun.
    EXPECT_EQ(startup.initializations, 0);

    network.available = true;
    startup.Set(ServiceState::Ready);
    // A null document and an object without "info" must fail with the same message.
    for (const char* answer : {"null", R"({"viewports":[]})"}) {
        communicator.answer = answer;
        try {
            Await(manager.RequestAsync(SerpParameters()));
            ADD_FAILURE() << answer;
        } catch (const Http::InvalidResponseException& error) {
            EXPECT_STREQ(error.what(), "[info] property is required");
        }
    }
}

TEST_F(SerpManagerTest, ExtraSnippetIsTheTextOfTheFirstSnippetView)
{
    startup.Set(ServiceState::Ready);
    communicator.answer = R"({"info":{"requestId":"r"},"viewports":[{"@type":"VideoView","items":[]},)"
                          R"({"@type":"ExtraSnippetView","snippet":{"snippet":{"text":{"text":"More"}}}},)"
                          R"({"@type":"ExtraSnippetView","snippet":{"snippet":{"text":{"text":"Later"}}}}]})";
    manager.CancelRequests(); // an extra snippet cannot be cancelled
    // The VideoView is passed over and the first of the two ExtraSnippetViews wins, giving "More"
    // and not "Later".
    EXPECT_EQ(Await(manager.RequestExtraSnippetAsync(u"/searchapi?text=a&snippet=1"_qs)), u"More");
    EXPECT_EQ(communicator.requests.back().RequestUrl, u"/searchapi?text=a&snippet=1");

    // A null viewport is tolerated: with no snippet view found, the result is a null string and
    // not an error.
    communicator.answer = R"({"info":{"requestId":"r"},"viewports":[null]})";
    EXPECT_TRUE(Await(manager.RequestExtraSnippetAsync(u"/s"_qs)).isNull());
    // Here the view exists but lacks its inner snippet, which counts as an invalid response.
    communicator.answer =
        R"({"info":{"requestId":"r"},"viewports":[{"@type":"ExtraSnippetView","snippet":{}}]})";
    EXPECT_THROW(Await(manager.RequestExtraSnippetAsync(u"/s"_qs)), Http::InvalidResponseException);
    EXPECT_THROW(Await(manager.RequestExtraSnippetAsync(QString())), ArgumentNullException);
    // An empty but non-null URL is told apart from the null QString above and is rejected with a
    // different exception, naming the parameter.
    try {
        Await(manager.RequestExtraSnippetAsync(u""_qs));
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "url");
    }
}

} // namespace
} // namespace Tovrin::Search::Serp
