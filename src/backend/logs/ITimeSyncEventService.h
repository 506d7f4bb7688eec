#pragma once

#include <cstdint>

namespace Tovrin::Search::Logs {

class ITimeSyncEventService
{
public:
    virtual ~ITimeSyncEventService() = default;
    /// Reports the server's clock (milliseconds since 1970 UTC) at most once a day; a timestamp
    /// of 0 or less is ignored.
    virtual void Report(std::int64_t serverTimestamp) = 0;
};

} // namespace Tovrin::Search::Logs
