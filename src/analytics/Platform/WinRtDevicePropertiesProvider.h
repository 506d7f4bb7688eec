#pragma once

#include <mutex>
#include <optional>

#include "analytics/Platform/IDevicePropertiesProvider.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::Tessavo::Platform {

/// The screen as last measured on the UI thread.
struct ScreenMeasurement
{
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    float ScaleFactor = 1.0F;
    std::uint32_t Dpi = 0;
    float DisplayDiagonal = 0;

    /// Physical pixels of a window of the given logical size; the logical DPI is 96 per unit of scale.
    static ScreenMeasurement FromScreen(const ::Tovrin::Platform::ScreenInfo& screen);
};

/// Device facts from the platform layer. The screen is measured on the UI thread by
/// MeasureScreen, once the window exists; requests only read the last measurement, so the
/// worker never waits for the UI thread.
class WinRtDevicePropertiesProvider final : public IDevicePropertiesProvider
{
public:
    static constexpr const char* StartupPlatform = "winrt";
    static constexpr const char* OsPlatform = "WindowsStore";

    explicit WinRtDevicePropertiesProvider(const ::Tovrin::Platform::IDeviceFacts& deviceFacts);

    QCoro::Task<DeviceProperties> GetDevicePropertiesAsync() override;

    /// Call on the UI thread.
    void MeasureScreen(const ::Tovrin::Platform::IScreenFacts& screen);
    void SetScreen(const ScreenMeasurement& measurement);

    /// A resolution scale in percent as a factor: 0 and 100 are 1.0, 140 is 1.4.
    static float GetScaleFactor(std::uint32_t resolutionScale);
    /// The system version packed as four 16-bit fields, as dotted components; nothing when empty or 0.
    static std::optional<QVersionNumber> UnpackVersion(const QString& packed);

private:
    const ::Tovrin::Platform::IDeviceFacts& _deviceFacts;
    mutable std::mutex _screenMutex;
    std::optional<ScreenMeasurement> _screen;
};

} // namespace Tovrin::Tessavo::Platform
