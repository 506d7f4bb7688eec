/*
 * Checks how the engine's platform services translate what the host application offers: connection
 * types become status numbers, device and location data become startup parameters, and preferences
 * go to the host's store. Each test calls configureEngine() first, which returns the fake host,
 * and then obtains the service from the ParlotuneFactory. From there it changes the host's state
 * and reads the result through the service.
 */
#include <gtest/gtest.h>

#include "parlotune/core/Parlotune.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/WpNetworkReachability.h"
#include "parlotune/platform/WpPlatformInfo.h"
#include "parlotune/support/ConfiguredEngine.h"

namespace Tovrin::Parlotune {
namespace {

class StatusLog final : public ::Parlotune::Platform::NetworkReachability::NetworkReachabilityListener
{
public:
    void
    onNetworkReachabilityChanges(const std::shared_ptr<::Parlotune::Platform::NetworkReachability>& source,
                                 int32_t status) override
    {
        sources.push_back(source.get());
        statuses.push_back(status);
    }
    // Kept as plain addresses, enough to tell which object reported without owning it.
    std::vector<void*> sources;
    std::vector<int32_t> statuses;
};

TEST(WpNetworkReachability, ReportsTheHostsConnectionType)
{
    const auto host = Testing::configureEngine();
    auto listener = std::make_shared<StatusLog>();
    const auto reachability = ::Parlotune::ParlotuneFactory::getInstance()->createNetworkReachability(
        listener, "http://asr.example");
    ASSERT_EQ(host->networks.size(), 1u);
    auto& network = *host->networks[0];

    // The fake's initial type reads as 2; None reads as 0 and Mobile as 1. The status can be read
    // before start().
    EXPECT_EQ(reachability->getNetworkStatus(), 2);
    network.change(ConnectionType::None);
    EXPECT_EQ(reachability->getNetworkStatus(), 0);

    reachability->start();
    network.change(ConnectionType::Mobile);
    // The change to None came before start(), so the listener hears only of Mobile.
    EXPECT_EQ(listener->statuses, std::vector<int32_t>{1});
    EXPECT_EQ(listener->sources, std::vector<void*>{reachability.get()});

    // A host that cannot tell: no network, and no end of the process.
    network.setFailing(true);
    EXPECT_EQ(reachability->getNetworkStatus(), 0);

    listener.reset();
    network.change(ConnectionType::WiFi); // dropped
    reachability->stop();
    EXPECT_EQ(network.stops, 1);

    // A host that cannot even hand out its network information: no network, nothing thrown.
    host->networkInfoFails = true;
    const auto without = ::Parlotune::ParlotuneFactory::getInstance()->createNetworkReachability(
        listener, "http://asr.example");
    EXPECT_EQ(without->getNetworkStatus(), 0);
    without->start();
    without->stop();
    // Still the one network from the first half: the failed request added none.
    EXPECT_EQ(host->networks.size(), 1u);
}

// Creates a new platform info for each call, so the result reflects the host's state at that
// moment.
std::map<std::string, std::string> startupParameters()
{
    return ::Parlotune::ParlotuneFactory::getInstance()->createPlatformInfo()->getStartupParameters();
}

TEST(WpPlatformInfo, StartupParameters)
{
    const auto host = Testing::configureEngine();
    host->device->locale = "ru_RU";
    host->location->setLocation(Location(48.85837f, 2.294481f));

    auto parameters = startupParameters();
    // The whole map is compared, so an additional key fails as well as a missing one; "uuid" is
    // absent because none is stored yet. The locale's underscore becomes a hyphen, and coordinates
    // keep six significant digits: 48.85837 becomes 48.8584 and 2.294481 becomes 2.29448.
    EXPECT_EQ(parameters, (std::map<std::string, std::string>{
                              {"app_id", "Tovrin Search"},
                              {"app_platform", "wp"},
                              {"ll", "48.8584,2.29448"},
                              {"locale", "ru-RU"},
                              {"manufacturer", "Maker"},
                              {"model", "Phone 1"},
                              {"os_version", "10.0"},
                              {"parlotune_version", "233"},
                              {"parlotune_version_name", "2.3.3"},
                              {"protocol_version", "2"},
                              {"query_hosts", "1"},
                              {"screen_height", "800"},
                              {"screen_width", "480"},
                              {"utf", "1"},
                          }));

    host->location->setLocation(std::nullopt);
    host->location->setLocation(Location(123.456789f, 0));
    // Six significant digits, not six decimals: 123.456789 keeps three places, and a zero is
    // written without any.
    EXPECT_EQ(startupParameters().at("ll"), "123.457,0");
    host->location->setLocation(std::nullopt);
    host->device->locale = "en";
    host->preferences->SetString("uuid", "0123abcd");
    parameters = startupParameters();
    // Without a location the parameter is still sent, as zeros.
    EXPECT_EQ(parameters.at("ll"), "0,0");
    EXPECT_EQ(parameters.at("locale"), "en");
    EXPECT_EQ(parameters.at("uuid"), "0123abcd");
}

TEST(WpPreferencesStorage, ReadsAndWritesTheHostsStore)
{
    const auto host = Testing::configureEngine();
    const auto preferences = ::Parlotune::ParlotuneFactory::getInstance()->createPreferencesStorage();
    // A key that was never written reads as an empty string, not as an error.
    EXPECT_EQ(preferences->getString("never"), "");
    preferences->setString("uuid", "u-1");
    EXPECT_EQ(host->preferences->GetString("uuid"), "u-1");
    // The engine's getUuid() returns the value just stored under "uuid", so both sides must use
    // the same key.
    EXPECT_EQ(::Parlotune::ParlotuneImpl::getUuid(), "u-1");
}

} // namespace
} // namespace Tovrin::Parlotune
