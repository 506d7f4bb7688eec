#include "app/HostProvider.h"

#include "base/Common/Logger.h"

namespace Tovrin::Search::App {

HostProvider::HostProvider(Storage::IRepository<Startup::StartupModel>& startupRepository,
                           const Platform::DeploymentSettings& deployment)
    : _startupRepository(startupRepository)
    , _startupHost(deployment.startupHost)
    , _defaultHost(deployment.defaultHost)
{}

QString HostProvider::GetHost(Common::HostType type) const
{
    if (type == Common::HostType::Startup)
        return _startupHost;

    const auto model = _startupRepository.Model();
    if (const auto found = model->Hosts.find(type); found != model->Hosts.end() && !found->second.isEmpty())
        return found->second;

    Tovrin::Common::Logger::SendError(QStringLiteral("No host for %1").arg(Common::ToString(type)));
    return _defaultHost;
}

} // namespace Tovrin::Search::App
