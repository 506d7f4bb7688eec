/*
 * Maps a device family name to the report's type code by exact, case-sensitive comparison.
 */
#include "analytics/Platform/DeviceProperties.h"

namespace Tovrin::Tessavo::Platform {

DeviceType DeviceProperties::GetDeviceType(const QString& deviceFamily)
{
    if (deviceFamily == u"Windows.Mobile")
        return DeviceType::PHONE;
    if (deviceFamily == u"Windows.Universal")
        return DeviceType::TABLET;
    if (deviceFamily == u"Windows.Desktop")
        return DeviceType::DESKTOP;
    if (deviceFamily == u"Windows.Xbox")
        return DeviceType::TV;
    // An empty or unlisted name, or one in another case such as "windows.xbox", ends here.
    return DeviceType::UNKNOWN;
}

} // namespace Tovrin::Tessavo::Platform
