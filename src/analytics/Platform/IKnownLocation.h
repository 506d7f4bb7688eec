#pragma once

#include <optional>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo::Platform {

/// The last position that came in, without asking for a new one: for saves that must not wait.
class IKnownLocation
{
public:
    virtual ~IKnownLocation() = default;
    /// Nothing while location tracking is off.
    virtual std::optional<DTO::ReportMessage::Location> LastKnownLocation() const = 0;
};

} // namespace Tovrin::Tessavo::Platform
