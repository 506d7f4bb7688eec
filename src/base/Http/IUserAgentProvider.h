#pragma once

#include <QString>

namespace Tovrin::Http {

/// The User-Agent text that every request of the app carries.
class IUserAgentProvider
{
public:
    virtual ~IUserAgentProvider() = default;
    virtual QString GetUserAgent() const = 0;
};

} // namespace Tovrin::Http
