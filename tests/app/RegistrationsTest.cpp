#include "app/Program/Registrations.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/Container.h"
#include "app/FakePlatform.h"
#include "app/IInitializationManager.h"
#include "app/ITileManager.h"
#include "app/IUpdateManager.h"
#include "app/PluralsFactory.h"
#include "app/Program/App.h"
#include "app/ViewModels/About/AboutViewModel.h"
#include "app/ViewModels/Browser/WebBrowserViewModel.h"
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"
#include "app/ViewModels/IVerticalViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "app/ViewModels/Main/MoreVerticalViewModel.h"
#include "app/ViewModels/Maps/MapsVerticalViewModel.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "app/ViewModels/Settings/SettingsViewModel.h"
#include "app/ViewModels/Sites/SitesVerticalViewModel.h"
#include "app/ViewModels/Suggest/SuggestViewModel.h"
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"
#include "app/ViewModels/Weather/WeatherVerticalViewModel.h"
#include "backend/common/IClidProvider.h"
#include "backend/common/ICountryInitProvider.h"
#include "backend/common/IHostProvider.h"
#include "backend/common/ILocaleProvider.h"
#include "backend/common/ILocationManager.h"
#include "backend/common/ISpeechRecognizerLauncher.h"
#include "backend/common/IStartupManager.h"
#include "backend/common/IUuidProvider.h"
#include "backend/converter/IConverterManager.h"
#include "backend/kavlo/IKavloManager.h"
#include "backend/locusia/ILocusiaManager.h"
#include "backend/logs/IDeviceInfoEventService.h"
#include "backend/logs/IGeoEventService.h"
#include "backend/logs/ILogsService.h"
#include "backend/logs/ITimeSyncEventService.h"
#include "backend/serp/ISerpManager.h"
#include "backend/startup/IFeaturesProvider.h"
#include "backend/startup/IStartupClidProvider.h"
#include "backend/suggest/ISuggestManager.h"
#include "base/App/IApplicationInfoProvider.h"
#include "base/App/IApplicationLifetimeService.h"
#include "base/App/IApplicationSettings.h"
#include "base/App/IApplicationsManager.h"
#include "base/App/StoreLauncher.h"
#include "base/Common/IDialer.h"
#include "base/Common/IScheduler.h"
#include "base/Geolocation/ILocationProvider.h"
#include "base/Globalization/ResourceLoader.h"
#include "base/Hardware/IDeviceInfoProvider.h"
#include "base/Http/DummyCounter.h"
#include "base/Http/ICounter.h"
#include "base/Http/INetworkInformationProvider.h"
#include "base/Http/IUserAgentProvider.h"
#include "base/Serialization/Serializers.h"
#include "platform/PictureCamera.h"
#include "platform/async/Clock.h"
#include "support/Await.h"

namespace Tovrin::Search::Program {
namespace {

using namespace Search::App::ViewModels;

/// The program's registrations over fake platform services.
class RegistrationsTest : public testing::Test, protected Search::Testing::FakePlatform
{
protected:
    RegistrationsTest()
    {
        Search::App::Container::Init(container,
                                     [this](Mvvm::Container& c) { AddRegistrations(c, platform); });
    }

    template <class... T> void ExpectResolved()
    {
        (
            [this] {
                EXPECT_TRUE(container.TryGet<T>()) << Mvvm::Container::TypeName(typeid(T)).toStdString();
            }(),
            ...);
    }

    PlatformServices platform = Services();
    Search::App::Container container;
};

TEST_F(RegistrationsTest, EveryServiceOfTheDataLayerAndTheShellResolves)
{
    ExpectResolved<
        Tovrin::App::IApplicationInfoProvider, Tovrin::App::IApplicationLifetimeService,
        Tovrin::App::IApplicationSettings, Tovrin::App::IApplicationsManager, Common::IClidProvider,
        Http::ICounter, Common::ICountryInitProvider, Serialization::IDeserializer<QString>,
        Hardware::IDeviceInfoProvider, Tovrin::Common::IDialer, Startup::IFeaturesProvider,
        Common::IHostProvider, Search::App::IInitializationManager, Search::App::IUpdateManager,
        Search::App::ITileManager, Tovrin::Common::ILauncher, Common::ILocaleProvider,
        Common::ILocationManager, Geolocation::ILocationProvider, Http::INetworkInformationProvider,
        Tovrin::Common::IScheduler, Tovrin::App::IStoreLauncher, Http::IUserAgentProvider,
        Common::IUuidProvider, Http::DummyCounter, Search::App::PluralsFactory>();
    ExpectResolved<Common::IStartupManager, Suggest::ISuggestManager, Serp::ISerpManager,
                   Locusia::ILocusiaManager, Kavlo::IKavloManager, Logs::ILogsService,
                   Logs::IDeviceInfoEventService, Logs::IGeoEventService, Logs::ITimeSyncEventService,
                   Converter::IConverterManager, Common::ISpeechRecognizerLauncher, Tovrin::Platform::ICamera,
                   Tovrin::Platform::IClipboard>();
}

TEST_F(RegistrationsTest, PagesAreSingletonsOrNewPerRequestAndVerticalsNeedTheirKey)
{
    EXPECT_EQ(container.Get<MainViewModel>(), container.Get<MainViewModel>());
    EXPECT_EQ(container.Get<SuggestViewModel>(), container.Get<SuggestViewModel>());
    EXPECT_NE(container.Get<MoreVerticalViewModel>(), container.Get<MoreVerticalViewModel>());
    EXPECT_NE(container.Get<ScannerViewModel>(), container.Get<ScannerViewModel>());
    EXPECT_FALSE(container.TryGet<IVerticalViewModel>());
}

TEST_F(RegistrationsTest, TheAboutCommandAndTheHomePagesLinksOpenTheirPages)
{
    Globalization::ResourceLoader::SetLanguage(u"en"_qs);
    const auto navigation = container.Get<Mvvm::NavigationService>();
    navigation->NavigateTo<MainViewModel>();
    const auto main = container.Get<MainViewModel>();
    ASSERT_TRUE(main->AboutCommand()->IsExecutable());
    main->AboutCommand()->execute();
    const auto about = std::dynamic_pointer_cast<AboutViewModel>(navigation->Current());
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->Version().startsWith(u"Version 5.0, built on "_qs)) << about->Version().toStdString();
    EXPECT_NE(about, container.Get<AboutViewModel>()) << "a new page each time";

    WebBrowserParameters link;
    link.Url = u"https://m.tovrin.example/"_qs;
    container.Get<IWebBrowserNavigator>()->Navigate(link);
    const auto browser = std::dynamic_pointer_cast<WebBrowserViewModel>(navigation->Current());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Parameter(), link);
    EXPECT_EQ(navigation->Depth(), 3);
}

/// The tab of a vertical kind: new for each request, of the class that shows that kind.
template <class Tab> void ExpectTab(Mvvm::Container& container, const QString& key)
{
    const auto first = container.Get<IVerticalViewModel>(key);
    EXPECT_TRUE(std::dynamic_pointer_cast<Tab>(first)) << key.toStdString();
    EXPECT_NE(first, container.Get<IVerticalViewModel>(key)) << key.toStdString();
}

TEST_F(RegistrationsTest, EachVerticalKindHasItsTab)
{
    ExpectTab<SitesVerticalViewModel>(container, QStringLiteral("SitesVerticalModel"));
    ExpectTab<MapsVerticalViewModel>(container, QStringLiteral("MapsVerticalModel"));
    ExpectTab<WeatherVerticalViewModel>(container, QStringLiteral("WeatherVerticalModel"));
    ExpectTab<TranslationVerticalViewModel>(container, QStringLiteral("TranslationVerticalModel"));
    ExpectTab<ConverterVerticalViewModel>(container, QStringLiteral("ConverterVerticalModel"));
}

TEST_F(RegistrationsTest, TheMainPageOpensANewSettingsPageWhoseChoiceReachesTheHomePage)
{
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    navigation.NavigateTo<MainViewModel>();
    container.Get<MainViewModel>()->SettingsCommand()->execute();
    const auto settings = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(navigation.GoBack());
    container.Get<MainViewModel>()->SettingsCommand()->execute();
    EXPECT_NE(navigation.Current(), settings) << "a new page for each visit";

    // The home page reloads on the shared location manager's regionUpdated: a region detected,
    // then kept by hand from the settings page.
    const auto again = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
    ASSERT_TRUE(again);
    QSignalSpy updated(container.Get<Common::ILocationManager>().get(),
                       &Common::ILocationManager::regionUpdated);
    container.Get<Common::ILocationManager>()->UpdateRegion(
        true, Common::Models::RegionModel{213, u"Moscow"_qs, {}});
    again->SetIsRegionDetectionEnabled(false);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(container.Get<Common::ILocationManager>()->IsRegionDetectionEnabled());
    EXPECT_EQ(again->RegionName(), u"Moscow"_qs);
}

TEST_F(RegistrationsTest, HostsComeFromTheDeploymentUntilTheStartupAnswerNamesThem)
{
    const auto hosts = container.Get<Common::IHostProvider>();
    EXPECT_EQ(hosts->GetHost(Common::HostType::Startup), deployment.startupHost);
    EXPECT_EQ(container.Get<Startup::IStartupClidProvider>()->Clid(), deployment.distributionId);
}

TEST_F(RegistrationsTest, TheDeploymentsCameraPictureStandsInForTheCamera)
{
    deployment.device.cameraImage = u"/pictures/code.png"_qs;
    const auto camera = container.Get<Tovrin::Platform::ICamera>();
    EXPECT_TRUE(dynamic_cast<Tovrin::Platform::PictureCamera*>(camera.get()));
    const auto devices = Tovrin::Testing::Await(camera->FindAllAsync());
    ASSERT_EQ(devices.size(), 1U);
    EXPECT_FALSE(devices[0].panel) << "a picture has no side: the back camera, not turned";
}

/// The application object over the same registrations, started as the platform starts it.
class AppLaunchTest : public RegistrationsTest
{
protected:
    AppLaunchTest() { network.SetAvailable(false); }

    Platform::BackRequests backRequests;
    Program::App app{platform, backRequests};
};

TEST_F(AppLaunchTest, EveryStartShowsTheMainPageAndOnlyAStartAfterTerminationRestoresIt)
{
    using State = Platform::PreviousExecutionState;
    struct Case
    {
        const char* name;
        State state;
        const char* page;      // the main page's text afterwards
        const char* tombstone; // the tombstoning model's text afterwards
    };
    const Case cases[] = {
        {"first start", State::NotRunning, "shown", ""},
        {"after the user closed it", State::ClosedByUser, "shown", ""},
        {"after the system terminated it", State::Terminated, "tombstoned", "tombstoned"},
        {"activated while running", State::Running, "shown", "tombstoned"},
        {"activated while suspended", State::Suspended, "shown", "tombstoned"},
    };
    const auto main = container.Get<MainViewModel>();
    const auto tombstones =
        container.Get<Storage::IRepository<Search::App::Models::MainViewTombstoningModel>>();
    const auto settings = container.Get<Tovrin::App::IApplicationSettings>();
    const QString suspensionTime = u"SuspensionTime"_qs;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Shown a minute ago, then suspended with another text kept for a restore.
        main->SetText(u"shown"_qs);
        auto kept = std::make_shared<Search::App::Models::MainViewTombstoningModel>();
        kept->Text = u"tombstoned"_qs;
        tombstones->SetModel(kept);
        settings->SetValue(suspensionTime, Async::CurrentClock().UtcNow().addSecs(-60));

        app.OnLaunched(test.state);
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return !settings->ContainsKey(suspensionTime); }))
            << "the suspension time is cleared";
        EXPECT_EQ(container.Get<Mvvm::NavigationService>()->Current(), main);
        EXPECT_EQ(main->Text().toStdString(), test.page);
        EXPECT_EQ(tombstones->Model()->Text.toStdString(), test.tombstone);
    }
}

} // namespace
} // namespace Tovrin::Search::Program
