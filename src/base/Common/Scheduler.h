#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include <QObject>

#include "base/App/IApplicationLifetimeService.h"
#include "base/Common/IScheduler.h"
#include "platform/async/Clock.h"

namespace Tovrin::Common {

/// Runs actions at their times, in the order they were scheduled among equal times. One timer
/// on the process clock is armed for the earliest action less than MaxScheduleInterval ahead;
/// later ones run at the first run after their time (a Schedule, a resume). Nothing runs while
/// the app is suspended; on resume what fell due meanwhile runs. Due actions run on the thread
/// that scheduled, resumed or owns the scheduler (the timer fires on it); an action that fails
/// is reported to the logger and the others still run.
class Scheduler final : public QObject, public IScheduler
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds MaxScheduleInterval = std::chrono::days(3);

    explicit Scheduler(App::IApplicationLifetimeService& applicationLifetimeService,
                       QObject* parent = nullptr);

    /// A due action runs before Schedule returns.
    void Schedule(std::function<void()> action, const QDateTime& time) override;

private:
    struct ScheduledTask
    {
        std::function<void()> Action;
        QDateTime Time; ///< UTC
    };

    void Run();
    /// Releases the timer and arms a new one for the earliest task, on the scheduler's thread.
    void Rearm(const QDateTime& now);
    void DisposeTimer();

    std::mutex _mutex; ///< guards the tasks and the timer; never held while an action runs
    std::vector<ScheduledTask> _tasks;
    Async::ScheduledCall _timer;
};

} // namespace Tovrin::Common
