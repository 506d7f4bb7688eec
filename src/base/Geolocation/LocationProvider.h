#pragma once

#include <mutex>

#include "base/Geolocation/ILocationProvider.h"

namespace Tovrin::Geolocation {

/// Positions from the platform's geolocator, always behind the user's consent: access is
/// requested (the user asked once, the answer kept) before every position until it is granted.
class LocationProvider final : public ILocationProvider
{
public:
    explicit LocationProvider(Platform::IGeolocator& geolocator)
        : _geolocator(geolocator)
    {}

    std::optional<Platform::Geoposition> LastPosition() const override;
    QCoro::Task<std::optional<Platform::Geoposition>>
    GetPositionAsync(std::chrono::milliseconds maximumAge, std::chrono::milliseconds timeout) override;

private:
    Platform::IGeolocator& _geolocator;
    std::atomic<bool> _granted = false;
    mutable std::mutex _mutex;
    std::optional<Platform::Geoposition> _lastPosition;
};

} // namespace Tovrin::Geolocation
