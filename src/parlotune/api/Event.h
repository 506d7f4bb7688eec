#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Tovrin::Parlotune {

/// Identifies one registration of a handler, for its removal.
struct EventToken
{
    int64_t value = 0;
    friend bool operator==(EventToken, EventToken) = default;
};

/// What the host sees of an event: its handlers, to add and remove from any thread.
template <typename... Args> class EventSource
{
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler)
    {
        const std::lock_guard lock(_mutex);
        const EventToken token{++_last};
        _handlers.emplace_back(token, std::move(handler));
        return token;
    }

    void Remove(EventToken token)
    {
        const std::lock_guard lock(_mutex);
        std::erase_if(_handlers, [token](const auto& entry) { return entry.first == token; });
    }

protected:
    EventSource() = default;
    ~EventSource() = default;

    std::vector<std::pair<EventToken, Handler>> handlers() const
    {
        const std::lock_guard lock(_mutex);
        return _handlers;
    }

private:
    mutable std::mutex _mutex;
    int64_t _last = 0;
    std::vector<std::pair<EventToken, Handler>> _handlers;
};

/// The engine's side of an event. Raising calls the handlers registered at that moment, in turn,
/// on the raising thread and without the event's lock held; a handler that throws ends that
/// raising.
template <typename... Args> class Event final : public EventSource<Args...>
{
public:
    /// Throws what a handler throws.
    void Raise(Args... args) const
    {
        for (const auto& entry : this->handlers())
            entry.second(args...);
    }
};

} // namespace Tovrin::Parlotune
