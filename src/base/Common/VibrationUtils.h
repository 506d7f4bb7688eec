#pragma once

#include <chrono>

namespace Tovrin::Common {

class VibrationUtils
{
public:
    VibrationUtils() = delete;
    /// Vibrates for the duration where the device can; this one cannot, so it does nothing.
    static void Vibrate(std::chrono::milliseconds duration);
};

} // namespace Tovrin::Common
