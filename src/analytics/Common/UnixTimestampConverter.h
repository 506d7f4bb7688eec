#pragma once

#include <cstdint>

#include <QDateTime>
#include <QTimeZone>

namespace Tovrin::Tessavo::Common {

/// Whole seconds since 1970-01-01 00:00 UTC, both ways. Times before the epoch count as 0.
class UnixTimestampConverter
{
public:
    UnixTimestampConverter() = delete;

    static QDateTime Epoch() { return QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()); }
    /// The fraction of a second is dropped.
    static std::uint64_t ToUnixTime(const QDateTime& time);
    static QDateTime ToDateTime(std::uint64_t seconds);
    /// Now on the process clock, in whole Unix seconds.
    static std::uint64_t Now();
};

} // namespace Tovrin::Tessavo::Common
