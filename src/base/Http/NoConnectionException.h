#pragma once

#include <stdexcept>

namespace Tovrin::Http {

/// A request was not sent because the device has no network.
class NoConnectionException : public std::runtime_error
{
public:
    NoConnectionException()
        : std::runtime_error("The Internet connection is not available")
    {}
};

} // namespace Tovrin::Http
