#pragma once

#include <functional>
#include <thread>

#include "parlotune/platform/Thread.h"

namespace LibParlotune {

/// An engine thread on the standard library. Destroying one that was not joined detaches it;
/// its function runs on to its end. While it runs, the library counts as in use.
class GenericThread final : public Parlotune::Platform::Thread
{
public:
    explicit GenericThread(std::function<void()> function);
    ~GenericThread() override;

    void join() override;
    bool joinable() const override;

private:
    std::thread _thread;
};

} // namespace LibParlotune
