#pragma once

#include <atomic>

#include "analytics/Platform/IApplicationLifetimeEventSource.h"
#include "platform/ApplicationLifecycle.h"

namespace Tovrin::Tessavo::Platform {

/// The app's suspension and resumption from the platform's lifecycle, and its unhandled errors
/// as the program hands them over. Start and End are never raised here: ending the app
/// suspends it first.
class CurrentApplicationLifetimeEventSource final : public IApplicationLifetimeEventSource
{
    Q_OBJECT

public:
    explicit CurrentApplicationLifetimeEventSource(::Tovrin::Platform::IApplicationLifecycle& lifecycle,
                                                   QObject* parent = nullptr);

    bool ReportsCrashesEnabled() const override { return _reportsCrashesEnabled; }
    void SetReportsCrashesEnabled(bool enabled) override { _reportsCrashesEnabled = enabled; }

    /// An error that nobody handled (an escaped event handler or task, std::terminate); raises
    /// UnhandledException on the calling thread while crash reports are on. Any thread.
    void RaiseUnhandledException(std::exception_ptr exception);

private:
    std::atomic<bool> _reportsCrashesEnabled = true;
};

} // namespace Tovrin::Tessavo::Platform
