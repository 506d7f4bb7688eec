#pragma once

#include <chrono>

#include <QObject>

#include "platform/async/Clock.h"

namespace Tovrin::Async {

/// A timer on the process clock: fires `timeout` once after Start, or every interval until
/// Stop when it repeats. Lives on one thread and fires there.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    void SetRepeating(bool repeating) { _repeating = repeating; }
    bool IsRepeating() const noexcept { return _repeating; }
    /// (Re)starts the countdown from now.
    void Start(std::chrono::milliseconds interval);
    void Stop();
    bool IsActive() const noexcept { return _active; }

signals:
    void timeout();

private:
    void Schedule();

    std::chrono::milliseconds _interval{0};
    bool _repeating = false;
    bool _active = false;
    ScheduledCall _call;
};

} // namespace Tovrin::Async
