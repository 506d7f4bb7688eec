#include "backend/logs/DailyReportTime.h"

#include "base/Common/DateTimeUtils.h"

namespace Tovrin::Search::Logs {

bool DailyReportTime::IsOutdated(const QDateTime& now) const
{
    // A missing key counts as the earliest date-time, which is always outdated.
    const auto stored = _settings.TryGetValue<QDateTime>(_key);
    return !stored || Tovrin::Common::DateTimeUtils::IsOutdated(*stored, OutdatePeriod, now);
}

} // namespace Tovrin::Search::Logs
