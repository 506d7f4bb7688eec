#pragma once

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/Geolocator.h"

namespace Tovrin::Geolocation {

class ILocationProvider
{
public:
    virtual ~ILocationProvider() = default;
    /// The last position that GetPositionAsync obtained.
    virtual std::optional<Platform::Geoposition> LastPosition() const = 0;
    /// The current position, or nothing without the user's consent or a position in time. Never throws.
    virtual QCoro::Task<std::optional<Platform::Geoposition>>
    GetPositionAsync(std::chrono::milliseconds maximumAge, std::chrono::milliseconds timeout) = 0;
};

} // namespace Tovrin::Geolocation
