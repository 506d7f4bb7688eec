#include "parlotune/platform/GenericThread.h"

namespace LibParlotune {

GenericThread::GenericThread(std::function<void()> function)
    : _thread(std::move(function))
{}

GenericThread::~GenericThread()
{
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
