/*
 * Answers position requests from a kept fix while it is recent, and otherwise asks the geolocator
 * on this object's own thread. GetLocationAsync posts the request through the inbox and awaits a
 * completion source that the posted job fulfils. The mutex guards the consent flag, the fix, its
 * time and the generation counter, and is never held across an await. The counter ties each answer
 * to the consent period in which it was requested.
 */
#include "analytics/Platform/Wp8SingleShotLocationProvider.h"

#include <QPointer>

#include "analytics/DTO/Extensions.h"
#include "platform/async/Clock.h"
#include "platform/async/Detach.h"
#include "platform/async/TaskCompletionSource.h"

namespace Tovrin::Tessavo::Platform {

using Location = DTO::ReportMessage::Location;

Wp8SingleShotLocationProvider::Wp8SingleShotLocationProvider(::Tovrin::Platform::IGeolocator& geolocator,
                                                             std::chrono::milliseconds positionAge,
                                                             std::chrono::milliseconds positionTimeout,
                                                             QObject* parent)
    : QObject(parent)
    , _geolocator(geolocator)
    , _positionAge(positionAge)
    , _positionTimeout(positionTimeout)
{}

bool Wp8SingleShotLocationProvider::Enabled() const
{
    const std::lock_guard lock(_mutex);
    return _enabled;
}

void Wp8SingleShotLocationProvider::SetEnabled(bool enabled)
{
    const std::lock_guard lock(_mutex);
    // Setting the same value again must not move the generation on, or it would discard a request
    // still under way.
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    ++_generation;
    if (!enabled)
        _lastKnownLocation.reset();
}

std::optional<Location> Wp8SingleShotLocationProvider::LastKnownLocation() const
{
    const std::lock_guard lock(_mutex);
    return _enabled ? _lastKnownLocation : std::nullopt;
}

QCoro::Task<std::optional<Location>> Wp8SingleShotLocationProvider::GetLocationAsync()
{
    {
        const std::lock_guard lock(_mutex);
        if (!_enabled)
            co_return std::nullopt;
        // The fix is checked and returned under one lock, so a switch-off cannot come between. The
        // scope ends before the await below, which could otherwise resume on another thread with
        // the mutex held.
        if (_lastKnownLocation && !IsOutdated(_lastFixTime))
            co_return _lastKnownLocation;
    }
    auto fresh = co_await RequestOnOwnThreadAsync();
    if (fresh)
        co_return fresh;
    // No new fix: the one kept, if any, is still the best there is.
    co_return LastKnownLocation();
}

bool Wp8SingleShotLocationProvider::IsOutdated(const QDateTime& fixTime) const
{
    // A fix exactly as old as the limit still counts, and so does one stamped in the future, whose
    // age is negative.
    return !fixTime.isValid() || fixTime.msecsTo(Async::CurrentClock().UtcNow()) > _positionAge.count();
}

QCoro::Task<std::optional<Location>> Wp8SingleShotLocationProvider::RequestOnOwnThreadAsync()
{
    Async::TaskCompletionSource<std::optional<Location>> done;
    const QPointer<Wp8SingleShotLocationProvider> self(this);
    _inbox.Post([self, done]() mutable {
        if (!self) {
            done.TrySetResult(std::nullopt);
            return;
        }
        // The pointer and the completion source are passed as parameters because a coroutine keeps
        // those in its frame, while a lambda's captures would vanish with the temporary closure.
        Async::Detach([](QPointer<Wp8SingleShotLocationProvider> provider,
                         Async::TaskCompletionSource<std::optional<Location>> result) -> QCoro::Task<> {
            std::optional<Location> location;
            try {
                std::uint64_t generation = 0;
                {
                    const std::lock_guard lock(provider->_mutex);
                    // Remembered before asking, to be compared once the answer is in.
                    generation = provider->_generation;
                }
                const auto position = co_await provider->_geolocator.GetPositionAsync(
                    provider->_positionAge, provider->_positionTimeout);
                // The provider may have been destroyed during the await, so the pointer is tested
                // again before use.
                if (position && provider) {
                    DTO::Extensions::Geocoordinate coordinate;
                    coordinate.Latitude = position->latitude;
                    coordinate.Longitude = position->longitude;
                    coordinate.Timestamp = position->timestamp;
                    // A missing accuracy is passed on as 0.
                    coordinate.Accuracy = position->accuracy.value_or(0);
                    coordinate.Speed = position->speed;
                    coordinate.Heading = position->heading;
                    coordinate.Altitude = position->altitude;
                    const std::lock_guard lock(provider->_mutex);
                    // The flag alone is not enough: asked at generation 4, then switched off and
                    // on, the provider is enabled again but at generation 6, and the old answer is
                    // dropped.
                    if (provider->_enabled && provider->_generation == generation) {
                        provider->_lastKnownLocation = DTO::Extensions::ToLocation(coordinate);
                        provider->_lastFixTime = position->timestamp;
                        location = provider->_lastKnownLocation;
                    }
                }
            } catch (...) { // NOLINT(bugprone-empty-catch)
                // A position that cannot be had leaves the event without one.
            }
            // Reached after success, refusal and exception alike, so the waiting caller always
            // resumes. The lock is already released here, as the caller may take the same mutex in
            // LastKnownLocation.
            result.TrySetResult(location);
        }(self, done));
    });
    co_return co_await done.Task();
}

} // namespace Tovrin::Tessavo::Platform
