#pragma once

#include <stdexcept>

namespace Tovrin::Tessavo {

/// No report address is known yet (no successful start-up exchange).
class TessavoConfigException : public std::runtime_error
{
public:
    TessavoConfigException()
        : std::runtime_error("The analytics service's report address is not known")
    {}
};

} // namespace Tovrin::Tessavo
