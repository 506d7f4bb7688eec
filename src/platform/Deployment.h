#pragma once

#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace Tovrin::Platform {

enum class LocationAccessMode
{
    Ask,
    Allow,
    Deny
};

enum class ThemeChoice
{
    System,
    Light,
    Dark
};

/// A fixed position that takes the place of the location service.
struct FixedPosition
{
    double latitude = 0;
    double longitude = 0;
    std::optional<double> accuracy; ///< metres
};

/// What the deployment says for the platform where the machine lacks the hardware or the setting.
struct DeviceOverrides
{
    LocationAccessMode locationAccess = LocationAccessMode::Ask;
    std::optional<FixedPosition> position;
    std::optional<QString> cameraImage; ///< a picture file shown to the camera
    ThemeChoice theme = ThemeChoice::System;
};

/// Store identifiers of the companion apps, braced GUIDs.
struct CompanionApps
{
    QString maps;
    QString navigator;
    QString weather;
};

/// The settings of one deployment: every host and key that the app needs. Hosts are origins
/// (scheme, host and optional port, no path or trailing slash), such as "https://a.example:8443".
struct DeploymentSettings
{
    QString startupHost;
    QString defaultHost;
    QString regionHost;
    QString mapsHost;
    QString weatherIconHost;
    QString speechStartupHost;
    QString analyticsStartupHost;
    QString distributionId;  ///< decimal digits
    QString searchLogSalt;   ///< 7 characters, shared with the backend
    QByteArray searchLogIv;  ///< 16 bytes, given as 32 hexadecimal digits
    QString speechApiKey;    ///< GUID
    QString musicDeviceId;   ///< GUID
    QString analyticsApiKey; ///< GUID
    CompanionApps companionApps;
    DeviceOverrides device;
};

/// A deployment file that cannot be used: the message is one line that names the file and,
/// where there is one, the key.
class DeploymentException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The settings compiled into the program, overridden key by key by `overrideFile` when given
/// (the nested objects companionApps and device merge by key too; position is one value).
/// Throws DeploymentException for an unreadable file, an unknown key or a malformed value.
DeploymentSettings LoadDeployment(const std::optional<QString>& overrideFile = std::nullopt);

/// The same from the given base document (named `baseName` in errors): every key is required
/// there except device, which is optional.
DeploymentSettings ParseDeployment(const QByteArray& base, const QString& baseName,
                                   const std::optional<QString>& overrideFile = std::nullopt);

} // namespace Tovrin::Platform
