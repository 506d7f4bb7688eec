#pragma once

#include <atomic>
#include <cstdint>

namespace Parlotune {

/// Counts the library's live public objects and running engine threads, which keep it loaded.
class LiveObjects
{
public:
    static int64_t count() { return counter().load(); }

    /// Held by everything that keeps the library in use, for as long as it lives.
    class Holder
    {
    public:
        Holder() { counter().fetch_add(1); }
        Holder(const Holder&) { counter().fetch_add(1); }
        Holder& operator=(const Holder&) = default;
        ~Holder() { counter().fetch_sub(1); }
    };

private:
    static std::atomic<int64_t>& counter();
};

} // namespace Parlotune
