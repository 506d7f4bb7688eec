#include "analytics/Common/UnixTimestampConverter.h"

#include <algorithm>
#include <limits>

#include "platform/async/Clock.h"

namespace Tovrin::Tessavo::Common {

std::uint64_t UnixTimestampConverter::ToUnixTime(const QDateTime& time)
{
    if (!time.isValid())
        return 0;
    const qint64 milliseconds = time.toMSecsSinceEpoch();
    return milliseconds <= 0 ? 0 : static_cast<std::uint64_t>(milliseconds / 1000);
}

QDateTime UnixTimestampConverter::ToDateTime(std::uint64_t seconds)
{
    // QDateTime holds milliseconds in 64 bits; larger values stand for "far in the future".
    constexpr std::uint64_t largest = std::numeric_limits<qint64>::max() / 1000;
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::min(seconds, largest)), QTimeZone::utc());
}

std::uint64_t UnixTimestampConverter::Now()
{
    return ToUnixTime(Async::CurrentClock().UtcNow());
}

} // namespace Tovrin::Tessavo::Common
