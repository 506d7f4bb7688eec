/*
 * Ignores the duration: the device has no vibration, and the build stops if DeviceCapabilities
 * ever reports one.
 */
#include "base/Common/VibrationUtils.h"

#include "platform/ShellServices.h"

namespace Tovrin::Common {

void VibrationUtils::Vibrate(std::chrono::milliseconds duration)
{
    static_assert(!Platform::DeviceCapabilities::HasVibration(), "a vibration device needs its call here");
    (void)duration;
}

} // namespace Tovrin::Common
