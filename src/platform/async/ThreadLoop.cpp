/*
 * Gives each thread that asks one object, which runs posted calls and one-shot timers from that
 * thread's event loop. Other threads may post calls, so a mutex guards their queue. The timer map
 * has no lock and belongs to the loop's own thread.
 */
#include "platform/async/ThreadLoop.h"

#include <QCoreApplication>
#include <QThreadStorage>
#include <QTimerEvent>

namespace Tovrin::Async::Detail {

ThreadLoop& ThreadLoop::Current()
{
    static QThreadStorage<ThreadLoop*> loops;
    if (!loops.hasLocalData())
        loops.setLocalData(new ThreadLoop());
    return *loops.localData();
}

void ThreadLoop::Post(std::function<void()> call)
{
    {
        const std::lock_guard lock(_postedMutex);
        _posted.push_back(std::move(call));
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void ThreadLoop::customEvent(QEvent*)
{
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(_postedMutex);
        // Takes the whole batch at once, so a later event may find the queue empty; calls posted
        // meanwhile wait for their own event.
        calls.swap(_posted);
    }
    for (auto& call : calls)
        call();
}

std::uint64_t ThreadLoop::StartTimer(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const auto id = _nextId++;
    const int timerId = startTimer(std::max(delay, std::chrono::milliseconds(0)), Qt::PreciseTimer);
    _timers.emplace(timerId, Pending{id, std::move(callback)});
    return id;
}

void ThreadLoop::StopTimer(std::uint64_t id)
{
    const auto found = std::find_if(_timers.begin(), _timers.end(),
                                    [id](const auto& entry) { return entry.second.id == id; });
    if (found == _timers.end())
        return;
    killTimer(found->first);
    _timers.erase(found);
}

void ThreadLoop::timerEvent(QTimerEvent* event)
{
    const auto found = _timers.find(event->timerId());
    if (found == _timers.end())
        return;
    // Qt timers repeat, so this one is killed; its entry goes before the callback runs, because
    // the callback may change the map.
    killTimer(found->first);
    auto callback = std::move(found->second.callback);
    _timers.erase(found);
    callback();
}

} // namespace Tovrin::Async::Detail
