#include "parlotune/core/ParlotuneFactory.h"

#include <mutex>

namespace Parlotune {

namespace {

std::mutex& factoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ParlotuneFactory>& installed()
{
    static std::shared_ptr<ParlotuneFactory> factory;
    return factory;
}

} // namespace

std::shared_ptr<ParlotuneFactory> ParlotuneFactory::getInstance()
{
    const std::lock_guard lock(factoryMutex());
    return installed();
}

void ParlotuneFactory::setInstance(std::shared_ptr<ParlotuneFactory> factory)
{
    const std::lock_guard lock(factoryMutex());
    installed() = std::move(factory);
}

} // namespace Parlotune
