#include "parlotune/platform/GenericTimer.h"

#include <chrono>

#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/GenericThread.h"

namespace LibParlotune {

GenericTimer::GenericTimer(std::weak_ptr<TimerListener> listener, Parlotune::Platform::SteadyClock& clock)
    : _listener(std::move(listener))
    , _clock(clock)
{}

void GenericTimer::start(int32_t id, uint32_t delayMs)
{
    auto self = std::static_pointer_cast<GenericTimer>(shared_from_this());
    const std::lock_guard lock(_mutex);
    std::function<void()> task = [self = std::move(self), id, delayMs, stop = _stop.get_token()]() mutable {
        self->fire(id, delayMs, std::move(stop));
        // The task's reference goes here; the last one destroys the timer on this thread.
        self.reset();
    };
    // The engine's threads come from the installed factory, like every other platform object.
    const auto factory = Parlotune::ParlotuneFactory::getInstance();
    _threads.push_back(factory ? factory->createThread(std::move(task))
                               : std::make_shared<GenericThread>(std::move(task)));
}

void GenericTimer::cancel()
{
    const std::lock_guard lock(_mutex);
    _stop.request_stop();
    _stop = std::stop_source();
}

void GenericTimer::fire(int32_t id, uint32_t delayMs, std::stop_token stop)
{
    const auto deadline = _clock.now() + std::chrono::milliseconds(delayMs);
    if (!_clock.sleepUntil(deadline, std::move(stop)))
        return;
    if (const auto listener = _listener.lock())
        listener->onTimer(shared_from_this(), id);
}

} // namespace LibParlotune
