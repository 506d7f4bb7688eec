/*
 * Checks the facts about device and user that the SDK reports: position, fingerprint, screen size
 * and Unix time. The location tests run the SDK's provider over a real Geolocator whose settings,
 * prompt and position source are fakes, and the number of requests at the source shows whether an
 * answer was a kept fix or a new one. Where time matters, a ManualClock replaces the clock for as
 * long as its ClockScope lives and moves only when the test advances it. Screen and time
 * conversions are checked against fixed numbers.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "analytics/Common/UnixTimestampConverter.h"
#include "analytics/Platform/DeviceFingerprintProvider.h"
#include "analytics/Platform/WinRtDevicePropertiesProvider.h"
#include "analytics/Platform/Wp8SingleShotLocationProvider.h"
#include "platform/Geolocator.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeLocation.h"
#include "support/FakeStorage.h"

namespace Tovrin::Tessavo::Platform {
namespace {

using ::Tovrin::Testing::Await;

/// The SDK's position provider over the platform's real geolocator, with its consent.
class LocationConsentTest : public testing::Test
{
protected:
    LocationConsentTest()
    {
        auto positions = std::make_unique<::Tovrin::Testing::FakePositionSource>();
        positions->position =
            ::Tovrin::Platform::Geoposition{48.2, 16.4, 25.0, QDateTime::currentDateTimeUtc()};
        // The pointer has to be taken before the move below empties positions. It lets a test
        // change the position and count requests while the geolocator holds the source.
        source = positions.get();
        geolocator = std::make_unique<::Tovrin::Platform::Geolocator>(
            settings, prompt, ::Tovrin::Platform::LocationAccessMode::Ask, std::move(positions));
    }

    ::Tovrin::Testing::FakeSettingsStore settings;
    ::Tovrin::Testing::FakeConsentPrompt prompt;
    ::Tovrin::Testing::FakePositionSource* source = nullptr;
    // Built from settings and prompt and declared after them, so it is destroyed first.
    std::unique_ptr<::Tovrin::Platform::Geolocator> geolocator;
};

TEST_F(LocationConsentTest, NoPositionIsTakenWithoutTheUsersConsent)
{
    // The source has a position ready, so an empty answer can come only from the refused consent.
    prompt.answer = false;
    Wp8SingleShotLocationProvider provider(*geolocator);

    EXPECT_EQ(Await(provider.GetLocationAsync()), std::nullopt);
    EXPECT_EQ(provider.LastKnownLocation(), std::nullopt);
    EXPECT_TRUE(source->requests.isEmpty()) << "the position source is never asked";
}

TEST_F(LocationConsentTest, WithConsentTheFixIsKeptForThePositionAgeThenAskedForAgainWithItsMotion)
{
    // The clock has to be in place before the fix is stamped. The position set by the fixture
    // carries the real time, so it is replaced by one stamped with this clock, which makes its age
    // exact in the steps below.
    Async::ManualClock clock;
    Async::ClockScope scope(clock);
    source->position = ::Tovrin::Platform::Geoposition{48.2, 16.4, 25.0, clock.UtcNow(), 1.5};
    Wp8SingleShotLocationProvider provider(*geolocator);

    const auto location = Await(provider.GetLocationAsync());
    ASSERT_TRUE(location);
    EXPECT_DOUBLE_EQ(location->Lat, 48.2);
    EXPECT_DOUBLE_EQ(location->Lon, 16.4);
    EXPECT_EQ(location->Speed, 1u) << "the speed is copied";
    EXPECT_EQ(location->Direction, 0u) << "no heading measured";
    EXPECT_EQ(source->requests.size(), 1);
    // The first value is the 30 minutes for which the provider goes on using a fix, the limit that
    // the next steps test from both sides.
    EXPECT_EQ(source->requests.front(), (std::pair<std::chrono::milliseconds, std::chrono::milliseconds>{
                                            std::chrono::minutes(30), std::chrono::seconds(30)}));
    // This is exactly the limit, and the fix still counts. One second more, below, makes it too
    // old.
    clock.Advance(std::chrono::minutes(30));
    EXPECT_TRUE(Await(provider.GetLocationAsync()));
    EXPECT_EQ(source->requests.size(), 1) << "a fix as old as the position age answers";

    // Older than that, the position is asked for again; the device has moved on meanwhile.
    clock.Advance(std::chrono::seconds(1));
    source->position = ::Tovrin::Platform::Geoposition{48.3, 16.5, 10.0, clock.UtcNow(), 13.9, 271.5, -12.5};
    const auto moved = Await(provider.GetLocationAsync());
    EXPECT_EQ(source->requests.size(), 2);
    ASSERT_TRUE(moved);
    EXPECT_DOUBLE_EQ(moved->Lat, 48.3);
    // Fractions are cut off towards zero and not rounded: 13.9 gives 13, 271.5 gives 271, and
    // -12.5 gives -12.
    EXPECT_EQ(moved->Speed, 13u);
    EXPECT_EQ(moved->Direction, 271u);
    EXPECT_EQ(moved->Altitude, -12);
    EXPECT_EQ(moved->Timestamp, static_cast<std::uint64_t>(clock.UtcNow().toSecsSinceEpoch()));

    // A fresh request that gets nothing leaves the fix that was kept.
    clock.Advance(std::chrono::hours(1));
    // After an hour the kept fix is too old, so the source is asked a third time. Its empty answer
    // must not replace the fix at 48.3.
    source->position.reset();
    const auto kept = Await(provider.GetLocationAsync());
    EXPECT_EQ(source->requests.size(), 3);
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept->Lat, 48.3);

    // Switching off also forgets the kept fix, so neither call below has anything to answer with.
    provider.SetEnabled(false);
    EXPECT_EQ(provider.LastKnownLocation(), std::nullopt);
    EXPECT_EQ(Await(provider.GetLocationAsync()), std::nullopt);
    EXPECT_EQ(source->requests.size(), 3) << "switched off, nothing is asked";
}

TEST(DeviceFingerprintTest, TheIdentityTextHoldsKibAndA64BitBootTime)
{
    // Past 2106 the Unix time no longer fits 32 bits.
    Async::ManualClock clock(QDateTime(QDate(2200, 1, 1), QTime(0, 0), QTimeZone::utc()));
    Async::ClockScope scope(clock);

    // The boot time has to follow the replaced clock and stay in 64 bits. Cut to 32 bits, it could
    // not exceed 2 to the power of 32.
    const std::uint64_t bootTime = DeviceFingerprintProvider::UnixBootTime();
    EXPECT_GT(bootTime, std::uint64_t{1} << 32);
    EXPECT_LE(bootTime, Common::UnixTimestampConverter::Now());

    // Sizes go in as bytes and come out as whole KiB: 2097152000 / 1024 is 2048000, and the extra
    // 1023 bytes are dropped, which leaves 1024000. The last argument is the start of 2200 in Unix
    // seconds. The text is compared to the character, so its spaces and line breaks must not
    // change either.
    EXPECT_EQ(DeviceFingerprintProvider::Format({2097152000, 1048576000 + 1023}, 7258118400),
              QStringLiteral("{\n"
                             "    dfid: {\n"
                             "        \"tds\": 2048000,\n"
                             "        \"fds\": 1024000,\n"
                             "        \"boot_time\": 7258118400,\n"
                             "        \"apps\": {\n"
                             "                \"version\": 0,\n"
                             "                \"names\": []\n"
                             "                }\n"
                             "    }\n"
                             "}"));

    QTemporaryDir folder;
    const QString text = Await(DeviceFingerprintProvider::DeviceFingerprintAsync(folder.path()));
    EXPECT_TRUE(text.contains(QStringLiteral("\"boot_time\": %1,").arg(bootTime))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\"tds\": 0,"))) << "the folder's volume has a size";
}

TEST(DeviceFingerprintTest, AFolderThatCannotBeAskedGivesZeros)
{
    const auto space = DeviceFingerprintProvider::GetDiskSpace(QStringLiteral("/no/such/folder/anywhere"));
    EXPECT_EQ(space.TotalSpace, 0U);
    EXPECT_EQ(space.FreeSpace, 0U);
}

TEST(ScreenMeasurementTest, PhysicalPixelsScaleAndDiagonal)
{
    struct Case
    {
        QSizeF logical;
        double scale;
        std::uint32_t width, height, dpi;
        float scaleFactor, diagonal;
    };
    // Pixels are the logical size times the scale, and the dpi is 96 times the scale: 400 * 1.5 is
    // 600 and 96 * 1.5 is 144. The diagonal is in inches: 360 by 640 pixels measure about 734.3
    // across, and 734.3 / 96 is 7.65.
    const Case cases[] = {
        {{360, 640}, 1.0, 360, 640, 96, 1.0F, 7.65F},
        {{400, 720}, 1.5, 600, 1080, 144, 1.5F, 8.58F},
        {{360.5, 640.5}, 1.0, 360, 640, 96, 1.0F, 7.65F}, // halves round to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const auto m = ScreenMeasurement::FromScreen({c.logical, c.scale, false});
        EXPECT_EQ(m.Width, c.width);
        EXPECT_EQ(m.Height, c.height);
        EXPECT_EQ(m.Dpi, c.dpi);
        EXPECT_FLOAT_EQ(m.ScaleFactor, c.scaleFactor);
        // The expected diagonals are rounded to two decimals, hence the tolerance.
        EXPECT_NEAR(m.DisplayDiagonal, c.diagonal, 0.01);
    }
    // The factor is the percentage divided by 100, except that 0 gives 1.0, so sizes multiplied by
    // it do not vanish.
    for (const auto& [percent, factor] : {std::pair{0U, 1.0F}, {100U, 1.0F}, {140U, 1.4F}, {150U, 1.5F}})
        EXPECT_FLOAT_EQ(WinRtDevicePropertiesProvider::GetScaleFactor(percent), factor) << percent;
}

TEST(UnixTimestampConverterTest, WholeSecondsSince1970)
{
    // The 999 milliseconds are dropped and not rounded up: one day after the epoch is 86400
    // seconds, not 86401.
    const QDateTime day = QDateTime(QDate(1970, 1, 2), QTime(0, 0, 0, 999), QTimeZone::utc());
    EXPECT_EQ(Common::UnixTimestampConverter::ToUnixTime(day), 86400U);
    EXPECT_EQ(Common::UnixTimestampConverter::ToDateTime(std::uint64_t{86400}),
              QDateTime(QDate(1970, 1, 2), QTime(0, 0), QTimeZone::utc()));
    // Three o'clock at an offset of three hours is midnight in universal time, so the result is
    // again 86400.
    EXPECT_EQ(Common::UnixTimestampConverter::ToUnixTime(
                  QDateTime(QDate(1970, 1, 2), QTime(3, 0), QTimeZone(3 * 3600))),
              86400U)
        << "a local time counts as its universal time";
}

} // namespace
} // namespace Tovrin::Tessavo::Platform
