/*
 * Checks how device and screen facts from fakes are turned into the values that the provider
 * reports. The screen fake is altered between reads to show that it is measured on first use and
 * then kept.
 */
#include "base/Hardware/DeviceInfoProvider.h"

#include <gtest/gtest.h>

#include "support/FakeDevice.h"

namespace Tovrin::Hardware {
namespace {

TEST(DeviceInfoProviderTest, FactsAndIdentifiers)
{
    Testing::FakeDeviceFacts device;
    Testing::FakeScreenFacts screen;
    const DeviceInfoProvider info(device, screen);
    EXPECT_EQ(info.Manufacturer(), device.manufacturer);
    EXPECT_EQ(info.Model(), device.model);
    EXPECT_EQ(info.Platform(), u"wp"_qs);
    EXPECT_EQ(info.OsFamily(), u"Linux"_qs);
    EXPECT_EQ(info.OsVersion(), u"6.1.0.18"_qs);
    EXPECT_EQ(info.DeviceId(), device.advertisingId);
    EXPECT_EQ(info.DeviceId2(), u"7:"_qs + device.advertisingId);

    device.advertisingId.clear();
    device.deviceFamilyVersion = u"six"_qs;
    const DeviceInfoProvider bare(device, screen);
    EXPECT_EQ(bare.DeviceId(), QString());
    EXPECT_EQ(bare.DeviceId2(), QString());
    EXPECT_EQ(bare.OsVersion(), u"10"_qs);
    // The input is 2^64 - 1, read as four 16-bit parts of 65535 each. Text that is no number, such
    // as six, gives 10.
    EXPECT_EQ(DeviceInfoProvider::GetOsVersion(u"18446744073709551615"_qs), u"65535.65535.65535.65535"_qs);
}

TEST(DeviceInfoProviderTest, TheScreenIsMeasuredOnceAndTurnedToPortrait)
{
    Testing::FakeDeviceFacts device;
    Testing::FakeScreenFacts screen;
    screen.info = {QSizeF(720.5, 400), 1.5, true};
    const DeviceInfoProvider info(device, screen);
    EXPECT_EQ(screen.measurements, 0);
    // Scaled by 1.5, 720.5 x 400 becomes 1080.75 x 600; the longer side rounds up to 1081 and
    // turns vertical.
    EXPECT_EQ(info.ScreenSize(), QSizeF(600, 1081));
    EXPECT_EQ(info.LogicalScreenSize(), QSizeF(400, 720.5));
    screen.info = {QSizeF(100, 100), 3, false};
    // The changed screen must not show through here, or the scale would be 3.
    EXPECT_EQ(info.ScaleFactor(), 1.5);
    EXPECT_EQ(screen.measurements, 1);
}

} // namespace
} // namespace Tovrin::Hardware
