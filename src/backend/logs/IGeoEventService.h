#pragma once

#include <cstdint>

namespace Tovrin::Search::Logs {

class IGeoEventService
{
public:
    virtual ~IGeoEventService() = default;
    /// Reports the last known position, if there is one.
    virtual void Report() = 0;
};

} // namespace Tovrin::Search::Logs
