#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "parlotune/api/HostInterfaces.h"
#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/Geolocator.h"
#include "platform/NetworkState.h"
#include "platform/SettingsStore.h"

// The small services that the engine reaches through its container. Each takes its facts once,
// at construction, except the network (its listener) and the default location provider.
namespace Tovrin::Parlotune {

/// The platform services the engine's container is built from.
struct HostPlatform
{
    Platform::IPackageInfo& package;
    Platform::ILocalFolder& localFolder;
    Platform::IDeviceFacts& device;
    Platform::IScreenFacts& screen;
    Platform::ISettingsStore& settings;
    Platform::INetworkState& network;
};

class ApplicationInfo final : public IApplicationInfo
{
public:
    ApplicationInfo(const Platform::IPackageInfo& package, const Platform::ILocalFolder& localFolder);

    std::string GetId() override { return _id; }
    std::string GetName() override { return _name; }
    /// Four numbers joined by points, "4.3.12.0".
    std::string GetVersion() override { return _version; }
    std::string GetApplicationDataPath() override { return _applicationDataPath; }

private:
    std::string _id;
    std::string _name;
    std::string _version;
    std::string _applicationDataPath;
};

class DeviceInfo final : public IDeviceInfo
{
public:
    /// Measures the screen: call on the UI thread.
    DeviceInfo(const Platform::IDeviceFacts& device, const Platform::IScreenFacts& screen,
               const std::optional<std::string>& locale);

    std::string GetDeviceManufacturer() override { return _manufacturer; }
    std::string GetDeviceModel() override { return _model; }
    std::string GetOSVersion() override { return "10"; }
    /// The window in physical pixels, rounded half to even.
    uint32_t GetScreenHeight() override { return _screenHeight; }
    uint32_t GetScreenWidth() override { return _screenWidth; }
    /// The first preferred language ("ru-RU"); empty when there is none.
    std::string GetLocale() override { return _locale; }

    /// The user's first preferred language, as a tag.
    static std::optional<std::string> PreferredLanguage();

private:
    std::string _manufacturer;
    std::string _model;
    uint32_t _screenWidth = 0;
    uint32_t _screenHeight = 0;
    std::string _locale;
};

/// Text values kept in the app's settings store under the engine's own names ("uuid").
class PreferencesStorage final : public IPreferencesStorage
{
public:
    explicit PreferencesStorage(Platform::ISettingsStore& settings);

    /// Empty when nothing, or no text, is stored under the name.
    std::string GetString(const std::string& name) override;
    /// A value that cannot be stored is dropped: the engine makes a new identifier next time.
    void SetString(const std::string& name, const std::string& value) override;

private:
    Platform::ISettingsStore& _container;
};

/// The kind of network the device uses now, reported to the engine on every change.
class NetworkInfo final : public INetworkInfo
{
public:
    explicit NetworkInfo(Platform::INetworkState& network);
    ~NetworkInfo() override;

    /// None without a usable network; WiFi on a wireless or wired LAN; else Mobile.
    ConnectionType GetConnectionType() override;
    /// A null listener is ArgumentNullException("listener"); a second Start replaces the first.
    void Start(std::shared_ptr<INetworkInfoListener> listener) override;
    void Stop() override;

private:
    void Notify();

    Platform::INetworkState& _network;
    std::mutex _sync;
    std::shared_ptr<INetworkInfoListener> _listener;
    QMetaObject::Connection _availability;
    QMetaObject::Connection _medium;
};

/// The engine's own location source when the app gives none: disabled at first; while enabled
/// it asks the app's geolocator (behind the user's consent) for a position every report
/// interval and keeps the last one.
class LocationProvider final : public QObject, public ILocationProvider
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds ReportInterval{60000};

    explicit LocationProvider(Platform::IGeolocator& geolocator, QObject* parent = nullptr);
    ~LocationProvider() override;

    std::optional<Location> GetLocation() override;
    bool IsEnabled() override;
    /// From any thread; the geolocator runs on this object's thread only while enabled.
    void SetIsEnabled(bool value) override;

private:
    void Poll();

    Platform::IGeolocator& _geolocator;
    std::mutex _geolocatorSync;
    bool _isEnabled = false;
    std::optional<Location> _location;
    std::shared_ptr<QObject> _polling;
};

} // namespace Tovrin::Parlotune
