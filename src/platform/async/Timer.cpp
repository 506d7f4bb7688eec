/*
 * Runs one scheduled call on the process clock, which schedules its successor while the timer
 * repeats.
 */
#include "platform/async/Timer.h"

namespace Tovrin::Async {

Timer::Timer(QObject* parent)
    : QObject(parent)
{}

void Timer::Start(std::chrono::milliseconds interval)
{
    _interval = interval;
    _active = true;
    Schedule();
}

void Timer::Stop()
{
    _active = false;
    _call.Cancel();
}

void Timer::Schedule()
{
    _call = CurrentClock().Schedule(_interval, [this] {
        // The state is settled before the signal, so a slot that calls Start or Stop has the last
        // word.
        if (_repeating)
            Schedule();
        else
            _active = false;
        emit timeout();
    });
}

} // namespace Tovrin::Async
