#pragma once

#include <cstdint>

namespace Tovrin::Search::Logs {

class IDeviceInfoEventService
{
public:
    virtual ~IDeviceInfoEventService() = default;
    /// Reports the screen, maker, model and system version at most once a day.
    virtual void Report() = 0;
};

} // namespace Tovrin::Search::Logs
