#pragma once

#include <stdexcept>

#include "base/Hardware/IDeviceInfoProvider.h"
#include "platform/DeviceFacts.h"

namespace Tovrin::Testing {

class FakeDeviceFacts final : public Platform::IDeviceFacts
{
public:
    QString Manufacturer() const override { return manufacturer; }
    QString Model() const override { return model; }
    QString DeviceFamily() const override { return deviceFamily; }
    QString DeviceFamilyVersion() const override { return deviceFamilyVersion; }
    QString AdvertisingId() const override { return advertisingId; }

    QString manufacturer = QStringLiteral("Tovrin Labs");
    QString model = QStringLiteral("Test Device");
    QString deviceFamily = QStringLiteral("Linux");
    QString deviceFamilyVersion = Platform::DeviceFacts::PackVersion(QStringLiteral("6.1.0.18"));
    QString advertisingId = QStringLiteral("6f1c1f8e-2b1f-4a55-9d7e-0f4c8a6b2d11");
};

/// A 400 x 720 portrait window at scale 1 unless the test says otherwise; counts measurements.
class FakeScreenFacts final : public Platform::IScreenFacts
{
public:
    Platform::ScreenInfo Measure() const override
    {
        ++measurements;
        return info;
    }
    Platform::ScreenInfo info{QSizeF(400, 720), 1.0, false};
    mutable int measurements = 0;
};

class FakePackageInfo final : public Platform::IPackageInfo
{
public:
    QString Id() const override { return id; }
    QString FamilyName() const override { return familyName; }
    std::array<std::uint16_t, 4> Version() const override { return version; }

    QString id = QStringLiteral("Tovrin.Search");
    QString familyName = QStringLiteral("Tovrin.Search");
    std::array<std::uint16_t, 4> version = {5, 0, 9000, 0};
};

/// A device as the app's services read it: a 360 x 640 screen at scale 1 (800 px tall when only a
/// width is given), the platform "wp", the other facts blank unless the test sets them.
class FakeDeviceInfo final : public Hardware::IDeviceInfoProvider
{
public:
    FakeDeviceInfo() = default;
    explicit FakeDeviceInfo(double width)
        : screen(width, 800)
    {}
    explicit FakeDeviceInfo(QSizeF size)
        : screen(size)
    {}

    QString Manufacturer() const override { return manufacturer; }
    QString Model() const override { return model; }
    QString Platform() const override { return QStringLiteral("wp"); }
    QString OsFamily() const override { return osFamily; }
    QString OsVersion() const override { return osVersion; }
    /// Throws while deviceIdUnreadable is set, as a device whose identifier cannot be read.
    QString DeviceId() const override
    {
        if (deviceIdUnreadable)
            throw std::runtime_error("the advertising identifier is unavailable");
        return {};
    }
    QString DeviceId2() const override { return {}; }
    QSizeF ScreenSize() const override { return screen; }
    QSizeF LogicalScreenSize() const override { return screen; }
    double ScaleFactor() const override { return 1; }

    QString manufacturer;
    QString model;
    QString osFamily;
    QString osVersion;
    QSizeF screen{360, 640};
    bool deviceIdUnreadable = false;
};

} // namespace Tovrin::Testing
