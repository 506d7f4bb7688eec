#pragma once

#include <optional>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo {

/// The network facts of a new session.
class INetworkInfoProvider
{
public:
    using NetworkInfo = DTO::ReportMessage::Session::SessionDesc::NetworkInfo;

    virtual ~INetworkInfoProvider() = default;
    /// Nothing when the device has no connection.
    virtual std::optional<NetworkInfo> GetNetworkInfo() const = 0;
};

} // namespace Tovrin::Tessavo
