#pragma once

#include <chrono>
#include <exception>
#include <optional>

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QVersionNumber>
#include <qcoro/qcorotask.h>

#include "analytics/DL/Config.h"
#include "analytics/DTO/ReportMessage.h"
#include "analytics/StartupIdentifiers.h"

namespace Tovrin::Tessavo::Interface {

/// The SDK's operations. Reporting only queues: it never waits for files or the network.
class ITessavoService
{
public:
    using Event = DTO::ReportMessage::Session::Event;
    using EventType = Event::EventType;

    virtual ~ITessavoService() = default;
    virtual void ReportEvent(Event event) = 0;
    virtual void ReportEvent(EventType type, std::optional<QString> value, std::optional<QString> name) = 0;
    /// An EVENT_CLIENT event named eventName with the JSON text as its value.
    virtual void ReportEvent(QString eventName, std::optional<QString> jsonInfoStr) = 0;
    /// An EVENT_CLIENT event whose value is the dictionary as a JSON object.
    virtual void ReportEvent(QString eventName, const QVariantMap& jsonInfoDict) = 0;
    /// An EVENT_CRASH event with the error's full text, then an emergency save. Each crash
    /// reaches the SDK twice, through the app's logger and through the platform's unhandled-error
    /// event: the same error again queues and saves nothing more.
    virtual void ReportCrash(std::exception_ptr exception) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void Start() = 0;
    virtual void Restart() = 0;
    virtual void Stop() = 0;
    /// Completes once the device identifier and the analytics UUID are both known.
    virtual QCoro::Task<StartupIdentifiers> GetStartupIdentifiersAsync() = 0;
};

/// The SDK's options. They reach the rest of the SDK through the state record, which the
/// worker writes at each turn.
class ICounterConfig
{
public:
    virtual ~ICounterConfig() = default;
    virtual std::optional<QString> ApiKey() const = 0;
    /// ArgumentException("ApiKey should be a valid GUID string") unless the key is a GUID.
    virtual void SetApiKey(QString apiKey) = 0;
    virtual std::chrono::milliseconds DispatchPeriod() const = 0;
    virtual void SetDispatchPeriod(std::chrono::milliseconds period) = 0;
    virtual std::chrono::milliseconds SessionTimeout() const = 0;
    /// Never below 10 seconds.
    virtual void SetSessionTimeout(std::chrono::milliseconds timeout) = 0;
    virtual std::uint32_t MaxReportsCount() const = 0;
    virtual void SetMaxReportsCount(std::uint32_t count) = 0;
    virtual bool TrackLocationEnabled() const = 0;
    virtual void SetTrackLocationEnabled(bool enabled) = 0;
    virtual std::optional<QUrl> CustomStartuptUrl() const = 0;
    virtual void SetCustomStartuptUrl(std::optional<QUrl> url) = 0;
    virtual std::optional<QVersionNumber> CustomAppVersion() const = 0;
    virtual void SetCustomAppVersion(std::optional<QVersionNumber> version) = 0;
    virtual bool ReportsEnabled() const = 0;
    virtual void SetReportsEnabled(bool enabled) = 0;
    virtual bool ReportCrashesEnabled() const = 0;
    virtual void SetReportCrashesEnabled(bool enabled) = 0;
    virtual bool ServerInteractionEnabled() const = 0;
    virtual void SetServerInteractionEnabled(bool enabled) = 0;
    virtual std::optional<DL::Config::Location> CustomLocation() const = 0;
    virtual void SetCustomLocation(std::optional<DL::Config::Location> location) = 0;
};

} // namespace Tovrin::Tessavo::Interface
