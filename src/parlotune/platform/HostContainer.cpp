#include "parlotune/platform/HostContainer.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace Tovrin::Parlotune {

namespace {

std::mutex& containerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IContainer>& stored()
{
    static std::shared_ptr<IContainer> container;
    return container;
}

} // namespace

std::shared_ptr<IContainer> HostContainer::get()
{
    const std::lock_guard lock(containerMutex());
    if (!stored())
        throw std::runtime_error("Container is not initialized");
    return stored();
}

void HostContainer::set(std::shared_ptr<IContainer> container)
{
    std::shared_ptr<IContainer> previous;
    const std::lock_guard lock(containerMutex());
    if (stored() != container)
        previous = std::exchange(stored(), std::move(container));
}

} // namespace Tovrin::Parlotune
