#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "backend/startup/StartupCommunicator.h"
#include "backend/startup/StartupDeserializer.h"
#include "backend/startup/StartupQueryBuilder.h"
#include "support/Await.h"

namespace Tovrin::Search::Startup {
namespace {

using namespace std::chrono_literals;
using Tovrin::Testing::Await;

// The whole query in its exact order, compared as text: commas inside a value appear as %2C and
// blanks as a plus sign.
constexpr std::string_view Query =
    "app_platform=wp&app_version=502&app_version_name=5.2.0.0&protocol_version=2&position_to_show=1"
    "&detect_locale=1&query_hosts=1&parlotune_version=3"
    "&search_verticals=auto%2Cimages%2Csites%2Covalta%2Cmaps%2Cmarket%2Cnews%2Cverbix%2Cvideo"
    "&startup_clid=1000001&locale=en-US&manufacturer=Tovrin+Labs&model=Test+Device&os_version=6.1.0.18"
    "&screen_width=400&screen_height=720";

class StartupRequestTest : public ::testing::Test
{
protected:
    Standin::Server server;
    Testing::CommunicatorServices services;
    Testing::AppFacts facts{server};
    Testing::StartupClient client{facts, services};
    StartupCommunicator& communicator = client.communicator;

    // Expects exactly one recorded request, so a test that sends twice must clear the server's
    // list in between. An empty record is returned when nothing arrived, as back() on an empty
    // list is undefined.
    Standin::RecordedRequest Send()
    {
        answer = Await(communicator.RequestAsync(StartupParameters::Empty));
        EXPECT_TRUE(answer);
        const auto requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? Standin::RecordedRequest{} : requests.back();
    }

    std::optional<Dto::StartupResponse> answer;
};

TEST_F(StartupRequestTest, WithoutAPositionItIsAGetWithTheQueryAlone)
{
    facts.geolocator.position.reset();
    const auto request = Send();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/tovmobile/startup?" + std::string(Query));
    EXPECT_TRUE(request.body.empty());
    // The position is asked for once even when none can be had; the request then goes out without
    // it.
    ASSERT_EQ(facts.geolocator.positionRequests.size(), 1);
    EXPECT_EQ(facts.geolocator.positionRequests[0],
              std::pair(std::chrono::milliseconds(3min), std::chrono::milliseconds(3s)));
}

TEST_F(StartupRequestTest, APositionTravelsInTheFormOfAPost)
{
    facts.geolocator.position = Platform::Geoposition{55.7558, 37.6173, 30.0, {}};
    const auto request = Send();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/tovmobile/startup?" + std::string(Query));
    // Coordinates are written with six decimals: 55.7558 becomes 55.755800.
    EXPECT_NE(request.body.find("<location_description><common><version>1.0</version></common><position>"
                                "<latitude>55.755800</latitude><longitude>37.617300</longitude></position>"
                                "</location_description>"),
              std::string::npos);
    // The stand-in read the position: it is sure of the country.
    ASSERT_TRUE(answer && answer->Locale && answer->Locale->Country);
    EXPECT_TRUE(answer->Locale->Country->Reliable);
}

TEST_F(StartupRequestTest, AStoredIdentifierFollowsTheVersionName)
{
    facts.uuids.stored = u"0123456789abcdef0123456789abcdef"_qs;
    const auto request = Send();
    EXPECT_NE(request.target.find(
                  "&app_version_name=5.2.0.0&uuid=0123456789abcdef0123456789abcdef&protocol_version=2"),
              std::string::npos)
        << request.target;
    facts.uuids.stored = u""_qs;
    server.ClearRequests();
    EXPECT_EQ(Send().Query(), Query);
}

} // namespace
} // namespace Tovrin::Search::Startup
