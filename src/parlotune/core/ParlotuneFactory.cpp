#include "parlotune/core/ParlotuneFactory.h"

#include "parlotune/core/SharedSlot.h"

namespace Parlotune {

namespace {

SharedSlot<ParlotuneFactory>& installed()
{
    static SharedSlot<ParlotuneFactory> slot;
    return slot;
}

} // namespace

std::shared_ptr<ParlotuneFactory> ParlotuneFactory::getInstance()
{
    return installed().get();
}

void ParlotuneFactory::setInstance(std::shared_ptr<ParlotuneFactory> factory)
{
    installed().set(std::move(factory));
}

} // namespace Parlotune
