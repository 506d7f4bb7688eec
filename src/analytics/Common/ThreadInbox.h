#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace Tovrin::Tessavo::Common {

/// Runs calls on the thread that the inbox lives on, in the order posted. The calls travel under
/// a lock of our own and the event that wakes the thread carries nothing, so the hand-over is
/// ordered for every tool that checks threads, not only inside Qt's queue.
class ThreadInbox final : public QObject
{
public:
    /// Any thread.
    void Post(std::function<void()> call)
    {
        {
            const std::lock_guard lock(_mutex);
            _calls.push_back(std::move(call));
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

protected:
    void customEvent(QEvent*) override
    {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(_mutex);
            calls.swap(_calls);
        }
        for (auto& call : calls)
            call();
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _calls;
};

} // namespace Tovrin::Tessavo::Common
