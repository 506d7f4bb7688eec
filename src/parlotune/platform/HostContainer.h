#pragma once

#include <memory>

#include "parlotune/api/HostInterfaces.h"

namespace Tovrin::Parlotune {

/// The host's container, kept from configuration on and never cleared.
class HostContainer
{
public:
    /// Throws std::runtime_error "Container is not initialized" before configuration.
    static std::shared_ptr<IContainer> get();
    /// Keeps `container` unless it is the one already kept.
    static void set(std::shared_ptr<IContainer> container);
};

} // namespace Tovrin::Parlotune
