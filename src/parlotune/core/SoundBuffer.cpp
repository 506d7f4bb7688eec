/*
 * Reads the system clock and converts it to whole 100-nanosecond ticks, dropping any finer
 * remainder.
 */
#include "parlotune/core/SoundBuffer.h"

#include <chrono>

namespace Parlotune {

int64_t systemTicksNow()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace Parlotune
