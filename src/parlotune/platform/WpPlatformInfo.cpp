#include "parlotune/platform/WpPlatformInfo.h"

#include "parlotune/platform/HostContainer.h"

namespace Tovrin::Parlotune {

WpPlatformInfo::WpPlatformInfo()
{
    const auto container = HostContainer::get();
    _application = container->GetApplicationInfo();
    _device = container->GetDeviceInfo();
    _location = container->GetLocationProvider();
}

std::string WpPlatformInfo::getApplicationName()
{
    return _application->GetName();
}

std::string WpPlatformInfo::getPlatformName()
{
    return "wp";
}

std::string WpPlatformInfo::getApplicationVersion()
{
    return _application->GetVersion();
}

std::string WpPlatformInfo::getApplicationId()
{
    return _application->GetId();
}

std::string WpPlatformInfo::getDeviceModel()
{
    return _device->GetDeviceModel();
}

std::string WpPlatformInfo::getDeviceManufacturer()
{
    return _device->GetDeviceManufacturer();
}

std::string WpPlatformInfo::getOsVersion()
{
    return _device->GetOSVersion();
}

std::pair<int32_t, int32_t> WpPlatformInfo::getScreenSize()
{
    // Screens are far below 2^31 pixels; the host's unsigned values are taken as they are.
    const auto width = static_cast<int32_t>(_device->GetScreenWidth());
    const auto height = static_cast<int32_t>(_device->GetScreenHeight());
    return {width, height};
}

std::string WpPlatformInfo::getLocale()
{
    return _device->GetLocale();
}

std::pair<float, float> WpPlatformInfo::getLocation()
{
    const auto location = _location->GetLocation();
    if (!location)
        return {0.0f, 0.0f};
    return {location->GetLatitude(), location->GetLongitude()};
}

std::string WpPlatformInfo::getApplicationDataPath()
{
    return _application->GetApplicationDataPath();
}

WpPreferencesStorage::WpPreferencesStorage()
    : _storage(HostContainer::get()->GetPreferencesStorage())
{}

std::string WpPreferencesStorage::getString(const std::string& name)
{
    return _storage->GetString(name);
}

void WpPreferencesStorage::setString(const std::string& name, const std::string& value)
{
    _storage->SetString(name, value);
}

} // namespace Tovrin::Parlotune
