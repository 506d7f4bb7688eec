/*
 * Answers the engine's request for a position from the one the app already holds, narrowed to the
 * engine's single-precision coordinates.
 */
#include "speech-bridge/Speech/ParlotuneLocationProvider.h"

#include "base/Geolocation/GeolocationUtils.h"

namespace Tovrin::Search::App::Speech {

ParlotuneLocationProvider::ParlotuneLocationProvider(Geolocation::ILocationProvider& locationProvider)
    : _locationProvider(locationProvider)
{}

std::optional<Parlotune::Location> ParlotuneLocationProvider::GetLocation()
{
    // The flag is atomic because the engine's threads read it here while SetIsEnabled may run on
    // another thread.
    if (!_isEnabled.load())
        return std::nullopt;
    const auto coordinate = Geolocation::GeolocationUtils::ToGeoCoordinate(_locationProvider.LastPosition());
    if (!coordinate)
        return std::nullopt;
    return Parlotune::Location(static_cast<float>(coordinate->Latitude()),
                               static_cast<float>(coordinate->Longitude()));
}

} // namespace Tovrin::Search::App::Speech
