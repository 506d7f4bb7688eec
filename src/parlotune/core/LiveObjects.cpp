#include "parlotune/core/LiveObjects.h"

namespace Parlotune {

std::atomic<int64_t>& LiveObjects::counter()
{
    static std::atomic<int64_t> value = 0;
    return value;
}

} // namespace Parlotune
