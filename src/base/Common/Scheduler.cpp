#include "base/Common/Scheduler.h"

#include <algorithm>

#include <QThread>

#include "base/Common/Logger.h"
#include "platform/Errors.h"

namespace Tovrin::Common {

Scheduler::Scheduler(App::IApplicationLifetimeService& applicationLifetimeService, QObject* parent)
    : QObject(parent)
{
    connect(&applicationLifetimeService, &App::IApplicationLifetimeService::resuming, this, &Scheduler::Run);
    connect(&applicationLifetimeService, &App::IApplicationLifetimeService::suspending, this,
            &Scheduler::DisposeTimer);
}

void Scheduler::Schedule(std::function<void()> action, const QDateTime& time)
{
    if (!action)
        throw ArgumentNullException("action");
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back({std::move(action), time.toUTC()});
    }
    Run();
}

void Scheduler::Run()
{
    const QDateTime now = Async::CurrentClock().UtcNow();
    std::vector<ScheduledTask> due;
    {
        const std::lock_guard lock(_mutex);
        std::vector<ScheduledTask> later;
        for (auto& task : _tasks)
            (task.Time <= now ? due : later).push_back(std::move(task));
        _tasks = std::move(later);
    }
    for (const auto& task : due) {
        try {
            task.Action();
        } catch (...) {
            Logger::SendError(std::current_exception());
        }
    }

    if (QThread::currentThread() == thread())
        Rearm(now);
    else
        QMetaObject::invokeMethod(this, [this, now] { Rearm(now); }, Qt::QueuedConnection);
}

void Scheduler::Rearm(const QDateTime& now)
{
    const std::lock_guard lock(_mutex);
    _timer.Cancel();
    const auto earliest = std::min_element(_tasks.begin(), _tasks.end(),
                                           [](const auto& a, const auto& b) { return a.Time < b.Time; });
    if (earliest == _tasks.end())
        return;
    const std::chrono::milliseconds interval(std::max<qint64>(0, now.msecsTo(earliest->Time)));
    if (interval < MaxScheduleInterval)
        _timer = Async::CurrentClock().Schedule(interval, [this] { Run(); });
}

void Scheduler::DisposeTimer()
{
    const std::lock_guard lock(_mutex);
    _timer.Cancel();
}

} // namespace Tovrin::Common
