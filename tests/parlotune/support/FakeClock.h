#pragma once

#include <condition_variable>
#include <mutex>

#include "parlotune/platform/SteadyClock.h"

namespace Parlotune::Testing {

/// A clock that moves only when the test advances it; sleepers wake as their deadlines pass.
class FakeClock final : public Platform::SteadyClock
{
public:
    TimePoint now() const override
    {
        const std::lock_guard lock(_mutex);
        return _now;
    }

    bool sleepUntil(TimePoint deadline, std::stop_token stop) override
    {
        std::unique_lock lock(_mutex);
        ++_sleepers;
        _changed.notify_all();
        const bool reached = _changed.wait(lock, stop, [&] { return _now >= deadline; });
        --_sleepers;
        _changed.notify_all();
        return reached;
    }

    void advance(std::chrono::milliseconds step)
    {
        const std::lock_guard lock(_mutex);
        _now += step;
        _changed.notify_all();
    }

    /// Blocks until exactly `count` threads sleep on this clock.
    void waitForSleepers(int count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _sleepers == count; });
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    TimePoint _now{};
    int _sleepers = 0;
};

} // namespace Parlotune::Testing
