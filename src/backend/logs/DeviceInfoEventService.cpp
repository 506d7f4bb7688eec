/*
 * Logs a description of the device when the last one is outdated, and does nothing otherwise.
 */
#include "backend/logs/DeviceInfoEventService.h"

#include "platform/async/Clock.h"

namespace Tovrin::Search::Logs {

DeviceInfoEventService::DeviceInfoEventService(App::IApplicationSettings& settings, ILogsService& logsService,
                                               const Hardware::IDeviceInfoProvider& deviceInfoProvider)
    : _lastEventTime(settings, QString::fromUtf16(LastEventTimeKey))
    , _logsService(logsService)
    , _deviceInfoProvider(deviceInfoProvider)
{}

void DeviceInfoEventService::Report()
{
    // One reading of the clock serves both the check and the stored time.
    const QDateTime now = Async::CurrentClock().UtcNow();
    if (!_lastEventTime.IsOutdated(now))
        return;
    const QSizeF screen = _deviceInfoProvider.ScreenSize();
    auto evnt = std::make_shared<DeviceInfoEvent>();
    // The cast drops any fraction, so a height of 533.3 is logged as 533.
    evnt->ScreenHeight = std::int32_t(screen.height());
    evnt->ScreenWidth = std::int32_t(screen.width());
    evnt->Manufacturer = _deviceInfoProvider.Manufacturer();
    evnt->Model = _deviceInfoProvider.Model();
    evnt->Platform = Logs::Platform::WIN_PHONE;
    evnt->PlatformVersion = _deviceInfoProvider.OsVersion();
    _logsService.ReportEvent(std::move(evnt));
    // Stored last: if reading the device facts or reporting throws, the old time stays and the
    // next call tries again.
    _lastEventTime.Store(now);
}

} // namespace Tovrin::Search::Logs
