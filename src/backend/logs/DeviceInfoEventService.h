/*
 * Declares the service that sends the device description through the logs service, with a
 * DailyReportTime deciding whether a report is due.
 */
#pragma once

#include "backend/logs/DailyReportTime.h"
#include "backend/logs/IDeviceInfoEventService.h"
#include "backend/logs/ILogsService.h"
#include "base/Hardware/IDeviceInfoProvider.h"

namespace Tovrin::Search::Logs {

class DeviceInfoEventService final : public IDeviceInfoEventService
{
public:
    // The settings key of the last report's time; under a changed key no time is found, and a
    // report is due at once.
    static constexpr auto LastEventTimeKey = u"DeviceInfoEventService.LastEventTime";

    DeviceInfoEventService(Tovrin::App::IApplicationSettings& settings, ILogsService& logsService,
                           const Hardware::IDeviceInfoProvider& deviceInfoProvider);
    void Report() override;

private:
    DailyReportTime _lastEventTime;
    ILogsService& _logsService;
    const Hardware::IDeviceInfoProvider& _deviceInfoProvider;
};

} // namespace Tovrin::Search::Logs
