/*
 * Pins down how typed values survive being written to and read from the settings store. A value
 * can be read only as the type it was stored with; dates are the exception, as they are kept as
 * 64-bit integers that hold ticks and a kind. The tests write and read through one
 * ApplicationSettings over a fake store, and the date test also looks at the raw integer. Empty
 * keys and store failures must reach the caller as exceptions.
 */
#include "base/App/ApplicationSettings.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/Errors.h"
#include "support/FakeStorage.h"

namespace Tovrin::App {
namespace {

TEST(ApplicationSettingsTest, ValuesComeBackOnlyAsTheTypeTheyWereStoredWith)
{
    Testing::FakeSettingsStore store;
    ApplicationSettings settings(store);
    settings.SetValue(u"text"_qs, u"yes"_qs);
    settings.SetValue(u"flag"_qs, true);
    settings.SetValue(u"int"_qs, std::int32_t(-5));
    // This value does not fit in 32 bits, so storing it as a narrower integer would show when it
    // is read back.
    settings.SetValue(u"long"_qs, std::int64_t(1) << 40);
    settings.SetValue(u"real"_qs, 2.5);

    EXPECT_EQ(settings.TryGetValue<QString>(u"text"_qs), u"yes"_qs);
    EXPECT_EQ(settings.TryGetValue<bool>(u"flag"_qs), true);
    EXPECT_EQ(settings.TryGetValue<std::int32_t>(u"int"_qs), -5);
    EXPECT_EQ(settings.TryGetValue<std::int64_t>(u"long"_qs), std::int64_t(1) << 40);
    EXPECT_EQ(settings.TryGetValue<double>(u"real"_qs), 2.5);

    EXPECT_EQ(settings.TryGetValue<bool>(u"text"_qs), std::nullopt);
    // The stored text "yes" is not converted to a bool; it counts as absent and the default is
    // returned. Trying both defaults rules out a conversion that happens to match one of them.
    EXPECT_FALSE(settings.GetValue(u"text"_qs, false));
    EXPECT_TRUE(settings.GetValue(u"text"_qs, true));
    // Even a widening read, from 32 to 64 bits, is refused.
    EXPECT_EQ(settings.TryGetValue<std::int64_t>(u"int"_qs), std::nullopt);
    EXPECT_EQ(settings.GetValue(u"missing"_qs, u"default"_qs), u"default"_qs);
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"text"_qs), std::nullopt);

    EXPECT_TRUE(settings.ContainsKey(u"text"_qs));
    EXPECT_FALSE(settings.ContainsKey(u"Text"_qs)); // keys are case-sensitive
    settings.Remove(u"text"_qs);
    // Removing a key that is already gone must not throw.
    settings.Remove(u"text"_qs);
    EXPECT_FALSE(settings.ContainsKey(u"text"_qs));
}

TEST(ApplicationSettingsTest, DateTimesKeepTicksAndKindInTheirBinaryForm)
{
    Testing::FakeSettingsStore store;
    ApplicationSettings settings(store);

    const QDateTime utc(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    settings.SetValue(u"utc"_qs, utc);
    // The ticks are units of 100 ns since the start of year 1: 638396640000000000 for this date.
    // Adding 2^62, or 4611686018427387904, gives the expected number.
    EXPECT_EQ(settings.TryGetValue<std::int64_t>(u"utc"_qs), 5250082658427387904); // ticks | bit 62
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"utc"_qs), utc);
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"utc"_qs)->timeSpec(), Qt::UTC);

    // The date lies before 1970 and has milliseconds, so the round trip also covers a negative
    // Unix time and a fraction of a second.
    const QDateTime local(QDate(1969, 7, 20), QTime(20, 17, 40, 123), Qt::LocalTime);
    settings.SetValue(u"local"_qs, local);
    const auto binary = *settings.TryGetValue<std::int64_t>(u"local"_qs);
    // A local time is recognised by the top bit, where the UTC value above has bit 62.
    EXPECT_NE(binary & std::int64_t(0x8000'0000'0000'0000), 0);
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"local"_qs), local);
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"local"_qs)->timeSpec(), Qt::LocalTime);

    // A time with an offset is the same instant in UTC.
    const QDateTime offset(QDate(2024, 6, 1), QTime(12, 0), QTimeZone(3 * 3600));
    settings.SetValue(u"offset"_qs, offset);
    // Noon at three hours ahead of UTC comes back as 09:00 UTC; the offset itself is not kept.
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"offset"_qs), offset.toUTC());

    // A stored wall-clock time of no zone (kind 0) reads as that local wall-clock time.
    settings.SetValue(u"wall"_qs, std::int64_t(638396640000000000));
    EXPECT_EQ(settings.TryGetValue<QDateTime>(u"wall"_qs),
              QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
}

TEST(ApplicationSettingsTest, EmptyKeysAreRefusedAndStoreFailuresReachTheCaller)
{
    Testing::FakeSettingsStore store;
    ApplicationSettings settings(store);
    try {
        settings.SetValue(QString(), 1);
        FAIL() << "an empty key was accepted";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "key");
    }
    EXPECT_THROW(settings.TryGetValue<bool>(u""_qs), ArgumentException);
    EXPECT_THROW(settings.ContainsKey(u""_qs), ArgumentException);
    EXPECT_THROW(settings.Remove(u""_qs), ArgumentException);

    // Set only now, so the exceptions above come from the key checks and this one from the store.
    store.failWrites = true;
    EXPECT_THROW(settings.SetValue(u"k"_qs, 1), Platform::StorageException);
}

} // namespace
} // namespace Tovrin::App
