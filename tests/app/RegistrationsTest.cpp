/*
 * Builds the program's real registrations over fake platform services and checks that what they
 * resolve is wired together. The first tests ask the container for services, pages and keyed tabs,
 * and compare two resolutions to tell shared objects from new ones. The later ones drive the main
 * page's commands and watch the outcome through the shared navigation service, location manager
 * and history manager. The last fixture adds the application object and launches it from different
 * previous states. Much of this depends on the container giving the test the same shared instances
 * that the pages use.
 */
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
#include "app/ViewModels/Images/ImagesVerticalViewModel.h"
#include "app/ViewModels/Images/ImagesViewModel.h"
#include "app/ViewModels/Kavlo/KavloViewModel.h"
#include "app/ViewModels/Kavlo/ServicesViewModel.h"
#include "app/ViewModels/Main/MainViewModel.h"
#include "app/ViewModels/Main/MoreVerticalViewModel.h"
#include "app/ViewModels/Maps/MapsVerticalViewModel.h"
#include "app/ViewModels/News/NewsVerticalViewModels.h"
#include "app/ViewModels/Scanner/ScannerViewModel.h"
#include "app/ViewModels/Settings/SettingsViewModel.h"
#include "app/ViewModels/Sites/SitesVerticalViewModel.h"
#include "app/ViewModels/Suggest/SuggestViewModel.h"
#include "app/ViewModels/Translation/TranslationVerticalViewModel.h"
#include "app/ViewModels/Video/VideoVerticalViewModel.h"
#include "app/ViewModels/Weather/WeatherVerticalViewModel.h"
#include "app/WeatherAppLauncher.h"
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
#include "backend/suggest/IHistoryManager.h"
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
#include "parlotune/api/HostInterfaces.h"
#include "platform/PictureCamera.h"
#include "platform/async/Clock.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"
#include "support/Await.h"

namespace Tovrin::Search::Program {
namespace {

using namespace Search::App::ViewModels;

/// The program's registrations over fake platform services.
class RegistrationsTest : public testing::Test, protected Search::Testing::FakePlatform
{
protected:
    // The fake services exist before this body runs, because the FakePlatform base and then the
    // members are built first. Init hands the callback the inner container, which AddRegistrations
    // fills.
    RegistrationsTest()
    {
        Search::App::Container::Init(container,
                                     [this](Mvvm::Container& c) { AddRegistrations(c, platform); });
    }

    // Goes through the listed types one by one. The check is a statement, which a fold expression
    // cannot hold directly, so it is wrapped in a lambda that is called on the spot. A type that
    // does not resolve is named in the message and the rest are still tried.
    template <class... T> void ExpectResolved()
    {
        (
            [this] {
                EXPECT_TRUE(container.TryGet<T>()) << Mvvm::Container::TypeName(typeid(T)).toStdString();
            }(),
            ...);
    }

    // Declared before the container, and so destroyed after it: objects that the container still
    // holds at the end can rely on the services up to then.
    PlatformServices platform = Services();
    Search::App::Container container;
};

TEST_F(RegistrationsTest, EveryServiceOfTheDataLayerAndTheShellResolves)
{
    // A service that is registered but lacks one of its own dependencies is caught here too,
    // because resolving it means building it.
    ExpectResolved<Tovrin::App::IApplicationInfoProvider, Tovrin::App::IApplicationLifetimeService,
                   Tovrin::App::IApplicationSettings, Tovrin::App::IApplicationsManager,
                   Common::IClidProvider, Http::ICounter, Common::ICountryInitProvider,
                   Serialization::IDeserializer<QString>, Hardware::IDeviceInfoProvider,
                   Tovrin::Common::IDialer, Startup::IFeaturesProvider, Common::IHostProvider,
                   Search::App::IInitializationManager, Search::App::IUpdateManager,
                   Search::App::ITileManager, Tovrin::Common::ILauncher, Common::ILocaleProvider,
                   Common::ILocationManager, Geolocation::ILocationProvider,
                   Http::INetworkInformationProvider, Tovrin::Common::IScheduler, Tovrin::App::IStoreLauncher,
                   Http::IUserAgentProvider, Common::IUuidProvider, Parlotune::ILocationProvider,
                   Search::App::WeatherAppLauncher, Http::DummyCounter, Search::App::PluralsFactory>();
    ExpectResolved<Common::IStartupManager, Suggest::ISuggestManager, Serp::ISerpManager,
                   Locusia::ILocusiaManager, Kavlo::IKavloManager, Logs::ILogsService,
                   Logs::IDeviceInfoEventService, Logs::IGeoEventService, Logs::ITimeSyncEventService,
                   Converter::IConverterManager, Common::ISpeechRecognizerLauncher, Tovrin::Platform::ICamera,
                   Tovrin::Platform::IClipboard>();
}

/// Whether two resolutions of the page's view model give the same instance.
template <class Page> bool ResolvesToOneInstance(Mvvm::Container& container)
{
    // The first instance stays alive while the second is made. Otherwise the second could be
    // placed at the same address and look like the same object.
    const auto first = container.Get<Page>();
    // Two null pointers compare equal, so without this check a page that does not resolve would
    // pass for a singleton.
    EXPECT_TRUE(first) << Mvvm::Container::TypeName(typeid(Page)).toStdString();
    return first == container.Get<Page>();
}

TEST_F(RegistrationsTest, PagesAreSingletonsOrNewPerRequestAndVerticalsNeedTheirKey)
{
    // The main page, its home page and its suggestions live for the process; every other page
    // is new on each visit.
    EXPECT_TRUE(ResolvesToOneInstance<MainViewModel>(container));
    EXPECT_TRUE(ResolvesToOneInstance<KavloViewModel>(container));
    EXPECT_TRUE(ResolvesToOneInstance<SuggestViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<MoreVerticalViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<AboutViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<ImagesViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<ServicesViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<SettingsViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<ScannerViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<SpeechRecognizerViewModel>(container));
    EXPECT_FALSE(ResolvesToOneInstance<WebBrowserViewModel>(container));
    // The tabs are registered under keys, so asking for the bare interface must give null and not
    // some arbitrary tab.
    EXPECT_FALSE(container.TryGet<IVerticalViewModel>());
}

TEST_F(RegistrationsTest, TheAboutCommandAndTheHomePagesLinksOpenTheirPages)
{
    Globalization::ResourceLoader::SetLanguage(u"en"_qs);
    const auto navigation = container.Get<Mvvm::NavigationService>();
    // The main page becomes the bottom of the navigation stack. The depth checked at the end
    // counts from it.
    navigation->NavigateTo<MainViewModel>();
    const auto main = container.Get<MainViewModel>();
    ASSERT_TRUE(main->AboutCommand()->IsExecutable());
    main->AboutCommand()->execute();
    const auto about = std::dynamic_pointer_cast<AboutViewModel>(navigation->Current());
    ASSERT_TRUE(about);
    // Only the beginning is compared, since the date after it changes from build to build.
    EXPECT_TRUE(about->Version().startsWith(u"Version 5.0, built on "_qs)) << about->Version().toStdString();
    // The page on screen is still held, so a different pointer really means a second object.
    EXPECT_NE(about, container.Get<AboutViewModel>()) << "a new page each time";

    WebBrowserParameters link;
    link.Url = u"https://m.tovrin.example/"_qs;
    // The link goes through the navigator interface, and the parameter read back from the page
    // shows that the whole request arrived, not just the page type.
    container.Get<IWebBrowserNavigator>()->Navigate(link);
    const auto browser = std::dynamic_pointer_cast<WebBrowserViewModel>(navigation->Current());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->Parameter(), link);
    // Main, about and browser: a link opened from the about page goes on top of it instead of
    // replacing it.
    EXPECT_EQ(navigation->Depth(), 3);
}

TEST_F(RegistrationsTest, EachCommandOfTheMainPageReachesItsPageOrAction)
{
    // Voice search is offered in Russian.
    struct Russian
    {
        Russian() { Globalization::ResourceLoader::SetLanguage(u"ru"_qs); }
        ~Russian() { Globalization::ResourceLoader::SetLanguage(u"en"_qs); }
    } russian;
    // The reference is used after the pointer returned by Get is gone, so it relies on the
    // container keeping the navigation service alive.
    auto& navigation = *container.Get<Mvvm::NavigationService>();
    navigation.NavigateTo<MainViewModel>();
    const auto main = container.Get<MainViewModel>();
    // Makes a check for one page type. The type is passed as an empty type_identity value so that
    // it can be deduced, and the check looks at the current page when it is called, after the
    // command has run, not when the table is built.
    const auto isPage = [&navigation]<class Page>(std::type_identity<Page>) {
        return [&navigation] { return std::dynamic_pointer_cast<Page>(navigation.Current()) != nullptr; };
    };
    struct Case
    {
        const char* name;
        Mvvm::Command* command;
        std::function<bool()> reached;
    };
    // The raw command pointers belong to the main page, which the local variable main keeps alive
    // through the loop.
    const Case cases[] = {
        {"scanner", main->ScannerCommand(), isPage(std::type_identity<ScannerViewModel>())},
        {"settings", main->SettingsCommand(), isPage(std::type_identity<SettingsViewModel>())},
        {"about", main->AboutCommand(), isPage(std::type_identity<AboutViewModel>())},
        {"speech", main->SpeechCommand(), isPage(std::type_identity<SpeechRecognizerViewModel>())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.command->IsExecutable());
        c.command->execute();
        EXPECT_TRUE(c.reached());
        // Main plus the page just opened. Going back afterwards returns to depth 1, so the next
        // case starts from the same place and this number holds for each of them.
        EXPECT_EQ(navigation.Depth(), 2);
        ASSERT_TRUE(navigation.GoBack());
        EXPECT_EQ(navigation.Current(), main);
    }

    // Clearing the history asks first; the answer yes clears it.
    const auto history = container.Get<Suggest::IHistoryManager>();
    history->SaveQuery(u"weather"_qs);
    // The history must hold something first, or finding it empty at the end would prove nothing.
    ASSERT_FALSE(history->GetItems().empty());
    // The answer has to be set before the command runs, because the question is asked while it
    // executes. The checks that follow do not wait, so the history must be cleared by the time
    // execute returns.
    confirmations.answerYes = true;
    main->ClearHistoryCommand()->execute();
    EXPECT_FALSE(confirmations.asked.isEmpty());
    EXPECT_TRUE(history->GetItems().empty());
    EXPECT_EQ(navigation.Current(), main);
}

/// The tab of a vertical kind: new for each request, of the class that shows that kind.
template <class Tab> void ExpectTab(Mvvm::Container& container, const QString& key)
{
    // The cast accepts the class itself or one derived from it, and gives null for any other tab,
    // so a key registered with the wrong class fails here.
    const auto first = container.Get<IVerticalViewModel>(key);
    EXPECT_TRUE(std::dynamic_pointer_cast<Tab>(first)) << key.toStdString();
    EXPECT_NE(first, container.Get<IVerticalViewModel>(key)) << key.toStdString();
}

TEST_F(RegistrationsTest, EachVerticalKindHasItsTab)
{
    // The keys are plain strings that the compiler cannot tie to the classes, so a mistyped or
    // renamed one shows up only when it is resolved. The three news kinds have separate keys and
    // tab classes.
    ExpectTab<SitesVerticalViewModel>(container, QStringLiteral("SitesVerticalModel"));
    ExpectTab<ImagesVerticalViewModel>(container, QStringLiteral("ImagesVerticalModel"));
    ExpectTab<VideoVerticalViewModel>(container, QStringLiteral("VideoVerticalModel"));
    ExpectTab<NewsArticlesVerticalViewModel>(container, QStringLiteral("NewsArticlesVerticalModel"));
    ExpectTab<NewsRubricVerticalViewModel>(container, QStringLiteral("NewsRubricVerticalModel"));
    ExpectTab<NewsStoryVerticalViewModel>(container, QStringLiteral("NewsStoryVerticalModel"));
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
    // Keeping this pointer holds the first page alive after it is closed, so the later comparison
    // cannot be misled by a reused address.
    const auto settings = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(navigation.GoBack());
    container.Get<MainViewModel>()->SettingsCommand()->execute();
    EXPECT_NE(navigation.Current(), settings) << "a new page for each visit";

    // The home page reloads on the shared location manager's regionUpdated: a region detected,
    // then kept by hand from the settings page.
    const auto again = std::dynamic_pointer_cast<SettingsViewModel>(navigation.Current());
    ASSERT_TRUE(again);
    // The spy is attached after the page is open, so it counts only the two changes made below. It
    // watches the manager from the container, which is the one the settings page must use as well.
    QSignalSpy updated(container.Get<Common::ILocationManager>().get(),
                       &Common::ILocationManager::regionUpdated);
    // Region 213 arrives as if detected, which is the first signal.
    container.Get<Common::ILocationManager>()->UpdateRegion(
        true, Common::Models::RegionModel{213, u"Moscow"_qs, {}});
    // Turning detection off sends the second signal although the region stays the same. Moscow is
    // kept as the region chosen by hand, which the page's RegionName shows at the end.
    again->SetIsRegionDetectionEnabled(false);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(container.Get<Common::ILocationManager>()->IsRegionDetectionEnabled());
    EXPECT_EQ(again->RegionName(), u"Moscow"_qs);
}

TEST_F(RegistrationsTest, HostsComeFromTheDeploymentUntilTheStartupAnswerNamesThem)
{
    const auto hosts = container.Get<Common::IHostProvider>();
    // Compared with the fixture's own deployment and not with fixed text, so the test holds
    // whatever values the fake platform was given.
    EXPECT_EQ(hosts->GetHost(Common::HostType::Startup), deployment.startupHost);
    EXPECT_EQ(container.Get<Startup::IStartupClidProvider>()->Clid(), deployment.distributionId);
}

TEST_F(RegistrationsTest, TheDeploymentsCameraPictureStandsInForTheCamera)
{
    // Has to be set before the camera is first resolved. The container was filled in the
    // constructor already, so this also shows that the choice of camera is made on request and not
    // at registration.
    deployment.device.cameraImage = u"/pictures/code.png"_qs;
    const auto camera = container.Get<Tovrin::Platform::ICamera>();
    EXPECT_TRUE(dynamic_cast<Tovrin::Platform::PictureCamera*>(camera.get()));
    const auto devices = Tovrin::Testing::Await(camera->FindAllAsync());
    // ASSERT rather than EXPECT, because the next line reads the first element and would be out of
    // range on an empty list.
    ASSERT_EQ(devices.size(), 1U);
    EXPECT_FALSE(devices[0].panel) << "a picture has no side: the back camera, not turned";
}

/// The application object over the same registrations, started as the platform starts it.
class AppLaunchTest : public RegistrationsTest
{
protected:
    // The body runs after app has been built but before the test starts, so the launches happen
    // without a network.
    AppLaunchTest() { network.SetAvailable(false); }

    // Declared before app, which is built with it, so that it exists first and is destroyed last.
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
    // After a first start or a close by the user, the main page keeps its text and the kept model
    // is emptied. After a termination the kept text replaces the page's. When the application is
    // only activated again, neither is touched: the page still has its state, and the model stays
    // as it was.
    const Case cases[] = {
        {"first start", State::NotRunning, "shown", ""},
        {"after the user closed it", State::ClosedByUser, "shown", ""},
        {"after the system terminated it", State::Terminated, "tombstoned", "tombstoned"},
        {"activated while running", State::Running, "shown", "tombstoned"},
        {"activated while suspended", State::Suspended, "shown", "tombstoned"},
    };
    // These are shared instances, so the test can prepare them before a launch and read from them
    // what the launch did. The same main page goes through all five cases.
    const auto main = container.Get<MainViewModel>();
    const auto tombstones =
        container.Get<Storage::IRepository<Search::App::Models::MainViewTombstoningModel>>();
    const auto settings = container.Get<Tovrin::App::IApplicationSettings>();
    const QString suspensionTime = u"SuspensionTime"_qs;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Shown a minute ago, then suspended with another text kept for a restore.
        main->SetText(u"shown"_qs);
        // A new model for each pass, since the first two cases leave the stored one empty.
        auto kept = std::make_shared<Search::App::Models::MainViewTombstoningModel>();
        kept->Text = u"tombstoned"_qs;
        tombstones->SetModel(kept);
        // Put back on each pass because a launch removes it. The time comes from the current Async
        // clock, not directly from the system.
        settings->SetValue(suspensionTime, Async::CurrentClock().UtcNow().addSecs(-60));

        app.OnLaunched(test.state);
        // OnLaunched may return before its work is done, so the removal of this key is taken as
        // the sign that it has finished. The checks below do not wait, so the page's text and the
        // kept model must be settled before the key goes.
        ASSERT_TRUE(Tovrin::Testing::WaitUntil([&] { return !settings->ContainsKey(suspensionTime); }))
            << "the suspension time is cleared";
        // Must hold for activation as well: launching again may not leave a second main page on
        // screen.
        EXPECT_EQ(container.Get<Mvvm::NavigationService>()->Current(), main);
        EXPECT_EQ(main->Text().toStdString(), test.page);
        EXPECT_EQ(tombstones->Model()->Text.toStdString(), test.tombstone);
    }
}

} // namespace
} // namespace Tovrin::Search::Program
