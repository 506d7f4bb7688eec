#pragma once

#include "backend/common/IHostProvider.h"
#include "backend/startup/StartupModel.h"
#include "base/Storage/IRepository.h"
#include "platform/Deployment.h"

namespace Tovrin::Search::App {

/// Hosts from the stored start-up answer; the start-up host, and the fallback for a kind that the
/// answer does not name, come from the deployment.
class HostProvider final : public Common::IHostProvider
{
public:
    HostProvider(Storage::IRepository<Startup::StartupModel>& startupRepository,
                 const Platform::DeploymentSettings& deployment);

    /// A kind without a stored host is reported as "No host for <kind>" and gets the default host.
    QString GetHost(Common::HostType type) const override;

private:
    Storage::IRepository<Startup::StartupModel>& _startupRepository;
    QString _startupHost;
    QString _defaultHost;
};

} // namespace Tovrin::Search::App
