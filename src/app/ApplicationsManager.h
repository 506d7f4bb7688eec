#pragma once

#include "base/App/IApplicationsManager.h"
#include "platform/Deployment.h"
#include "platform/InstalledPackages.h"

namespace Tovrin::Search::App {

/// Finds the companion apps by their store product identifiers, settings of the deployment.
class ApplicationsManager final : public Tovrin::App::IApplicationsManager
{
public:
    ApplicationsManager(const Platform::IInstalledPackages& packages,
                        const Platform::DeploymentSettings& deployment);

    /// ArgumentOutOfRangeException("app") outside the enumeration; a failed look-up is reported
    /// and answers false.
    bool IsApplicationInstalled(Tovrin::App::TovrinApp app) const override;

private:
    QString ProductIdOf(Tovrin::App::TovrinApp app) const;

    const Platform::IInstalledPackages& _packages;
    Platform::CompanionApps _productIds;
};

} // namespace Tovrin::Search::App
