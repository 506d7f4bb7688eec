#pragma once

#include "base/Http/INetworkInformationProvider.h"
#include "platform/NetworkState.h"

namespace Tovrin::Http {

/// Whether the platform reports a usable network; local and constrained access count as one.
class NetworkInformationProvider final : public INetworkInformationProvider
{
public:
    explicit NetworkInformationProvider(const Platform::INetworkState& networkState)
        : _networkState(networkState)
    {}

    bool IsNetworkAvailable() const override { return _networkState.IsNetworkAvailable(); }

private:
    const Platform::INetworkState& _networkState;
};

} // namespace Tovrin::Http
