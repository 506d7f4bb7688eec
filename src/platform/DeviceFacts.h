#pragma once

#include <array>
#include <cstdint>

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWindow>

#include "platform/Deployment.h"
#include "platform/SettingsStore.h"

namespace Tovrin::Platform {

/// What the device is, read once.
class IDeviceFacts
{
public:
    virtual ~IDeviceFacts() = default;
    virtual QString Manufacturer() const = 0;
    virtual QString Model() const = 0;
    /// The system's family name, such as "Linux".
    virtual QString DeviceFamily() const = 0;
    /// The system version packed as one unsigned 64-bit decimal number: four 16-bit fields,
    /// most significant first (6.1.0.18 is 6 << 48 | 1 << 32 | 0 << 16 | 18).
    virtual QString DeviceFamilyVersion() const = 0;
    /// Random per installation, never derived from the machine; may be empty when not available.
    virtual QString AdvertisingId() const = 0;
};

/// Device facts from DMI and QSysInfo; the advertising identifier is made at the first start and
/// kept in the settings store.
class DeviceFacts final : public IDeviceFacts
{
public:
    static constexpr const char* AdvertisingIdKey = "Platform.AdvertisingId";

    explicit DeviceFacts(ISettingsStore& settings,
                         const QString& dmiFolder = QStringLiteral("/sys/class/dmi/id"));

    QString Manufacturer() const override { return _manufacturer; }
    QString Model() const override { return _model; }
    QString DeviceFamily() const override { return QStringLiteral("Linux"); }
    QString DeviceFamilyVersion() const override { return _version; }
    QString AdvertisingId() const override { return _advertisingId; }

    /// Packs up to four numbers found in a version text ("6.1.0-18-amd64" gives 6, 1, 0, 18).
    static QString PackVersion(const QString& versionText);

private:
    QString _manufacturer;
    QString _model;
    QString _version;
    QString _advertisingId;
};

/// The window and its screen, measured on the UI thread.
struct ScreenInfo
{
    QSizeF logicalSize; ///< the window's content, in device-independent pixels
    double scale = 1;   ///< physical pixels per logical pixel
    bool landscape = false;
};

class IScreenFacts
{
public:
    virtual ~IScreenFacts() = default;
    /// Call on the UI thread.
    virtual ScreenInfo Measure() const = 0;
};

/// Screen facts of the app's window. The orientation is the window's own (wider than tall is
/// landscape), since a desktop screen is landscape whatever shape the window has.
class WindowScreenFacts final : public IScreenFacts
{
public:
    explicit WindowScreenFacts(QWindow& window);
    ScreenInfo Measure() const override;

private:
    QPointer<QWindow> _window;
};

/// The app's own package: its name and four-part version.
class IPackageInfo
{
public:
    virtual ~IPackageInfo() = default;
    virtual QString Id() const = 0;
    virtual QString FamilyName() const = 0;
    virtual std::array<std::uint16_t, 4> Version() const = 0;
};

/// The package facts of this build.
class PackageInfo final : public IPackageInfo
{
public:
    QString Id() const override { return QStringLiteral("Tovrin.Search"); }
    QString FamilyName() const override { return QStringLiteral("Tovrin.Search"); }
    std::array<std::uint16_t, 4> Version() const override;
    /// The version as text, "5.0.9131.0".
    static QString VersionText();
};

/// The user's language among those the app speaks: "ru", "uk", "tr", else "en". The first
/// entry of LANGUAGE (a colon-separated list) or LANG that names one of them wins.
QString SystemLanguage(const QString& languageVariable = qEnvironmentVariable("LANGUAGE"),
                       const QString& langVariable = qEnvironmentVariable("LANG"));

/// Light or dark: the deployment's choice, else the system palette; changed() follows the palette.
class ThemeSource final : public QObject
{
    Q_OBJECT

public:
    explicit ThemeSource(ThemeChoice choice, QObject* parent = nullptr);

    bool IsDark() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ThemeChoice _choice;
};

} // namespace Tovrin::Platform
