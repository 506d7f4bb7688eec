/*
 * Joins device facts, read afresh on each request, with a stored screen measurement. MeasureScreen
 * converts the platform's screen data and stores it through SetScreen; GetDevicePropertiesAsync
 * copies it under the same mutex. Until a measurement is stored, the screen fields keep their
 * defaults.
 */
#include "analytics/Platform/WinRtDevicePropertiesProvider.h"

#include <cmath>

namespace Tovrin::Tessavo::Platform {
namespace {

/// Rounds to the nearest integer, half-way values to even.
std::uint32_t RoundToEven(double value)
{
    // Written as a negation so that NaN gives 0 too, along with negative values.
    if (!(value > 0))
        return 0;
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<std::uint32_t>(std::nearbyint(value));
}

} // namespace

ScreenMeasurement ScreenMeasurement::FromScreen(const ::Tovrin::Platform::ScreenInfo& screen)
{
    ScreenMeasurement result;
    // A scale of 1.5 gives 144 DPI, so 1280 x 720 logical becomes 1920 x 1080 pixels, with a
    // diagonal of about 2203 / 144 = 15.3 inches. A scale of 0 or less counts as 1.
    const double logicalDpi = 96.0 * (screen.scale > 0 ? screen.scale : 1.0);
    result.Width = RoundToEven(logicalDpi * screen.logicalSize.width() / 96.0);
    result.Height = RoundToEven(logicalDpi * screen.logicalSize.height() / 96.0);
    result.ScaleFactor = WinRtDevicePropertiesProvider::GetScaleFactor(RoundToEven(screen.scale * 100.0));
    result.Dpi = RoundToEven(logicalDpi);
    // A tiny positive scale can round to 0 DPI; the diagonal then stays 0 instead of being divided
    // by zero.
    if (result.Dpi > 0)
        result.DisplayDiagonal = static_cast<float>(
            std::sqrt(double(result.Width) * result.Width + double(result.Height) * result.Height) /
            result.Dpi);
    return result;
}

WinRtDevicePropertiesProvider::WinRtDevicePropertiesProvider(
    const ::Tovrin::Platform::IDeviceFacts& deviceFacts)
    : _deviceFacts(deviceFacts)
{}

float WinRtDevicePropertiesProvider::GetScaleFactor(std::uint32_t resolutionScale)
{
    switch (resolutionScale) {
    case 0:
    case 100:
        return 1.0F;
    case 140:
        return 1.4F;
    case 180:
        return 1.8F;
    default:
        // Other percentages are divided directly: 150 gives 1.5.
        return static_cast<float>(resolutionScale) / 100.0F;
    }
}

std::optional<QVersionNumber> WinRtDevicePropertiesProvider::UnpackVersion(const QString& packed)
{
    bool ok = false;
    const qulonglong value = packed.trimmed().toULongLong(&ok);
    // Empty, non-numeric and overflowing text fails the conversion; 0 is treated as unknown as
    // well.
    if (!ok || value == 0)
        return std::nullopt;
    // The highest 16 bits come first: 2814751014977536 unpacks to 10.0.19041.0.
    return QVersionNumber({static_cast<int>((value >> 48) & 0xffff), static_cast<int>((value >> 32) & 0xffff),
                           static_cast<int>((value >> 16) & 0xffff), static_cast<int>(value & 0xffff)});
}

QCoro::Task<DeviceProperties> WinRtDevicePropertiesProvider::GetDevicePropertiesAsync()
{
    DeviceProperties properties;
    properties.StartupPlatform = QString::fromLatin1(StartupPlatform);
    properties.OSPlatform = QString::fromLatin1(OsPlatform);
    properties.OSVersion = UnpackVersion(_deviceFacts.DeviceFamilyVersion()).value_or(QVersionNumber(6, 2));
    properties.DeviceId = _deviceFacts.AdvertisingId();
    properties.DeviceManufacturer = _deviceFacts.Manufacturer();
    properties.DeviceName = _deviceFacts.Model();
    properties.DeviceFamily = _deviceFacts.DeviceFamily();
    {
        // One lock covers the five fields, so a request cannot mix two measurements.
        const std::lock_guard lock(_screenMutex);
        if (_screen) {
            properties.ScreenWidth = _screen->Width;
            properties.ScreenHeight = _screen->Height;
            properties.ScaleFactor = _screen->ScaleFactor;
            properties.Dpi = _screen->Dpi;
            properties.DisplayDiagonal = _screen->DisplayDiagonal;
        }
    }
    co_return properties;
}

void WinRtDevicePropertiesProvider::MeasureScreen(const ::Tovrin::Platform::IScreenFacts& screen)
{
    const auto info = screen.Measure();
    // Returning here also keeps an earlier measurement if the size is empty later on.
    if (info.logicalSize.isEmpty())
        return; // no window yet: the defaults stay
    SetScreen(ScreenMeasurement::FromScreen(info));
}

void WinRtDevicePropertiesProvider::SetScreen(const ScreenMeasurement& measurement)
{
    const std::lock_guard lock(_screenMutex);
    _screen = measurement;
}

} // namespace Tovrin::Tessavo::Platform
