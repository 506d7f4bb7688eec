#include "base/Common/DateTimeUtils.h"

#include "platform/async/Clock.h"

namespace Tovrin::Common {

QDateTime DateTimeUtils::Epoch()
{
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

bool DateTimeUtils::IsOutdated(const QDateTime& time, std::chrono::milliseconds interval,
                               const QDateTime& now)
{
    return now < time || now > time.addMSecs(interval.count());
}

bool DateTimeUtils::IsOutdated(const QDateTime& time, std::chrono::milliseconds interval)
{
    return IsOutdated(time, interval, Async::CurrentClock().UtcNow());
}

std::uint32_t DateTimeUtils::ToUnixTimestamp(const QDateTime& time)
{
    // Truncation toward zero, as a difference of times drops its fraction.
    const std::int64_t seconds = time.toMSecsSinceEpoch() / 1000;
    return static_cast<std::uint32_t>(seconds);
}

QDateTime DateTimeUtils::FromUnixTimestamp(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

} // namespace Tovrin::Common
