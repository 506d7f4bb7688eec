#pragma once

#include "backend/logs/IGeoEventService.h"
#include "backend/logs/ILogsService.h"
#include "base/Geolocation/ILocationProvider.h"

namespace Tovrin::Search::Logs {

/// No daily limit. The velocity is the position's ground speed, or 0 when the source gives none.
class GeoEventService final : public IGeoEventService
{
public:
    GeoEventService(ILogsService& logsService, const Geolocation::ILocationProvider& locationProvider);
    void Report() override;

private:
    ILogsService& _logsService;
    const Geolocation::ILocationProvider& _locationProvider;
};

} // namespace Tovrin::Search::Logs
