#include "backend/kavlo/KavloManager.h"

#include <gtest/gtest.h>

#include <QFile>

#include "backend/BackendTesting.h"
#include "backend/FakeLocationManager.h"
#include "backend/FakeStartupManager.h"
#include "backend/kavlo/KavloCommunicator.h"
#include "backend/kavlo/KavloQueryBuilder.h"
#include "base/Http/NoConnectionException.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Kavlo {
namespace {

using namespace std::chrono_literals;
using Tovrin::Testing::Await;

// The members refer to one another, so they are declared in the order of their use: the manager
// comes last because it needs the communicator, the regions, the network, the repository and the
// startup fake.
class KavloManagerTest : public ::testing::Test
{
protected:
    /// The query of the one home-page request that the stand-in got, as sent.
    std::string SentQuery()
    {
        // Waits up to five seconds for the request. The count must be exactly one, so a test that
        // refreshes several times clears the requests in between.
        const auto requests = server.WaitForRequests("GET", "/search/vps", 1, 5s);
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::string() : std::string(requests.back().Query());
    }

    // The repository is given no name here; the file is looked up as KavloModel, the name of the
    // stored type.
    bool ModelFileExists() const { return QFile::exists(folder.FilePath(u"KavloModel"_qs)); }

    Standin::Server server;
    Testing::AppFacts facts{server};
    Testing::CommunicatorServices services;
    KavloQueryBuilder queryBuilder{facts.application, facts.deviceInfo, facts.hosts,
                                   facts.locale,      facts.location,   facts.uuids};
    std::unique_ptr<KavloCommunicator> communicator =
        services.Make<KavloCommunicator, Serialization::JsonSerializer<Dto::KavloResponse>>(queryBuilder);
    Testing::FakeLocationManager regions;
    Tovrin::Testing::FakeLocalFolder folder;
    Storage::LocalFileAsyncRepository<Models::KavloModel> repository{
        folder, std::make_shared<Serialization::JsonSerializer<Models::KavloModel>>()};
    Testing::FakeStartupManager startup;
    KavloManager manager{*communicator, regions, services.network, repository, startup};
};

TEST_F(KavloManagerTest, AsksForTheScreenTheRegionAndThePositionAndStoresTheHomePage)
{
    // Set before the request, because the query is expected to carry these values: 480 and 853 as
    // sizes, and the position with six decimals.
    facts.screen.info = {QSizeF(480, 853), 1.0, false};
    facts.geolocator.position =
        Tovrin::Platform::Geoposition{48.2082, 16.3738, 30.0, QDateTime::currentDateTimeUtc()};

    const auto model = Await(manager.RequestAsync());

    ASSERT_TRUE(model);
    EXPECT_FALSE(model->Items.empty());
    const std::string query = SentQuery();
    EXPECT_NE(query.find("vp_ids=KavloV3View&vp_format=pojo&scr_w=480&scr_h=853&scr_h2=600&lat=48.208200&lon="
                         "16.373800&location_accuracy=30.000000"),
              std::string::npos)
        << query;
    EXPECT_EQ(query.find("region_id"), std::string::npos); // detection is on
    ASSERT_FALSE(facts.geolocator.positionRequests.empty());
    EXPECT_EQ(facts.geolocator.positionRequests.front(),
              std::pair(std::chrono::milliseconds(3min), std::chrono::milliseconds(5s)));
    EXPECT_EQ(startup.initializations, 1);

    // The stored file is the model that came back.
    Storage::LocalFileAsyncRepository<Models::KavloModel> reread{
        folder, std::make_shared<Serialization::JsonSerializer<Models::KavloModel>>()};
    // A second repository on the same folder does the reading, so the comparison is made with the
    // file and not with something the first one kept in memory.
    EXPECT_EQ(Serialization::WriteJson(*Await(reread.GetModelAsync())), Serialization::WriteJson(*model));
}

TEST_F(KavloManagerTest, SendsTheChosenRegionOnlyWhenDetectionIsOff)
{
    const Common::Models::RegionModel region{213, u"Moscow"_qs, std::nullopt};
    struct Case
    {
        bool detection;
        std::optional<Common::Models::RegionModel> region;
        const char* expected;
    };
    // A region is sent in one of the three cases. With detection on, the chosen region is ignored,
    // and with detection off but no region there is nothing to send.
    for (const Case& c : {Case{true, region, nullptr}, Case{false, std::nullopt, nullptr},
                          Case{false, region, "region_id=213"}}) {
        // SentQuery expects a single request, and the previous round left one.
        server.ClearRequests();
        regions.detection = c.detection;
        regions.region = c.region;
        Await(manager.RequestAsync());
        const std::string query = SentQuery();
        if (c.expected)
            EXPECT_NE(query.find(c.expected), std::string::npos) << query;
        else
            EXPECT_EQ(query.find("region_id"), std::string::npos) << query;
    }
}

TEST_F(KavloManagerTest, RetriesUpToFiveAttemptsAndStoresNothingWhenAllFail)
{
    // Four failures are scripted, so the fifth attempt gets the server's usual answer and the
    // refresh succeeds with five requests.
    for (int i = 0; i < 4; ++i)
        server.ScriptOnce("GET", "/search/vps", Standin::Answer::Text(500, "down"));
    EXPECT_TRUE(Await(manager.RequestAsync()));
    EXPECT_EQ(server.WaitForRequests("GET", "/search/vps", 5, 5s).size(), 5u);
    ASSERT_TRUE(ModelFileExists());
    // Removes the file of the successful refresh. Otherwise the last check could not tell whether
    // the failed one had stored anything.
    QFile::remove(folder.FilePath(u"KavloModel"_qs));

    server.ClearRequests();
    for (int i = 0; i < 4; ++i)
        server.ScriptOnce("GET", "/search/vps", Standin::Answer::Text(500, "down"));
    // The fifth failure has another status, so the message shows which attempt's error reaches the
    // caller: 503 and not 500.
    server.ScriptOnce("GET", "/search/vps", Standin::Answer::Text(503, "fifth"));
    try {
        Await(manager.RequestAsync());
        ADD_FAILURE() << "five failures must fail the refresh";
    } catch (const Tovrin::Platform::HttpException& error) {
        EXPECT_NE(std::string(error.what()).find("503"), std::string::npos) << error.what(); // the last error
    }
    EXPECT_EQ(server.Requests().size(), 5u);
    EXPECT_FALSE(ModelFileExists());
}

TEST_F(KavloManagerTest, AnUnreadableAnswerFailsTheRefreshAndAnEmptyOneFailsTheConversion)
{
    // Script keeps the answer in place where ScriptOnce uses it up, so all five attempts read the
    // same broken JSON.
    server.Script("GET", "/search/vps", Standin::Answer::Json("{\"layout\": 12, "));
    EXPECT_ANY_THROW(Await(manager.RequestAsync()));
    EXPECT_EQ(server.Requests().size(), 5u);

    server.ClearRequests();
    server.Script("GET", "/search/vps", Standin::Answer::Json("null"));
    EXPECT_THROW(Await(manager.RequestAsync()), ArgumentNullException);
    EXPECT_EQ(server.Requests().size(), 1u); // the conversion runs once, outside the retries
    EXPECT_FALSE(ModelFileExists());
}

TEST_F(KavloManagerTest, WithoutNetworkNothingIsSentAndTheHandshakeIsNotStarted)
{
    // The network check comes before both the handshake and the sending, so neither leaves a
    // trace.
    services.network.available = false;
    EXPECT_THROW(Await(manager.RequestAsync()), Http::NoConnectionException);
    EXPECT_EQ(startup.initializations, 0);
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace Tovrin::Search::Kavlo
