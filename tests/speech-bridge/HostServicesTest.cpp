/*
 * Checks the services that the engine's Container hands out, with fakes in place of the host
 * platform. The fixture owns the fakes, and the tests set facts on them and read the results
 * through the engine's interfaces: application and device facts, preferences, network changes and
 * location. Two location providers are covered, one that passes on the app's last known position
 * and one that runs a geolocator of its own, and they differ in whether they start enabled.
 */
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "speech-bridge/Parlotune/Container.h"
#include "speech-bridge/RecordingListener.h"
#include "speech-bridge/Speech/ParlotuneLocationProvider.h"
#include "support/Await.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeLocation.h"
#include "support/FakeStorage.h"

namespace Tovrin::Parlotune {
namespace {

using namespace Tovrin::Testing;

// Both ways of asking give the field as it stands, without waiting for the time limits; until a
// test sets it there is no position.
class FixedPosition final : public Geolocation::ILocationProvider
{
public:
    std::optional<Platform::Geoposition> LastPosition() const override { return position; }
    QCoro::Task<std::optional<Platform::Geoposition>> GetPositionAsync(std::chrono::milliseconds,
                                                                       std::chrono::milliseconds) override
    {
        co_return position;
    }
    std::optional<Platform::Geoposition> position;
};

class EngineContainerTest : public testing::Test
{
protected:
    // Bundles the fixture's own fakes, so a test sets its facts on them before it builds a
    // Container.
    HostPlatform Platform() { return {_package, _folder, _device, _screen, _settings, _network}; }

    FakePackageInfo _package;
    FakeLocalFolder _folder;
    FakeDeviceFacts _device;
    FakeScreenFacts _screen;
    FakeSettingsStore _settings;
    FakeNetworkState _network;
    FixedPosition _position;
};

TEST_F(EngineContainerTest, SharesItsFactsAndMakesANewConnectionEachTime)
{
    _package.version = {4, 3, 12, 0};
    _screen.info.logicalSize = QSizeF(360, 640);
    _screen.info.scale = 2.0;
    EXPECT_THROW(Container(Platform(), nullptr), ArgumentNullException);

    Container container(Platform(),
                        std::make_shared<Search::App::Speech::ParlotuneLocationProvider>(_position));
    EXPECT_EQ(container.GetApplicationInfo(), container.GetApplicationInfo());
    EXPECT_EQ(container.GetApplicationInfo()->GetVersion(), "4.3.12.0");
    EXPECT_EQ(container.GetApplicationInfo()->GetApplicationDataPath(), _folder.Path().toStdString());
    // Logical size times scale: 360 x 2.0 = 720 here, and 640 x 2.0 = 1280 for the height.
    EXPECT_EQ(container.GetDeviceInfo()->GetScreenWidth(), 720U);
    EXPECT_EQ(container.GetDeviceInfo()->GetScreenHeight(), 1280U);
    EXPECT_EQ(container.GetDeviceInfo()->GetDeviceManufacturer(), "Tovrin Labs");
    EXPECT_EQ(container.GetDeviceInfo()->GetOSVersion(), "10");
    EXPECT_EQ(container.GetLocationProvider(), container.GetLocationProvider());

    auto listener = std::make_shared<Testing::RecordingListener>();
    // Both connections are alive during the comparison, so the second cannot pass by reusing the
    // first one's address.
    EXPECT_NE(container.GetTcpConnection(listener), container.GetTcpConnection(listener));
    EXPECT_NE(container.GetNetworkInfo(), container.GetNetworkInfo());
    EXPECT_THROW(container.GetTcpConnection(nullptr), ArgumentNullException);
    EXPECT_THROW(container.GetHttpGetRequest(nullptr), ArgumentNullException);
}

TEST_F(EngineContainerTest, ScreenSizesRoundHalfToEven)
{
    _screen.info.logicalSize = QSizeF(360.25, 640.75);
    _screen.info.scale = 2.0; // 720.5 and 1281.5
    DeviceInfo device(_device, _screen, std::nullopt);
    // One tie goes down and the other up: 720.5 becomes 720, where rounding half up would give
    // 721, and 1281.5 becomes 1282, where cutting off would give 1281.
    EXPECT_EQ(device.GetScreenWidth(), 720U);
    EXPECT_EQ(device.GetScreenHeight(), 1282U);
    // The device was built without a locale, which reads as an empty text.
    EXPECT_EQ(device.GetLocale(), "");
}

TEST_F(EngineContainerTest, PreferencesKeepTextsUnderTheEnginesNames)
{
    PreferencesStorage preferences(_settings);
    EXPECT_EQ(preferences.GetString("uuid"), "");
    preferences.SetString("uuid", "a1b2");
    EXPECT_EQ(preferences.GetString("uuid"), "a1b2");
    // Looks into the settings directly: the key is stored unchanged, and the value as a QString.
    EXPECT_EQ(std::get<QString>(*_settings.Value(QStringLiteral("uuid"))), QStringLiteral("a1b2"));
    _settings.SetValue(QStringLiteral("count"), 3);
    // The key exists but holds a number, which reads as an empty text and is not turned into "3".
    EXPECT_EQ(preferences.GetString("count"), "");
}

TEST_F(EngineContainerTest, TheNetworkIsReportedOnEveryChangeUntilStopped)
{
    struct Listener final : INetworkInfoListener
    {
        void OnConnectionTypeChanged(ConnectionType type) override { types.push_back(type); }
        std::vector<ConnectionType> types;
    };
    NetworkInfo network(_network);
    auto listener = std::make_shared<Listener>();
    EXPECT_THROW(network.Start(nullptr), ArgumentNullException);
    network.Start(listener);
    network.Start(listener); // once only
    _network.SetAvailable(false);
    EXPECT_EQ(network.GetConnectionType(), ConnectionType::None);
    network.Stop();
    _network.SetAvailable(true);
    // A single entry proves two things: the repeated Start did not register the listener twice,
    // and the change after Stop was not passed on.
    EXPECT_EQ(listener->types, std::vector<ConnectionType>{ConnectionType::None});
    // Asking directly still follows the network after Stop, which ends only the reports.
    EXPECT_NE(network.GetConnectionType(), ConnectionType::None);
}

TEST_F(EngineContainerTest, TheAppsLocationIsGivenOnlyWhileEnabled)
{
    Search::App::Speech::ParlotuneLocationProvider provider(_position);
    EXPECT_TRUE(provider.IsEnabled());
    // Enabled, but the app has no position yet, so there is nothing to give.
    EXPECT_FALSE(provider.GetLocation());

    _position.position = Platform::Geoposition{55.75, 37.62, 30.0, QDateTime::currentDateTimeUtc()};
    const auto location = provider.GetLocation();
    ASSERT_TRUE(location);
    // The position holds doubles and the engine takes floats, so the comparison allows for
    // rounding; 37.62 has no exact binary form.
    EXPECT_FLOAT_EQ(location->GetLatitude(), 55.75F);
    EXPECT_FLOAT_EQ(location->GetLongitude(), 37.62F);

    provider.SetIsEnabled(false);
    // The app's position is still set, so only the switch can be what hides it.
    EXPECT_FALSE(provider.GetLocation());
}

// The engine's own provider, when the app gives none: the app's geolocator, behind its consent.
TEST_F(EngineContainerTest, TheDefaultLocationRunsOnlyWhileEnabled)
{
    FakeGeolocator geolocator;
    geolocator.position = Platform::Geoposition{55.75, 37.62, 30.0, QDateTime::currentDateTimeUtc()};
    LocationProvider provider(geolocator);
    EXPECT_FALSE(provider.IsEnabled());
    // Lets queued work run first, so a request that was merely postponed would show up in the next
    // check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(geolocator.positionRequests.isEmpty());

    provider.SetIsEnabled(true);
    provider.SetIsEnabled(true); // one geolocator only
    // The position arrives through the event loop, not within SetIsEnabled, so the test has to
    // wait for it.
    ASSERT_TRUE(WaitUntil([&] { return provider.GetLocation().has_value(); }));
    EXPECT_EQ(geolocator.positionRequests.size(), 1);
    EXPECT_FLOAT_EQ(provider.GetLocation()->GetLatitude(), 55.75F);
    EXPECT_FLOAT_EQ(provider.GetLocation()->GetLongitude(), 37.62F);

    provider.SetIsEnabled(false);
    EXPECT_FALSE(provider.GetLocation());

    // Without the user's consent there is no position.
    geolocator.access = Platform::LocationAccess::Denied;
    provider.SetIsEnabled(true);
    // Enabling again asks the geolocator a second time even though access is denied, so the count
    // reaches 2. Events are then processed once more, to give a wrongly delivered position the
    // chance to appear.
    ASSERT_TRUE(WaitUntil([&] { return geolocator.positionRequests.size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(provider.GetLocation());
}

} // namespace
} // namespace Tovrin::Parlotune
