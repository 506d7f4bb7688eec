#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo::Platform {

/// The SDK's source of event positions, switched by the state record's location option.
class ILocationProvider
{
public:
    virtual ~ILocationProvider() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// The last known position, or one asked for now; nothing without consent or source.
    virtual QCoro::Task<std::optional<DTO::ReportMessage::Location>> GetLocationAsync() = 0;
    /// The last position known, without waiting: what emergency saves attach.
    virtual std::optional<DTO::ReportMessage::Location> LastKnownLocation() const = 0;
};

} // namespace Tovrin::Tessavo::Platform
