/*
 * Runs a function on its own std::thread, with a live-object holder kept in the thread's closure
 * beside it.
 */
#include "parlotune/platform/GenericThread.h"

#include "parlotune/core/LiveObjects.h"

namespace LibParlotune {

GenericThread::GenericThread(std::function<void()> function)
    : _thread([function = std::move(function), live = Parlotune::LiveObjects::Holder()] { function(); })
{}

GenericThread::~GenericThread()
{
    // Destroying a joinable std::thread would terminate the process.
    if (_thread.joinable())
        _thread.detach();
}

void GenericThread::join()
{
    _thread.join();
}

bool GenericThread::joinable() const
{
    return _thread.joinable();
}

} // namespace LibParlotune
