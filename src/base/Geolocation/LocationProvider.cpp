/*
 * Obtains consent, then a position, and keeps the latest one found for LastPosition. The mutex
 * guards only that stored position and is never held across a co_await.
 */
#include "base/Geolocation/LocationProvider.h"

namespace Tovrin::Geolocation {

std::optional<Platform::Geoposition> LocationProvider::LastPosition() const
{
    const std::lock_guard lock(_mutex);
    return _lastPosition;
}

QCoro::Task<std::optional<Platform::Geoposition>>
LocationProvider::GetPositionAsync(std::chrono::milliseconds maximumAge, std::chrono::milliseconds timeout)
{
    try {
        if (!_granted) {
            if (co_await _geolocator.RequestAccessAsync() != Platform::LocationAccess::Allowed)
                co_return std::nullopt;
            // Set only on success, so after a refusal the next call requests access again.
            _granted = true;
        }
        auto position = co_await _geolocator.GetPositionAsync(maximumAge, timeout);
        // A request that finds nothing leaves the earlier position in place.
        if (position) {
            const std::lock_guard lock(_mutex);
            _lastPosition = position;
        }
        co_return position;
    } catch (const OperationCanceledException&) {
        throw; // the geolocator went: stopped work, touching nothing more
    } catch (...) {
        co_return std::nullopt; // no position is never an error for the callers
    }
}

} // namespace Tovrin::Geolocation
