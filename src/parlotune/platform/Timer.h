#pragma once

#include <cstdint>
#include <memory>

namespace Parlotune::Platform {

/// Fires numbered one-shot events after a delay, each on a thread of its own.
class Timer : public std::enable_shared_from_this<Timer>
{
public:
    class TimerListener
    {
    public:
        virtual void onTimer(const std::shared_ptr<Timer>& timer, int32_t id) = 0;
        /// Part of the contract; no timer of this engine raises it.
        virtual void onTimerError(const std::shared_ptr<Timer>& timer) = 0;
        virtual ~TimerListener() = default;
    };

    virtual ~Timer() = default;
    /// Schedules one onTimer(timer, id) after `delayMs`; every start fires independently.
    virtual void start(int32_t id, uint32_t delayMs) = 0;
    /// Ends every pending delay at once without its event, so that no sleeping thread outlives
    /// its owner; later starts schedule as usual.
    virtual void cancel() = 0;
};

} // namespace Parlotune::Platform
