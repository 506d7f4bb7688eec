/*
 * Compares the exact text of the links for the maps, navigator and store apps. The maps and
 * navigator tests run under a Russian locale, where a number formatted by locale would read
 * 20,250000 and break the comma-separated coordinates. The fixture sets the locale for both C and
 * Qt before each test and resets both afterwards, since they are global to the process.
 */
#include <clocale>
#include <gtest/gtest.h>

#include <QLocale>

#include "base/App/StoreLauncher.h"
#include "base/Common/MapsLauncher.h"
#include "base/Common/NavigatorLauncher.h"

namespace Tovrin::Common {
namespace {

using Geolocation::GeoCoordinate;

// Runs the test under a locale whose decimal separator is a comma, in C and in Qt.
class LauncherUrisTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With a null argument setlocale only reports the current locale. The name is copied into
        // a string because a later call may overwrite the buffer it points to.
        _cLocale = std::setlocale(LC_ALL, nullptr);
        // If the locale is not installed, setlocale changes nothing and the C part of the check
        // has no effect. The Qt part still works, as QLocale brings its own data.
        std::setlocale(LC_ALL, "ru_RU.UTF-8"); // when the machine has it
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, _cLocale.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string _cLocale;
};

// The address as the launcher hands it on, readable in a failure.
std::string Text(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded).toStdString();
}

TEST_F(LauncherUrisTest, MapsPutLongitudeFirstWithSixDecimals)
{
    const MapsLauncher maps(QUrl(u"https://maps.example:8443"_qs));
    // The https scheme is replaced while host and port stay, and a slash is added before the query
    // although the base address has none.
    EXPECT_EQ(Text(maps.RouteUri(GeoCoordinate(10.5, 20.25), GeoCoordinate(30, 40.125))),
              "tovrinmaps://maps.example:8443/?rt=20.250000,10.500000~40.125000,30.000000");
    // The latitude -33.8688197 rounds to -33.868820: six decimals, with the final zero kept.
    EXPECT_EQ(Text(maps.JamsUri(GeoCoordinate(-33.8688197, 151.2092961), 12)),
              "tovrinmaps://maps.example:8443/?ll=151.209296,-33.868820&z=12&l=map,trf");
    // A zoom of 0 and a zero latitude are still written out, not left out as if missing.
    EXPECT_EQ(Text(MapsLauncher(QUrl(u"https://maps.example"_qs)).JamsUri(GeoCoordinate(0, -180), 0)),
              "tovrinmaps://maps.example/?ll=-180.000000,0.000000&z=0&l=map,trf");
}

TEST_F(LauncherUrisTest, NavigatorPutsLatitudeFirst)
{
    EXPECT_EQ(Text(NavigatorLauncher::LaunchUri()), "tovrinnavi://");
    EXPECT_EQ(Text(NavigatorLauncher::RouteUri(GeoCoordinate(10.5, 20.25))),
              "tovrinnavi://build_route_on_map?lat_to=10.500000&lon_to=20.250000");
}

// No fixture is needed here, as these links contain no formatted numbers.
TEST(StoreLauncherTest, StorePages)
{
    EXPECT_EQ(Text(App::StoreLauncher::PublisherAppsUri()), "ms-windows-store:search?publisher=Tovrin");
    EXPECT_EQ(Text(App::StoreLauncher::ReviewUri(u"Tovrin.Search_abc123"_qs)),
              "ms-windows-store:review?PFN=Tovrin.Search_abc123");
}

} // namespace
} // namespace Tovrin::Common
