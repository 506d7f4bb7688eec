/*
 * Checks which events the reporters write to a recording log, and when. Time comes from a manual
 * clock, so durations and daily limits are exact and need no real waiting. The time and device
 * reporters keep the moment of their last report in the settings, which sit on a fake store that
 * can be told to refuse writes. Events are read back by position, so the order of calls in a test
 * decides the indexes it checks.
 */
#include <gtest/gtest.h>

#include "backend/BackendTesting.h"
#include "backend/logs/DeviceInfoEventService.h"
#include "backend/logs/GeoEventService.h"
#include "backend/logs/RequestLogger.h"
#include "backend/logs/TimeSyncEventService.h"
#include "base/App/ApplicationSettings.h"
#include "platform/async/Clock.h"
#include "support/Await.h"
#include "support/FakeStorage.h"

namespace Tovrin::Search::Logs {
namespace {

using namespace std::chrono_literals;

using Testing::RecordingLog;

class EventReportersTest : public ::testing::Test
{
protected:
    // Time stands still until a test calls Advance. The scope below puts this clock in use and,
    // being declared later, ends before the clock is destroyed.
    Async::ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC)};
    Async::ClockScope scope{clock};
    RecordingLog log;
    Tovrin::Testing::FakeSettingsStore store;
    App::ApplicationSettings settings{store};
};

TEST_F(EventReportersTest, ARequestReportsItsStartAndHowItEnded)
{
    const QString url = u"http://127.0.0.1/search/touch?text=cats"_qs;
    {
        RequestLogger request(log, RequestType::SERP, url);
        clock.Advance(1234ms);
        request.Complete(u"req-1"_qs, u"app-1"_qs);
    }
    {
        // The duration runs from this logger's own start, so it is 40 ms and not 1274 ms counted
        // from the first request.
        RequestLogger request(log, RequestType::SUGGEST, url);
        clock.Advance(40ms);
        request.Fail();
    }
    {
        RequestLogger request(log, RequestType::SUGGEST, url);
        request.Cancel(); // a cancelled request records nothing more
    }

    // Two events each for the completed and failed requests, and one for the cancelled one. Starts
    // are therefore at 0, 2 and 4, and endings at 1 and 3. Leaving a block adds no event.
    ASSERT_EQ(log.events.size(), 5u);
    EXPECT_EQ(log.At<RequestStartedEvent>(0).RequestType, RequestType::SERP);
    EXPECT_EQ(log.At<RequestStartedEvent>(0).Url, url);

    const auto& completed = log.At<RequestCompletedEvent>(1);
    EXPECT_EQ(completed.Result, RequestResult::SUCCEEDED);
    EXPECT_EQ(completed.DurationInMs, 1234);
    EXPECT_EQ(completed.RequestId, u"req-1"_qs);
    EXPECT_EQ(completed.AppRequestId, u"app-1"_qs);
    EXPECT_EQ(completed.Url, url);

    const auto& failed = log.At<RequestCompletedEvent>(3);
    EXPECT_EQ(failed.RequestType, RequestType::SUGGEST);
    EXPECT_EQ(failed.Result, RequestResult::FAILED);
    EXPECT_EQ(failed.DurationInMs, 40);
    EXPECT_TRUE(failed.RequestId.isNull()); // written as JSON null
    EXPECT_EQ(log.At<RequestStartedEvent>(4).RequestType, RequestType::SUGGEST);
}

TEST_F(EventReportersTest, TheServerTimeIsReportedOnceADayAndOnlyWhenPositive)
{
    TimeSyncEventService timeSync(settings, log);
    const QString key = QString::fromUtf16(TimeSyncEventService::LastEventTimeKey);

    // Zero and negative times are turned away before the settings are touched, so they do not use
    // up the day's report.
    timeSync.Report(0);
    timeSync.Report(-5);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(settings.ContainsKey(key));

    timeSync.Report(1772704800123);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.At<TimeSyncEvent>(0).ServerTimeContext.Timestamp, 1772704800123);
    EXPECT_TRUE(log.At<TimeSyncEvent>(0).ServerTimeContext.TimeZone.isNull());
    // The stored moment is the local clock's, not the server time that was passed in.
    EXPECT_EQ(settings.TryGetValue<QDateTime>(key), clock.UtcNow());

    // At 23 hours the report is skipped and the stored time stays as it was. Two hours later its
    // age is 25 hours, so the next one goes out. Had the skipped call renewed it, the age would be
    // only 2 hours.
    clock.Advance(23h);
    timeSync.Report(1772704800124);
    EXPECT_EQ(log.events.size(), 1u);
    clock.Advance(2h);
    timeSync.Report(1772704800125);
    EXPECT_EQ(log.events.size(), 2u);
}

TEST_F(EventReportersTest, TheDeviceIsReportedWhenItsLastReportIsADayOldOrInTheFuture)
{
    Tovrin::Testing::FakeDeviceFacts device;
    Tovrin::Testing::FakeScreenFacts screen;
    // The fractional size matters because the event holds whole numbers; the casts below drop any
    // fraction.
    screen.info = {QSizeF(480.7, 853.9), 1.0, false};
    Hardware::DeviceInfoProvider deviceInfo(device, screen);
    DeviceInfoEventService deviceReport(settings, log, deviceInfo);
    const QString key = QString::fromUtf16(DeviceInfoEventService::LastEventTimeKey);

    deviceReport.Report(); // nothing stored yet
    deviceReport.Report(); // the same day
    ASSERT_EQ(log.events.size(), 1u);
    const auto& reported = log.At<DeviceInfoEvent>(0);
    EXPECT_EQ(reported.ScreenWidth, std::int32_t(deviceInfo.ScreenSize().width()));
    EXPECT_EQ(reported.ScreenHeight, std::int32_t(deviceInfo.ScreenSize().height()));
    EXPECT_EQ(reported.ScreenDpi, 0);
    EXPECT_EQ(reported.Manufacturer, device.manufacturer);
    EXPECT_EQ(reported.Model, device.model);
    EXPECT_EQ(reported.Platform, Platform::WIN_PHONE);
    EXPECT_EQ(reported.PlatformVersion, u"6.1.0.18"_qs);

    // A stored time three days ahead gives a negative age. Treated as merely recent, it would
    // silence reports until the clock had caught up and a further day had passed.
    settings.SetValue(key, clock.UtcNow().addDays(3)); // the system clock was set back
    deviceReport.Report();
    EXPECT_EQ(log.events.size(), 2u);

    // A report whose time cannot be stored stays due.
    store.failWrites = true;
    clock.Advance(25h);
    // The event is logged before the time is stored, so this failing call still adds one. With the
    // two earlier events and the retry, that makes four.
    EXPECT_ANY_THROW(deviceReport.Report());
    store.failWrites = false;
    deviceReport.Report();
    EXPECT_EQ(log.events.size(), 4u);
}

TEST_F(EventReportersTest, ThePositionIsReportedOnlyOnceOneIsKnown)
{
    Tovrin::Testing::FakeGeolocator geolocator;
    Geolocation::LocationProvider location(geolocator);
    GeoEventService geo(log, location);

    // No position has been fetched yet, so there is nothing to report and no event is written.
    geo.Report();
    EXPECT_TRUE(log.events.empty());

    geolocator.position = Tovrin::Platform::Geoposition{48.2082, 16.3738, 30.0, clock.UtcNow()};
    // Report takes no position itself; it uses what the provider has already obtained, so a fetch
    // must finish first.
    ASSERT_TRUE(Tovrin::Testing::Await(location.GetPositionAsync(3min, 5s)));
    geo.Report();
    geo.Report(); // no daily limit
    ASSERT_EQ(log.events.size(), 2u);
    const auto& reported = log.At<GeoEvent>(0);
    EXPECT_DOUBLE_EQ(reported.Location.Latitude, 48.2082);
    EXPECT_DOUBLE_EQ(reported.Location.Longitude, 16.3738);
    EXPECT_DOUBLE_EQ(reported.Location.Accuracy, 30.0);
    EXPECT_EQ(reported.Velocity, 0.0); // the source measured no speed
    EXPECT_EQ(reported.Provider, u"FUSED"_qs);

    // Changing the source alone does not alter what is reported. The second fetch brings the new
    // speed into the provider, and the third event, at index 2, carries it.
    geolocator.position->speed = 13.9;
    ASSERT_TRUE(Tovrin::Testing::Await(location.GetPositionAsync(3min, 5s)));
    geo.Report();
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_DOUBLE_EQ(log.At<GeoEvent>(2).Velocity, 13.9);
}

} // namespace
} // namespace Tovrin::Search::Logs
