#pragma once

#include <qcoro/qcorotask.h>

#include "analytics/Platform/DeviceProperties.h"

namespace Tovrin::Tessavo::Platform {

class IDevicePropertiesProvider
{
public:
    virtual ~IDevicePropertiesProvider() = default;
    /// A new record on every call; never waits for the UI thread.
    virtual QCoro::Task<DeviceProperties> GetDevicePropertiesAsync() = 0;
};

} // namespace Tovrin::Tessavo::Platform
