#pragma once

#include <QStringList>

#include "app/Program/Registrations.h"
#include "app/Program/WindowServices.h"
#include "platform/InstalledPackages.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeLifecycle.h"
#include "support/FakeLocation.h"
#include "support/FakeShell.h"
#include "support/FakeStorage.h"

// The platform layer as fakes, for running the program's registrations and App in a test or a
// gallery.
namespace Tovrin::Search::Testing {

/// Keeps the last question asked; answers yes when told to, else drops it unanswered.
struct FakeConfirmations final : App::ViewModels::IConfirmationPresenter
{
    QCoro::Task<> ShowConfirmationAsync(QString text, std::function<void()> yesAction) override
    {
        asked = std::move(text);
        if (answerYes)
            yesAction();
        co_return;
    }
    bool answerYes = false;
    QString asked;
};

/// One fake for each platform service, and the program's PlatformServices over them.
struct FakePlatform
{
    /// The services over these fakes.
    Program::PlatformServices Services() { return Services(deployment, settings, folder); }
    /// The same over stores of the caller's, such as those of a device that outlives a run.
    Program::PlatformServices Services(Platform::DeploymentSettings& deployment_,
                                       Platform::ISettingsStore& settings_, Platform::ILocalFolder& folder_)
    {
        return {deployment_, settings_, folder_,  device,  screen,        package, geolocator, network,
                lifecycle,   launcher,  packages, notices, confirmations, tile,    view};
    }
    /// The same in the real window, whose services measure the screen, show notices and
    /// confirmations and hold the tile and the view.
    Program::PlatformServices Services(Program::WindowServices& window)
    {
        return Services(window, lifecycle);
    }
    /// The same with a lifecycle of the caller's, such as the real one over the window.
    Program::PlatformServices Services(Program::WindowServices& window,
                                       Platform::IApplicationLifecycle& lifecycle_)
    {
        return {deployment, settings, folder,   device, window, package, geolocator, network,
                lifecycle_, launcher, packages, window, window, window,  window};
    }

    Platform::DeploymentSettings deployment = Platform::LoadDeployment();
    Tovrin::Testing::FakeSettingsStore settings;
    Tovrin::Testing::FakeLocalFolder folder;
    Tovrin::Testing::FakeDeviceFacts device;
    Tovrin::Testing::FakeScreenFacts screen;
    Tovrin::Testing::FakePackageInfo package;
    Tovrin::Testing::FakeGeolocator geolocator;
    Tovrin::Testing::FakeNetworkState network;
    Tovrin::Testing::FakeApplicationLifecycle lifecycle;
    Tovrin::Testing::FakeUriLauncher launcher;
    Platform::DesktopEntryPackages packages{QStringList()};
    Tovrin::Testing::FakeNoticePresenter notices;
    FakeConfirmations confirmations;
    Tovrin::Testing::FakeTile tile;
    Tovrin::Testing::FakeApplicationView view;
};

} // namespace Tovrin::Search::Testing
