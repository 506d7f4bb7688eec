#pragma once

#include <cstdint>

#include <QString>
#include <QVersionNumber>

#include "analytics/DTO/ReportMessage.h"

namespace Tovrin::Tessavo::Platform {

/// The report's device type codes.
using DeviceType = DTO::ReportMessage::RequestParameters::DeviceType;

/// What the SDK tells the analytics service about the device. A new record per request.
struct DeviceProperties
{
    QString DeviceId; ///< the advertising identifier
    QString DeviceManufacturer;
    QString DeviceName;             ///< the model
    std::uint32_t ScreenWidth = 0;  ///< physical pixels; 0 until measured
    std::uint32_t ScreenHeight = 0; ///< physical pixels; 0 until measured
    float ScaleFactor = 1.0F;
    QString StartupPlatform;
    QVersionNumber OSVersion{6, 2}; ///< dotted components; 6.2 when unknown
    QString OSPlatform;
    std::uint32_t Dpi = 0;
    float DisplayDiagonal = 0; ///< inches
    QString DeviceFamily;      ///< the system's family name, which decides the device type

    /// The type of a device family: "Windows.Mobile" is a phone, "Windows.Desktop" a desktop.
    static DeviceType GetDeviceType(const QString& deviceFamily);
    DeviceType GetDeviceType() const { return GetDeviceType(DeviceFamily); }
};

} // namespace Tovrin::Tessavo::Platform
