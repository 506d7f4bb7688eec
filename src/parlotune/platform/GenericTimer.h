#pragma once

#include <mutex>
#include <stop_token>
#include <vector>

#include "parlotune/platform/SteadyClock.h"
#include "parlotune/platform/Thread.h"
#include "parlotune/platform/Timer.h"

namespace LibParlotune {

/// One thread per start, which sleeps out its delay and then tells the listener. Each pending
/// start keeps the timer alive; cancel wakes them all without their events.
class GenericTimer final : public Parlotune::Platform::Timer
{
public:
    explicit GenericTimer(
        std::weak_ptr<TimerListener> listener,
        Parlotune::Platform::SteadyClock& clock = Parlotune::Platform::SteadyClock::system());

    /// Throws std::bad_weak_ptr unless the timer is owned by a shared reference.
    void start(int32_t id, uint32_t delayMs) override;
    void cancel() override;

private:
    void fire(int32_t id, uint32_t delayMs, std::stop_token stop);

    std::weak_ptr<TimerListener> _listener;
    Parlotune::Platform::SteadyClock& _clock;
    std::mutex _mutex;
    std::stop_source _stop;
    std::vector<std::shared_ptr<Parlotune::Platform::Thread>> _threads;
};

} // namespace LibParlotune
