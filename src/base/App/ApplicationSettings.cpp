/*
 * Checks keys in front of the settings store and packs date-times into 64-bit integers. Each of
 * the four store operations rejects an empty key before the store sees it.
 */
#include "base/App/ApplicationSettings.h"

#include <QTimeZone>

#include "platform/Errors.h"

namespace Tovrin::App {
namespace {

void CheckKey(const QString& key)
{
    if (key.isEmpty())
        throw ArgumentException("key", "key");
}

constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t UtcFlag = 0x4000'0000'0000'0000;
constexpr std::uint64_t LocalFlag = 0x8000'0000'0000'0000;
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000;

std::int64_t TicksOf(const QDateTime& utc)
{
    return utc.toMSecsSinceEpoch() * TicksPerMillisecond + UnixEpochTicks;
}

// One tick before 1970 gives -1 ms; plain division would round it to 0.
std::int64_t MillisecondsOf(std::int64_t ticks)
{
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    // Floor division, so that times before 1970 keep their millisecond.
    return sinceEpoch >= 0 ? sinceEpoch / TicksPerMillisecond
                           : -((-sinceEpoch + TicksPerMillisecond - 1) / TicksPerMillisecond);
}

} // namespace

std::int64_t DateTimeBinary::ToBinary(const QDateTime& value)
{
    if (value.timeSpec() == Qt::LocalTime) {
        // Local midnight on 0001-01-01 at UTC+1 is -36,000,000,000 ticks in UTC. Adding 2^62 makes
        // it positive and leaves both kind bits clear for the flag.
        std::int64_t ticks = TicksOf(value.toUTC());
        if (ticks < 0)
            ticks += TicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LocalFlag);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(TicksOf(value.toUTC())) | UtcFlag);
}

QDateTime DateTimeBinary::FromBinary(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & LocalFlag) {
        // No real date exceeds MaxTicks, so a larger number can only be a wrapped negative one,
        // and the subtraction restores it.
        if (ticks > MaxTicks)
            ticks -= TicksCeiling;
        return QDateTime::fromMSecsSinceEpoch(MillisecondsOf(ticks), Qt::LocalTime);
    }
    QDateTime utc = QDateTime::fromMSecsSinceEpoch(MillisecondsOf(ticks), Qt::UTC);
    if (bits & UtcFlag)
        return utc;
    // Keeps the clock reading and changes only its zone: 12:00 stored without a kind is 12:00
    // local everywhere. ToBinary itself always sets a flag.
    return QDateTime(utc.date(), utc.time(), Qt::LocalTime);
}

bool ApplicationSettings::ContainsKey(const QString& key) const
{
    CheckKey(key);
    return _store.Contains(key);
}

void ApplicationSettings::Remove(const QString& key)
{
    CheckKey(key);
    _store.Remove(key);
}

std::optional<Platform::SettingValue> ApplicationSettings::ReadValue(const QString& key) const
{
    CheckKey(key);
    return _store.Value(key);
}

void ApplicationSettings::WriteValue(const QString& key, Platform::SettingValue value)
{
    CheckKey(key);
    _store.SetValue(key, std::move(value));
}

} // namespace Tovrin::App
