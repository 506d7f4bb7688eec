#pragma once

#include "backend/logs/DailyReportTime.h"
#include "backend/logs/ILogsService.h"
#include "backend/logs/ITimeSyncEventService.h"

namespace Tovrin::Search::Logs {

class TimeSyncEventService final : public ITimeSyncEventService
{
public:
    static constexpr auto LastEventTimeKey = u"TimeSyncEventService.LastEventTime";

    TimeSyncEventService(Tovrin::App::IApplicationSettings& settings, ILogsService& logsService);
    void Report(std::int64_t serverTimestamp) override;

private:
    DailyReportTime _lastEventTime;
    ILogsService& _logsService;
};

} // namespace Tovrin::Search::Logs
