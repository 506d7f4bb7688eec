/*
 * Lets callers ask about the network without knowing its source.
 */
#pragma once

namespace Tovrin::Http {

class INetworkInformationProvider
{
public:
    virtual ~INetworkInformationProvider() = default;
    virtual bool IsNetworkAvailable() const = 0;
};

} // namespace Tovrin::Http
