/*
 * Serves time and scheduled callbacks either from the system or from a manually advanced state,
 * behind one process-wide pointer. Both clocks return a ScheduledCall that carries the function
 * which withdraws the callback. The manual clock keeps its callbacks in a map ordered by due time,
 * and its mutex guards the map and both times. A scope swaps the pointer and puts the old one
 * back, so nested scopes must end in reverse order.
 */
#include "platform/async/Clock.h"

#include <atomic>
#include <map>
#include <mutex>

#include <QTimeZone>

#include "platform/async/ThreadLoop.h"

namespace Tovrin::Async {

ScheduledCall& ScheduledCall::operator=(ScheduledCall&& other) noexcept
{
    if (this != &other) {
        Cancel();
        _cancel = std::exchange(other._cancel, {});
    }
    return *this;
}

void ScheduledCall::Cancel() noexcept
{
    // Emptied before the call, so that a second Cancel or the destructor does nothing.
    if (auto cancel = std::exchange(_cancel, {}))
        cancel();
}

QDateTime SystemClock::UtcNow() const
{
    return QDateTime::currentDateTimeUtc();
}

IClock::MonotonicTime SystemClock::Monotonic() const
{
    return std::chrono::steady_clock::now();
}

ScheduledCall SystemClock::Schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    auto& loop = Detail::ThreadLoop::Current();
    const auto id = loop.StartTimer(delay, std::move(callback));
    return ScheduledCall([&loop, id] { loop.StopTimer(id); });
}

struct ManualClock::State
{
    mutable std::mutex mutex;
    QDateTime utc;
    MonotonicTime monotonic;
    // Separates calls due at the same instant, which would otherwise collide as map keys.
    std::uint64_t nextId = 1;
    // Ordered by due time, then by scheduling order.
    std::map<std::pair<MonotonicTime, std::uint64_t>, std::function<void()>> pending;
};

ManualClock::ManualClock(const QDateTime& utcNow)
    : _state(std::make_shared<State>())
{
    _state->utc =
        utcNow.isValid() ? utcNow.toUTC() : QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
}

QDateTime ManualClock::UtcNow() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->utc;
}

IClock::MonotonicTime ManualClock::Monotonic() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->monotonic;
}

ScheduledCall ManualClock::Schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const std::lock_guard lock(_state->mutex);
    const auto key =
        std::pair(_state->monotonic + std::max(delay, std::chrono::milliseconds(0)), _state->nextId++);
    _state->pending.emplace(key, std::move(callback));
    // The weak pointer lets a call outlive its clock; once the callback has run, its key is gone
    // and erase does nothing.
    return ScheduledCall([weak = std::weak_ptr(_state), key] {
        if (const auto state = weak.lock()) {
            const std::lock_guard lock(state->mutex);
            state->pending.erase(key);
        }
    });
}

void ManualClock::Advance(std::chrono::milliseconds duration)
{
    std::unique_lock lock(_state->mutex);
    const auto target = _state->monotonic + std::max(duration, std::chrono::milliseconds(0));
    auto moveTo = [this](MonotonicTime time) {
        _state->utc = _state->utc.addMSecs(
            std::chrono::duration_cast<std::chrono::milliseconds>(time - _state->monotonic).count());
        _state->monotonic = time;
    };
    // The map is read afresh each round, so newly scheduled calls count. With calls due at 10 and
    // 30 ms, Advance(20) runs the first at 10 and stops at 20; a call that the first one schedules
    // 5 ms ahead runs at 15.
    while (!_state->pending.empty() && _state->pending.begin()->first.first <= target) {
        auto due = _state->pending.extract(_state->pending.begin());
        moveTo(due.key().first);
        // The mutex is not recursive, and the callback may schedule, cancel or read the time on
        // this same clock.
        lock.unlock();
        due.mapped()();
        lock.lock();
    }
    moveTo(target);
}

void ManualClock::SetUtcNow(const QDateTime& utcNow)
{
    const std::lock_guard lock(_state->mutex);
    _state->utc = utcNow.toUTC();
}

std::size_t ManualClock::PendingCount() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->pending.size();
}

std::optional<std::chrono::milliseconds> ManualClock::NextDueIn() const
{
    const std::lock_guard lock(_state->mutex);
    if (_state->pending.empty())
        return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(_state->pending.begin()->first.first -
                                                                 _state->monotonic);
}

namespace {

SystemClock systemClock;
std::atomic<IClock*> currentClock{&systemClock};

} // namespace

IClock& CurrentClock()
{
    return *currentClock.load();
}

ClockScope::ClockScope(IClock& clock)
    : _previous(currentClock.exchange(&clock))
{}

ClockScope::~ClockScope()
{
    currentClock.store(_previous);
}

} // namespace Tovrin::Async
