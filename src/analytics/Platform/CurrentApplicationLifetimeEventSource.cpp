/*
 * Forwards the platform's suspend and resume signals as this object's own, and raises unhandled
 * errors handed in by the program. Using this object as connection context ends both forwardings
 * when it is destroyed.
 */
#include "analytics/Platform/CurrentApplicationLifetimeEventSource.h"

#include "platform/Errors.h"

namespace Tovrin::Tessavo::Platform {

CurrentApplicationLifetimeEventSource::CurrentApplicationLifetimeEventSource(
    ::Tovrin::Platform::IApplicationLifecycle& lifecycle, QObject* parent)
    : IApplicationLifetimeEventSource(parent)
{
    // The handlers run while the platform's own handler runs, before the suspension completes.
    connect(&lifecycle, &::Tovrin::Platform::IApplicationLifecycle::suspending, this,
            [this] { emit Suspend(); });
    connect(&lifecycle, &::Tovrin::Platform::IApplicationLifecycle::resuming, this,
            [this] { emit Resume(); });
}

void CurrentApplicationLifetimeEventSource::RaiseUnhandledException(std::exception_ptr exception)
{
    // A null pointer is rejected even while crash reports are off, so the flag only decides
    // whether the signal goes out.
    if (!exception)
        throw ArgumentNullException("exception");
    if (_reportsCrashesEnabled)
        emit UnhandledException(exception);
}

} // namespace Tovrin::Tessavo::Platform
