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

/// Handlers of one event. Raising calls the handlers registered at that moment, in turn, on the
/// raising thread and without the event's lock held; a handler that throws ends that raising.
template <typename... Args> class Event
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

    /// Throws what a handler throws.
    void Raise(Args... args) const
    {
        std::vector<std::pair<EventToken, Handler>> handlers;
        {
            const std::lock_guard lock(_mutex);
            handlers = _handlers;
        }
        for (const auto& entry : handlers)
            entry.second(args...);
    }

private:
    mutable std::mutex _mutex;
    int64_t _last = 0;
    std::vector<std::pair<EventToken, Handler>> _handlers;
};

} // namespace Tovrin::Parlotune
