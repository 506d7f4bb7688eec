#pragma once

#include <QSizeF>
#include <QString>

namespace Tovrin::Hardware {

/// What the device is. The screen values are measured at the first read of any of them (on the
/// UI thread) and then kept, turned to portrait.
class IDeviceInfoProvider
{
public:
    virtual ~IDeviceInfoProvider() = default;
    virtual QString Manufacturer() const = 0;
    virtual QString Model() const = 0;
    /// Always "wp": the platform name the backend knows.
    virtual QString Platform() const = 0;
    virtual QString OsFamily() const = 0;
    virtual QString OsVersion() const = 0;
    /// The advertising identifier, or empty.
    virtual QString DeviceId() const = 0;
    /// "7:" and the advertising identifier, or empty.
    virtual QString DeviceId2() const = 0;
    /// Physical pixels.
    virtual QSizeF ScreenSize() const = 0;
    /// Device-independent pixels.
    virtual QSizeF LogicalScreenSize() const = 0;
    virtual double ScaleFactor() const = 0;
};

} // namespace Tovrin::Hardware
