#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <QObject>

namespace Tovrin::Async::Detail {

/// One hidden object per thread with an event loop: calls posted to it and its timers run on
/// that thread. The kit resumes coroutines through it, so a coroutine continues on the thread
/// that awaited.
class ThreadLoop : public QObject
{
public:
    /// The loop of the calling thread, created on first use and deleted when the thread ends.
    static ThreadLoop& Current();

    /// Runs the call on this loop's thread at its next turn. Safe from any thread. The call
    /// travels under a lock of ours and the waking event carries nothing, so the hand-over is
    /// visible to thread checkers that do not see inside Qt.
    void Post(std::function<void()> call);

    /// Runs the callback once after the delay; returns an id for StopTimer. Own thread only.
    std::uint64_t StartTimer(std::chrono::milliseconds delay, std::function<void()> callback);
    /// Stops a timer that has not fired yet; an unknown or fired id does nothing. Own thread only.
    void StopTimer(std::uint64_t id);

protected:
    void timerEvent(QTimerEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct Pending
    {
        std::uint64_t id;
        std::function<void()> callback;
    };

    std::uint64_t _nextId = 1;
    std::unordered_map<int, Pending> _timers; // by Qt's timer id
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace Tovrin::Async::Detail
