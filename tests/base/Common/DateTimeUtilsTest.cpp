/*
 * Checks when a stored time counts as outdated and how times convert to and from whole Unix
 * seconds. Most checks pass a fixed current time, so the limits can be tested to the millisecond;
 * one test uses the real clock with wide margins.
 */
#include "base/Common/DateTimeUtils.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace Tovrin::Common {
namespace {

const QDateTime Now = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

TEST(DateTimeUtilsTest, OutdatedOutsideTheIntervalAndInTheFuture)
{
    struct Case
    {
        QDateTime time;
        bool outdated;
    };
    // An age from zero up to and including 8 hours is fresh; one millisecond more is outdated, and
    // so is a time in the future. In the last case 15:00 at three hours ahead, less one hour, is
    // 11:00 UTC, an hour old, though its wall-clock reading of 14:00 is later than Now.
    const Case cases[] = {
        {Now.addSecs(1), true},            // stored in the future
        {Now, false},                      // just stored
        {Now.addSecs(-8LL * 3600), false}, // exactly the interval ago
        {Now.addMSecs(-8LL * 3600 * 1000 - 1), true},
        {QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC), true},
        {QDateTime(), true}, // never stored
        // The same instant in another zone is compared as the instant.
        {Now.toOffsetFromUtc(3 * 3600).addSecs(-3600), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeUtils::IsOutdated(c.time, 8h, Now), c.outdated)
            << c.time.toString(Qt::ISODateWithMs).toStdString();
}

TEST(DateTimeUtilsTest, TheClockOverloadUsesTheCurrentTime)
{
    EXPECT_FALSE(DateTimeUtils::IsOutdated(QDateTime::currentDateTimeUtc().addSecs(-60), 1h));
    EXPECT_TRUE(DateTimeUtils::IsOutdated(QDateTime::currentDateTimeUtc().addSecs(3600), 8h));
}

TEST(DateTimeUtilsTest, UnixTimeCountsWholeSecondsFromTheEpochInUtc)
{
    EXPECT_EQ(DateTimeUtils::Epoch(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(DateTimeUtils::Epoch()), 0U);
    const QDateTime time(QDate(2024, 3, 1), QTime(12, 0, 5, 999), Qt::UTC);
    // The 999 milliseconds are cut off and not rounded up, so 12:00:05.999 counts as 12:00:05.
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(time), 1709294405U);
    // A local time with an offset is first taken to UTC.
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(time.toOffsetFromUtc(-5 * 3600)), 1709294405U);

    const QDateTime back = DateTimeUtils::FromUnixTimestamp(1709294405);
    // The fraction dropped on the way out cannot come back, so the result is the original time
    // less 999 ms.
    EXPECT_EQ(back, time.addMSecs(-999));
    EXPECT_EQ(back.timeSpec(), Qt::UTC);
    EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(back), 1709294405U);
}

} // namespace
} // namespace Tovrin::Common
