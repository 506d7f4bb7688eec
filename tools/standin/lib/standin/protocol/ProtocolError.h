#pragma once

#include <stdexcept>

namespace Tovrin::Standin::Protocol {

/// A request that breaks the protocol; its text is the reason that the 400 answer carries.
class ProtocolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tovrin::Standin::Protocol
