#include "parlotune/platform/SteadyClock.h"

#include <condition_variable>
#include <mutex>

namespace Parlotune::Platform {

namespace {

class SystemClock final : public SteadyClock
{
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    bool sleepUntil(TimePoint deadline, std::stop_token stop) override
    {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_until(lock, stop, deadline, [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

SteadyClock& SteadyClock::system()
{
    static SystemClock clock;
    return clock;
}

} // namespace Parlotune::Platform
