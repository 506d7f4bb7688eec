/*
 * Copies the device facts into strings at construction, but puts off the screen measurement until
 * a screen value is first read. Measured then keeps that one result for later calls.
 */
#include "base/Hardware/DeviceInfoProvider.h"

#include <cmath>

namespace Tovrin::Hardware {

DeviceInfoProvider::DeviceInfoProvider(const Platform::IDeviceFacts& device,
                                       const Platform::IScreenFacts& screen)
    : _screenFacts(screen)
    , _manufacturer(device.Manufacturer())
    , _model(device.Model())
    , _osFamily(device.DeviceFamily())
    , _osVersion(GetOsVersion(device.DeviceFamilyVersion()))
{
    // Without an advertising identifier both ids stay empty, so the prefix never stands alone.
    const QString advertisingId = device.AdvertisingId();
    if (!advertisingId.isEmpty()) {
        _deviceId = advertisingId;
        _deviceId2 = u"7:"_qs + advertisingId;
    }
}

QString DeviceInfoProvider::GetOsVersion(const QString& deviceFamilyVersion)
{
    bool ok = false;
    const qulonglong packed = deviceFamilyVersion.toULongLong(&ok);
    if (!ok)
        return u"10"_qs;
    return u"%1.%2.%3.%4"_qs.arg((packed >> 48) & 0xFFFF)
        .arg((packed >> 32) & 0xFFFF)
        .arg((packed >> 16) & 0xFFFF)
        .arg(packed & 0xFFFF);
}

const DeviceInfoProvider::Screen& DeviceInfoProvider::Measured() const
{
    // Held while measuring, so two first readers cannot both measure.
    const std::lock_guard lock(_mutex);
    if (!_screen) {
        const Platform::ScreenInfo info = _screenFacts.Measure();
        const double width = info.logicalSize.width();
        const double height = info.logicalSize.height();
        const double physicalWidth = std::round(width * info.scale);
        const double physicalHeight = std::round(height * info.scale);
        Screen screen;
        screen.scale = info.scale;
        // Width and height change places in landscape: 640 x 360 at scale 1.5 is kept as 540 x 960
        // physical and 360 x 640 logical.
        if (info.landscape) {
            screen.screen = QSizeF(physicalHeight, physicalWidth);
            screen.logical = QSizeF(height, width);
        } else {
            screen.screen = QSizeF(physicalWidth, physicalHeight);
            screen.logical = QSizeF(width, height);
        }
        _screen = screen;
    }
    return *_screen;
}

} // namespace Tovrin::Hardware
