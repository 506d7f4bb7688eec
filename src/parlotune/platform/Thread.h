#pragma once

#include <memory>

namespace Parlotune::Platform {

/// A thread that runs its function once, from the moment it is created.
class Thread : public std::enable_shared_from_this<Thread>
{
public:
    virtual ~Thread() = default;
    /// Waits until the function has returned; joining twice, or from the thread itself, throws
    /// std::system_error.
    virtual void join() = 0;
    /// True until join has returned.
    virtual bool joinable() const = 0;
};

} // namespace Parlotune::Platform
