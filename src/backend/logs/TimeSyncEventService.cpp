#include "backend/logs/TimeSyncEventService.h"

#include "platform/async/Clock.h"

namespace Tovrin::Search::Logs {

TimeSyncEventService::TimeSyncEventService(App::IApplicationSettings& settings, ILogsService& logsService)
    : _lastEventTime(settings, QString::fromUtf16(LastEventTimeKey))
    , _logsService(logsService)
{}

void TimeSyncEventService::Report(std::int64_t serverTimestamp)
{
    const QDateTime now = Async::CurrentClock().UtcNow();
    if (serverTimestamp <= 0 || !_lastEventTime.IsOutdated(now))
        return;
    auto evnt = std::make_shared<TimeSyncEvent>();
    evnt->ServerTimeContext.Timestamp = serverTimestamp;
    _logsService.ReportEvent(std::move(evnt));
    _lastEventTime.Store(now);
}

} // namespace Tovrin::Search::Logs
