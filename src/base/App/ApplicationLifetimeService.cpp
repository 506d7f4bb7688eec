/*
 * Forwards the platform's two lifecycle signals as the service's own, signal to signal.
 */
#include "base/App/ApplicationLifetimeService.h"

namespace Tovrin::App {

ApplicationLifetimeService::ApplicationLifetimeService(Platform::IApplicationLifecycle& lifecycle,
                                                       QObject* parent)
    : IApplicationLifetimeService(parent)
{
    // A direct connection runs the handlers before the platform's emit returns; a queued one could
    // deliver them after the suspension.
    connect(&lifecycle, &Platform::IApplicationLifecycle::suspending, this,
            &IApplicationLifetimeService::suspending, Qt::DirectConnection);
    connect(&lifecycle, &Platform::IApplicationLifecycle::resuming, this,
            &IApplicationLifetimeService::resuming, Qt::DirectConnection);
}

} // namespace Tovrin::App
