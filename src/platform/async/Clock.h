#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>

// The one source of time: the current UTC time, the monotonic time and the scheduling of
// callbacks. Delay and Timer take their time from the process clock, so that tests replace it
// with a ManualClock and move time on instead of waiting for it.
namespace Tovrin::Async {

/// A callback scheduled on a clock. Destroying or cancelling it before it fires means it never
/// fires. Move-only.
class ScheduledCall
{
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::function<void()> cancel)
        : _cancel(std::move(cancel))
    {}
    ScheduledCall(ScheduledCall&& other) noexcept
        : _cancel(std::exchange(other._cancel, {}))
    {}
    ScheduledCall& operator=(ScheduledCall&& other) noexcept;
    ScheduledCall(const ScheduledCall&) = delete;
    ScheduledCall& operator=(const ScheduledCall&) = delete;
    ~ScheduledCall() { Cancel(); }

    void Cancel() noexcept;

private:
    std::function<void()> _cancel;
};

class IClock
{
public:
    using MonotonicTime = std::chrono::steady_clock::time_point;

    virtual ~IClock() = default;

    virtual QDateTime UtcNow() const = 0;
    virtual MonotonicTime Monotonic() const = 0;
    /// Runs the callback once, after the delay, on the calling thread. The returned call must be
    /// cancelled (or destroyed) on the calling thread too.
    virtual ScheduledCall Schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
};

/// The system's time; callbacks run on the calling thread's event loop.
class SystemClock final : public IClock
{
public:
    QDateTime UtcNow() const override;
    MonotonicTime Monotonic() const override;
    ScheduledCall Schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
};

/// Time that stands still until Advance moves it. Due callbacks run inside Advance, on its
/// thread, in the order of their due times, each with the clock set to its due time.
class ManualClock final : public IClock
{
public:
    /// Starts at the given UTC time (by default 2024-01-01 00:00 UTC).
    explicit ManualClock(const QDateTime& utcNow = {});

    QDateTime UtcNow() const override;
    MonotonicTime Monotonic() const override;
    ScheduledCall Schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

    /// Moves both times on by the duration, running every callback that falls due on the way,
    /// including those that the callbacks schedule themselves.
    void Advance(std::chrono::milliseconds duration);
    /// Sets the UTC time alone (a change of the system clock); nothing runs.
    void SetUtcNow(const QDateTime& utcNow);
    /// How many callbacks are waiting.
    std::size_t PendingCount() const;
    /// How long until the earliest waiting callback is due; nothing when none waits.
    std::optional<std::chrono::milliseconds> NextDueIn() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// The process clock: the system clock unless a ClockScope has replaced it.
IClock& CurrentClock();

/// Makes the clock the process clock for the scope's life (tests). Scopes nest.
class ClockScope
{
public:
    explicit ClockScope(IClock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    IClock* _previous;
};

} // namespace Tovrin::Async
