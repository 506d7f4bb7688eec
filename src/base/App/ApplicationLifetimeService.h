#pragma once

#include "base/App/IApplicationLifetimeService.h"
#include "platform/ApplicationLifecycle.h"

namespace Tovrin::App {

/// The lifetime events of the platform's lifecycle, for the life of the process.
class ApplicationLifetimeService final : public IApplicationLifetimeService
{
    Q_OBJECT

public:
    explicit ApplicationLifetimeService(Platform::IApplicationLifecycle& lifecycle,
                                        QObject* parent = nullptr);
};

} // namespace Tovrin::App
