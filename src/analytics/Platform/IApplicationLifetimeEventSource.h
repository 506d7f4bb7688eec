#pragma once

#include <exception>

#include <QObject>

namespace Tovrin::Tessavo::Platform {

/// The application's life as the SDK follows it. Crashes are raised only while
/// ReportsCrashesEnabled is on.
class IApplicationLifetimeEventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool ReportsCrashesEnabled() const = 0;
    virtual void SetReportsCrashesEnabled(bool enabled) = 0;

signals:
    void Start();
    void End();
    void Resume();
    void Suspend();
    void UnhandledException(std::exception_ptr exception);
};

} // namespace Tovrin::Tessavo::Platform
