/*
 * Serves device strings from copies made in the constructor, and screen values from a cache that
 * Measured fills on first use and guards with a mutex.
 */
#pragma once

#include <mutex>
#include <optional>

#include "base/Hardware/IDeviceInfoProvider.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::Hardware {

class DeviceInfoProvider final : public IDeviceInfoProvider
{
public:
    // The device is read only during construction, but the screen is kept by reference and must
    // outlive this object.
    DeviceInfoProvider(const Platform::IDeviceFacts& device, const Platform::IScreenFacts& screen);

    QString Manufacturer() const override { return _manufacturer; }
    QString Model() const override { return _model; }
    QString Platform() const override { return u"wp"_qs; }
    QString OsFamily() const override { return _osFamily; }
    QString OsVersion() const override { return _osVersion; }
    QString DeviceId() const override { return _deviceId; }
    QString DeviceId2() const override { return _deviceId2; }
    QSizeF ScreenSize() const override { return Measured().screen; }
    QSizeF LogicalScreenSize() const override { return Measured().logical; }
    double ScaleFactor() const override { return Measured().scale; }

    /// A packed 64-bit version as "a.b.c.d", most significant field first; "10" when it is no number.
    static QString GetOsVersion(const QString& deviceFamilyVersion);

private:
    struct Screen
    {
        QSizeF screen;
        QSizeF logical;
        double scale = 1;
    };
    // The reference stays valid after the lock is released, because the cached value is never
    // replaced once set.
    const Screen& Measured() const;

    const Platform::IScreenFacts& _screenFacts;
    QString _manufacturer;
    QString _model;
    QString _osFamily;
    QString _osVersion;
    QString _deviceId;
    QString _deviceId2;
    mutable std::mutex _mutex;
    // Empty until the first measurement; mutable, like the mutex, so that const getters can fill
    // it.
    mutable std::optional<Screen> _screen;
};

} // namespace Tovrin::Hardware
