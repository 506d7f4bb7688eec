#pragma once

#include <atomic>

#include "base/Geolocation/ILocationProvider.h"
#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Search::App::Speech {

/// The app's position for the engine: the last position the app already has (behind the user's
/// consent), never a new request. Called on the engine's threads.
class ParlotuneLocationProvider final : public Parlotune::ILocationProvider
{
public:
    explicit ParlotuneLocationProvider(Geolocation::ILocationProvider& locationProvider);

    /// None while disabled or without a position.
    std::optional<Parlotune::Location> GetLocation() override;
    bool IsEnabled() override { return _isEnabled.load(); }
    void SetIsEnabled(bool value) override { _isEnabled.store(value); }

private:
    Geolocation::ILocationProvider& _locationProvider;
    std::atomic<bool> _isEnabled{true};
};

} // namespace Tovrin::Search::App::Speech
