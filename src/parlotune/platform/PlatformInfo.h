#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Parlotune::Platform {

/// Facts about the application and the device.
class PlatformInfo : public std::enable_shared_from_this<PlatformInfo>
{
public:
    virtual ~PlatformInfo() = default;

    /// The query of the engine's start-up request, composed from the operations below, so that
    /// every platform sends the same parameters.
    virtual std::map<std::string, std::string> getStartupParameters();

    virtual std::string getApplicationName() = 0;
    virtual std::string getPlatformName() = 0;
    virtual std::string getApplicationVersion() = 0;
    virtual std::string getApplicationId() = 0;
    virtual std::string getDeviceModel() = 0;
    virtual std::string getDeviceManufacturer() = 0;
    virtual std::string getOsVersion() = 0;
    /// Width, height in pixels.
    virtual std::pair<int32_t, int32_t> getScreenSize() = 0;
    virtual std::string getLocale() = 0;
    /// Latitude, longitude; both 0 when no position is known.
    virtual std::pair<float, float> getLocation() = 0;
    virtual std::string getApplicationDataPath() = 0;
};

} // namespace Parlotune::Platform
