#pragma once

#include <chrono>
#include <exception>
#include <optional>

#include <QString>
#include <QVariantMap>
#include <QVersionNumber>

#include "analytics/Interface/ITessavoService.h"

namespace Tovrin::Tessavo {

/// The app's one way into the analytics SDK. The first call of any kind creates the SDK;
/// reporting calls only queue and return. Any thread.
class TovrinTessavo
{
public:
    TovrinTessavo() = delete;

    /// ArgumentException("apiKey") unless the key is a GUID; then sets it and starts the SDK.
    /// Call once at start, on the UI thread: it waits while the stored state is read.
    static void Activate(const QString& apiKey);
    static void ReportEvent(const QString& eventName);
    static void ReportEvent(const QString& eventName, const QString& jsonInfoString);
    static void ReportEvent(const QString& eventName, const QVariantMap& infoDictionary);
    /// Queues a crash event and saves at once.
    static void ReportUnhandledException(std::exception_ptr ex);
    static void ReportError(const std::optional<QString>& message, std::exception_ptr ex);
    static void ReportExit();
    static void SetTrackLocationEnabled(bool enabled);
    static void SetCustomAppVersion(QVersionNumber version);
    static void SetLocation(double latitude, double longitude);
    static void SetSessionTimeout(std::chrono::milliseconds timeout);
    static void SetReportCrashesEnabled(bool enabled);
    static bool ServerInteractionEnabled();
    static void SetServerInteractionEnabled(bool enabled);
    static QVersionNumber LibraryVersion() { return QVersionNumber(2, 2); }
    /// From the time of numeric keys: always ArgumentException("apiKey").
    static void Start(std::uint32_t apiKey);

    /// The SDK's service, created on first use.
    static Interface::ITessavoService& TessavoService();

private:
    static Interface::ICounterConfig& Options();
};

} // namespace Tovrin::Tessavo
