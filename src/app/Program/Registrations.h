#pragma once

#include "app/ViewModels/IConfirmationPresenter.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/DataFolder.h"
#include "platform/Deployment.h"
#include "platform/DeviceFacts.h"
#include "platform/Geolocator.h"
#include "platform/InstalledPackages.h"
#include "platform/NetworkState.h"
#include "platform/NoticePresenter.h"
#include "platform/SettingsStore.h"
#include "platform/ShellServices.h"
#include "platform/UriLauncher.h"
#include "platform/mvvm/Container.h"

namespace Tovrin::Search::Program {

/// The platform layer as the program made it; every service lives as long as the container.
struct PlatformServices
{
    Platform::DeploymentSettings& deployment;
    Platform::ISettingsStore& settings;
    Platform::ILocalFolder& localFolder;
    Platform::IDeviceFacts& deviceFacts;
    Platform::IScreenFacts& screenFacts;
    Platform::IPackageInfo& packageInfo;
    Platform::IGeolocator& geolocator;
    Platform::INetworkState& networkState;
    Platform::IApplicationLifecycle& lifecycle;
    Platform::IUriLauncher& uriLauncher;
    Platform::IInstalledPackages& installedPackages;
    Platform::INoticePresenter& notices;
    ::Tovrin::Search::App::ViewModels::IConfirmationPresenter& confirmations;
    Platform::ITile& tile;
    Platform::IApplicationView& applicationView;
};

/// Fills the container with the platform's services, every service of the data layer, every
/// provider and manager of the shell, voice search and the view models. Services are made at
/// their first resolution.
void AddRegistrations(Mvvm::Container& container, const PlatformServices& platform);

} // namespace Tovrin::Search::Program
