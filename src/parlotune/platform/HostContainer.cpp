/*
 * Stores the host's container in one process-wide slot and turns an empty slot into an exception
 * for readers.
 */
#include "parlotune/platform/HostContainer.h"

#include <stdexcept>

#include "parlotune/core/SharedSlot.h"

namespace Tovrin::Parlotune {

namespace {

::Parlotune::SharedSlot<IContainer>& stored()
{
    // Built on first use, so callers during static initialization find a constructed slot.
    static ::Parlotune::SharedSlot<IContainer> slot;
    return slot;
}

} // namespace

std::shared_ptr<IContainer> HostContainer::get()
{
    auto container = stored().get();
    if (!container)
        throw std::runtime_error("Container is not initialized");
    return container;
}

void HostContainer::set(std::shared_ptr<IContainer> container)
{
    if (stored().get() != container)
        stored().set(std::move(container));
}

} // namespace Tovrin::Parlotune
