#pragma once

#include "parlotune/api/HostInterfaces.h"
#include "parlotune/platform/PlatformInfo.h"
#include "parlotune/platform/PreferencesStorage.h"

namespace Tovrin::Parlotune {

/// Facts about the application and the device, straight from the host's objects.
class WpPlatformInfo final : public ::Parlotune::Platform::PlatformInfo
{
public:
    /// Throws std::runtime_error "Container is not initialized" before configuration.
    WpPlatformInfo();

    std::string getApplicationName() override;
    /// "wp", which the servers know this engine's platform by.
    std::string getPlatformName() override;
    std::string getApplicationVersion() override;
    std::string getApplicationId() override;
    std::string getDeviceModel() override;
    std::string getDeviceManufacturer() override;
    std::string getOsVersion() override;
    std::pair<int32_t, int32_t> getScreenSize() override;
    std::string getLocale() override;
    std::pair<float, float> getLocation() override;
    std::string getApplicationDataPath() override;

private:
    std::shared_ptr<IApplicationInfo> _application;
    std::shared_ptr<IDeviceInfo> _device;
    std::shared_ptr<ILocationProvider> _location;
};

/// Persistent texts in the host's store.
class WpPreferencesStorage final : public ::Parlotune::Platform::PreferencesStorage
{
public:
    /// Throws std::runtime_error "Container is not initialized" before configuration.
    WpPreferencesStorage();

    std::string getString(const std::string& name) override;
    void setString(const std::string& name, const std::string& value) override;

private:
    std::shared_ptr<IPreferencesStorage> _storage;
};

} // namespace Tovrin::Parlotune
