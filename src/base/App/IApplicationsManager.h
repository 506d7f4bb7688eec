#pragma once

#include <cstdint>

namespace Tovrin::App {

/// The maker's companion apps.
enum class TovrinApp : std::uint8_t
{
    Maps = 0,
    Navigator = 1,
    Weather = 2,
};

class IApplicationsManager
{
public:
    virtual ~IApplicationsManager() = default;

    /// Whether the companion app is installed; false when that cannot be told.
    virtual bool IsApplicationInstalled(TovrinApp app) const = 0;
};

} // namespace Tovrin::App
