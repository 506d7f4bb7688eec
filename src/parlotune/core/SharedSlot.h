#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Parlotune {

/// One process-wide shared object that any thread may read or replace.
template <typename T> class SharedSlot
{
public:
    std::shared_ptr<T> get() const
    {
        const std::lock_guard lock(_mutex);
        return _value;
    }

    /// The replaced object is released outside the lock.
    void set(std::shared_ptr<T> value)
    {
        std::shared_ptr<T> previous;
        const std::lock_guard lock(_mutex);
        previous = std::exchange(_value, std::move(value));
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<T> _value;
};

} // namespace Parlotune
