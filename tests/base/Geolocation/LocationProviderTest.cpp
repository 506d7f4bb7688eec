/*
 * Follows one provider through refusal, consent and a missed position, with a fake geolocator that
 * counts the requests. The steps share that state, so their order matters: each expected count
 * includes the calls before it.
 */
#include "base/Geolocation/LocationProvider.h"

#include <gtest/gtest.h>

#include "base/Geolocation/GeolocationUtils.h"
#include "support/Await.h"
#include "support/FakeLocation.h"

namespace Tovrin::Geolocation {
namespace {

using namespace std::chrono_literals;
using Testing::Await;

TEST(LocationProviderTest, AsksForConsentUntilGrantedAndKeepsTheLastPosition)
{
    Testing::FakeGeolocator geolocator;
    geolocator.access = Platform::LocationAccess::Denied;
    geolocator.position = Platform::Geoposition{55.7558, 37.6173, 30.0, {}};
    LocationProvider provider(geolocator);

    EXPECT_EQ(Await(provider.GetPositionAsync(3min, 3s)), std::nullopt);
    EXPECT_EQ(Await(provider.GetPositionAsync(3min, 3s)), std::nullopt);
    EXPECT_EQ(geolocator.accessRequests, 2); // asked again, since it was not granted
    EXPECT_TRUE(geolocator.positionRequests.isEmpty());
    EXPECT_FALSE(provider.LastPosition());

    geolocator.access = Platform::LocationAccess::Allowed;
    const auto position = Await(provider.GetPositionAsync(3min, 5s));
    ASSERT_TRUE(position);
    EXPECT_EQ(GeolocationUtils::ToGeoCoordinate(position), GeoCoordinate(55.7558, 37.6173));
    // The two durations reach the geolocator unchanged and in the same order as in the call.
    EXPECT_EQ(geolocator.positionRequests.last(),
              std::pair(std::chrono::milliseconds(3min), std::chrono::milliseconds(5s)));

    geolocator.position.reset(); // no position in time: nothing, and the last one stays
    EXPECT_EQ(Await(provider.GetPositionAsync(3min, 5s)), std::nullopt);
    // Two refused requests and one granted make 3; the call just made adds none, as consent is
    // remembered once it is given.
    EXPECT_EQ(geolocator.accessRequests, 3);
    ASSERT_TRUE(provider.LastPosition());
    EXPECT_EQ(provider.LastPosition()->latitude, 55.7558);
}

} // namespace
} // namespace Tovrin::Geolocation
