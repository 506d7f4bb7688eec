#pragma once

#include <chrono>
#include <stop_token>

namespace Parlotune::Platform {

/// The engine's time for delays and timeouts; tests put a clock of their own in its place.
class SteadyClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual TimePoint now() const = 0;
    /// Blocks until `deadline` or until `stop` is requested; true when the deadline was reached.
    virtual bool sleepUntil(TimePoint deadline, std::stop_token stop) = 0;

    /// The operating system's monotonic clock.
    static SteadyClock& system();
};

} // namespace Parlotune::Platform
