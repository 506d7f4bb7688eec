#pragma once

#include "backend/startup/IStartupClidProvider.h"
#include "platform/Deployment.h"

namespace Tovrin::Search::App {

/// The distribution identifier that the start-up request carries, a setting of the deployment.
class StartupClidProvider final : public Startup::IStartupClidProvider
{
public:
    explicit StartupClidProvider(const Platform::DeploymentSettings& deployment)
        : _clid(deployment.distributionId)
    {}

    QString Clid() const override { return _clid; }

private:
    QString _clid;
};

} // namespace Tovrin::Search::App
