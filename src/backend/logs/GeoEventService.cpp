#include "backend/logs/GeoEventService.h"

#include "base/Geolocation/GeolocationUtils.h"
#include "platform/async/Clock.h"

namespace Tovrin::Search::Logs {

GeoEventService::GeoEventService(ILogsService& logsService,
                                 const Geolocation::ILocationProvider& locationProvider)
    : _logsService(logsService)
    , _locationProvider(locationProvider)
{}

void GeoEventService::Report()
{
    const auto position = _locationProvider.LastPosition();
    const auto coordinate = Geolocation::GeolocationUtils::ToGeoCoordinate(position);
    if (!position || !coordinate)
        return;
    auto evnt = std::make_shared<GeoEvent>();
    evnt->Location = {coordinate->Latitude(), coordinate->Longitude(), position->accuracy.value_or(0)};
    evnt->Velocity = position->speed.value_or(0);
    _logsService.ReportEvent(std::move(evnt));
}

} // namespace Tovrin::Search::Logs
