#pragma once

#include <QString>
#include <QUrl>

#include "analytics/Interface/ITessavoService.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/DeviceFacts.h"
#include "platform/Geolocator.h"
#include "platform/NetworkState.h"

namespace Tovrin::Tessavo {

namespace Platform {
class CurrentApplicationLifetimeEventSource;
class WinRtDevicePropertiesProvider;
} // namespace Platform

/// What the SDK takes from the app's platform layer. The program sets it once, on the UI
/// thread, before the SDK is first used; the services named must live as long as the process.
struct TessavoEnvironment
{
    QString localFolder;
    QUrl startupHost; ///< scheme, host and port of the analytics start-up service
    const ::Tovrin::Platform::IDeviceFacts* deviceFacts = nullptr;
    const ::Tovrin::Platform::IPackageInfo* packageInfo = nullptr;
    ::Tovrin::Platform::IGeolocator* geolocator = nullptr;
    ::Tovrin::Platform::INetworkState* networkState = nullptr;
    ::Tovrin::Platform::IApplicationLifecycle* lifecycle = nullptr;
    /// The program calls StartWorker once its window's first frame is out; until then the
    /// worker's thread waits (commands queue). Otherwise it starts with the SDK.
    bool workerAfterFirstFrame = false;
};

/// The SDK's composition root: builds every object of the SDK once and wires them together.
class TessavoBootstrapper
{
public:
    TessavoBootstrapper() = delete;

    /// Throws ArgumentException when a service is missing.
    static void SetEnvironment(TessavoEnvironment environment);
    /// Builds the SDK; InvalidOperationException before SetEnvironment. Called by the facade once.
    static Interface::ITessavoService& GetTessavoService();

    /// The parts the program feeds: screen measurements and unhandled errors. Null before the
    /// service exists.
    static Platform::WinRtDevicePropertiesProvider* DevicePropertiesProvider();
    static Platform::CurrentApplicationLifetimeEventSource* LifetimeEventSource();
    /// The window's first frame is out: starts the worker's thread, now or as the SDK is built.
    /// Any thread; later calls change nothing.
    static void StartWorker();
};

} // namespace Tovrin::Tessavo
