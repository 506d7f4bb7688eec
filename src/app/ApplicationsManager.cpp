#include "app/ApplicationsManager.h"

#include "base/Common/Logger.h"
#include "platform/Errors.h"

namespace Tovrin::Search::App {

using Tovrin::App::TovrinApp;

ApplicationsManager::ApplicationsManager(const Platform::IInstalledPackages& packages,
                                         const Platform::DeploymentSettings& deployment)
    : _packages(packages)
    , _productIds(deployment.companionApps)
{}

QString ApplicationsManager::ProductIdOf(TovrinApp app) const
{
    switch (app) {
    case TovrinApp::Maps:
        return _productIds.maps;
    case TovrinApp::Navigator:
        return _productIds.navigator;
    case TovrinApp::Weather:
        return _productIds.weather;
    }
    throw ArgumentOutOfRangeException("app");
}

bool ApplicationsManager::IsApplicationInstalled(TovrinApp app) const
{
    const QString productId = ProductIdOf(app);
    try {
        const QStringList installed = _packages.ProductIds();
        return installed.contains(productId, Qt::CaseInsensitive);
    } catch (...) {
        Tovrin::Common::Logger::SendError(std::current_exception());
        return false;
    }
}

} // namespace Tovrin::Search::App
