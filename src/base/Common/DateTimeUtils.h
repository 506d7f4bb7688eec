#pragma once

#include <chrono>
#include <cstdint>

#include <QDateTime>

namespace Tovrin::Common {

class DateTimeUtils
{
public:
    DateTimeUtils() = delete;

    /// 1970-01-01 00:00:00 UTC.
    static QDateTime Epoch();

    /// True when now is before time (a stored time in the future) or after time + interval;
    /// both ends themselves are not outdated.
    static bool IsOutdated(const QDateTime& time, std::chrono::milliseconds interval, const QDateTime& now);
    /// The same against the current UTC time.
    static bool IsOutdated(const QDateTime& time, std::chrono::milliseconds interval);

    /// Whole seconds since the epoch (the fraction dropped), wrapped to 32 bits.
    static std::uint32_t ToUnixTimestamp(const QDateTime& time);
    /// The UTC time that many seconds after the epoch.
    static QDateTime FromUnixTimestamp(std::int64_t seconds);
};

} // namespace Tovrin::Common
