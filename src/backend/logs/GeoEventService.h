#pragma once

#include "backend/logs/IGeoEventService.h"
#include "backend/logs/ILogsService.h"
#include "base/Geolocation/ILocationProvider.h"

namespace Tovrin::Search::Logs {

/// No daily limit. The platform's position carries no speed, so the velocity sent is 0.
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
