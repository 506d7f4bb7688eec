/*
 * Fills the container with recipes for the app's services and view models, one function for each
 * area. A recipe is a lambda that asks the container for its own dependencies when it runs, so it
 * may name a service registered further down; what must not arise is a circle of recipes. Backend
 * areas share one shape: a manager calls a communicator, which uses a query builder for the
 * request and a deserializer for the answer. Singletons carry the state that several services
 * share, while result verticals and secondary pages are made anew per request.
 */
#include "app/Program/Registrations.h"

#include "app/ApplicationsManager.h"
#include "app/ClidProvider.h"
#include "app/CountryInitProvider.h"
#include "app/HostProvider.h"
#include "app/InitializationManager.h"
#include "app/LocaleProvider.h"
#include "app/LocationManager.h"
#include "app/Models/MainModel.h"
#include "app/PluralsFactory.h"
#include "app/StartupClidProvider.h"
#include "app/TileManager.h"
#include "app/UpdateManager.h"
#include "app/UserAgentProvider.h"
#include "app/UuidProvider.h"
#include "app/ViewModels/About/AboutViewModel.h"
#include "app/ViewModels/Browser/WebBrowserNavigator.h"
#include "app/ViewModels/Browser/WebBrowserViewModel.h"
#include "app/ViewModels/Converter/ConverterVerticalViewModel.h"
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
#include "backend/converter/ConverterManager.h"
#include "backend/converter/ConverterQueryBuilder.h"
#include "backend/converter/Dto/ConverterResponse.h"
#include "backend/kavlo/Dto/KavloResponse.h"
#include "backend/kavlo/KavloCommunicator.h"
#include "backend/kavlo/KavloManager.h"
#include "backend/kavlo/KavloQueryBuilder.h"
#include "backend/locusia/CachedLocusiaManager.h"
#include "backend/locusia/LocusiaCommunicator.h"
#include "backend/locusia/LocusiaQueryBuilder.h"
#include "backend/locusia/LocusiaResponseDeserializer.h"
#include "backend/locusia/LocusiaUrlProvider.h"
#include "backend/logs/DeviceInfoEventService.h"
#include "backend/logs/GeoEventService.h"
#include "backend/logs/LogsCommunicator.h"
#include "backend/logs/LogsQueryBuilder.h"
#include "backend/logs/LogsSerializer.h"
#include "backend/logs/LogsService.h"
#include "backend/logs/TimeSyncEventService.h"
#include "backend/serp/SerpCommunicator.h"
#include "backend/serp/SerpManager.h"
#include "backend/serp/SerpQueryBuilder.h"
#include "backend/startup/FeaturesProvider.h"
#include "backend/startup/StartupCommunicator.h"
#include "backend/startup/StartupDeserializer.h"
#include "backend/startup/StartupManager.h"
#include "backend/startup/StartupQueryBuilder.h"
#include "backend/suggest/HistoryManager.h"
#include "backend/suggest/SuggestCommunicator.h"
#include "backend/suggest/SuggestManager.h"
#include "backend/suggest/SuggestQueryBuilder.h"
#include "base/App/ApplicationInfoProvider.h"
#include "base/App/ApplicationLifetimeService.h"
#include "base/App/ApplicationSettings.h"
#include "base/App/StoreLauncher.h"
#include "base/Common/Dialer.h"
#include "base/Common/Launcher.h"
#include "base/Common/Scheduler.h"
#include "base/Geolocation/LocationProvider.h"
#include "base/Hardware/DeviceInfoProvider.h"
#include "base/Http/Counter.h"
#include "base/Http/DummyCounter.h"
#include "base/Http/NetworkInformationProvider.h"
#include "base/Serialization/JsonSerializer.h"
#include "base/Serialization/StringDeserializer.h"
#include "base/Storage/ApplicationSettingsRepository.h"
#include "base/Storage/LocalFileAsyncRepository.h"
#include "base/Storage/LocalFileRepository.h"
#include "platform/HttpClient.h"
#include "platform/PictureCamera.h"
#include "platform/QtCamera.h"
#include "platform/ShellServices.h"
#include "speech-bridge/Speech/SpeechRegistrations.h"

namespace Tovrin::Search::Program {
namespace {

using Mvvm::Container;

/// A picture that the user saves comes whole, at its full size.
constexpr qint64 SavedPictureMaxSize = qint64{32} << 20;

/// The registered service that a constructor takes by reference.
template <class T> T& Use(Container& container)
{
    // The shared pointer from Get is gone when this line ends, so the reference lives only as long
    // as the container or another owner keeps the object. T must therefore be registered as a
    // Singleton or an Instance. With a PerRequest type such as ScannerViewModel nobody would own
    // the new object, and the reference would dangle at once.
    return *container.Get<T>();
}

/// Platform services are the program's; the container only hands them out.
template <class T> std::shared_ptr<T> Unowned(T& service)
{
    // The empty deleter makes the end of the last pointer a no-op, since the default one would
    // call delete on objects that are locals of main. Those objects have to outlive every use of
    // the container.
    return std::shared_ptr<T>(&service, [](T*) {});
}

// One JSON class serves under two interfaces: AddJson registers it for models that are written and
// read back, AddJsonDeserializer for answers that are only read.
template <class T> using Json = Serialization::JsonSerializer<T>;
template <class T> using Serializer = Serialization::ISerializerDeserializer<T>;
template <class T> using Deserializer = Serialization::IDeserializer<T>;
template <class T> using Repository = Storage::IRepository<T>;
template <class T> using AsyncRepository = Storage::IAsyncRepository<T>;
// The pair of parameter and answer types is the key, so each backend's communicator is found by
// its own pair.
template <class P, class R> using Communicator = Http::ICommunicator<P, R>;
template <class P> using QueryBuilder = Http::IQueryBuilder<P>;

template <class T> void AddJson(Container& container)
{
    // The key is the two-way interface, which is what the three repository helpers below ask for.
    container.Singleton<Serializer<T>>([](Container&) { return std::make_shared<Json<T>>(); });
}

template <class T> void AddJsonDeserializer(Container& container)
{
    container.Singleton<Deserializer<T>>([](Container&) { return std::make_shared<Json<T>>(); });
}

template <class T> void AddSettingsRepository(Container& container)
{
    // T needs AddJson as well, before or after this call: the serializer is looked up when the
    // repository is built, not here.
    container.Singleton<Repository<T>>([](Container& c) {
        return std::make_shared<Storage::ApplicationSettingsRepository<T>>(
            Use<Tovrin::App::IApplicationSettings>(c), Use<Serializer<T>>(c));
    });
}

template <class T> void AddFileRepository(Container& container)
{
    // The Repository key is the same as in the settings variant, so a model takes one helper or
    // the other, and its users need not know where it is stored.
    container.Singleton<Repository<T>>([](Container& c) {
        return std::make_shared<Storage::LocalFileRepository<T>>(Use<Tovrin::Platform::ILocalFolder>(c),
                                                                 Use<Serializer<T>>(c));
    });
}

template <class T> void AddAsyncFileRepository(Container& container)
{
    container.Singleton<AsyncRepository<T>>([](Container& c) {
        // This repository is handed the serializer's shared pointer, where the two synchronous
        // ones get a reference, so it can share in the ownership.
        return std::make_shared<Storage::LocalFileAsyncRepository<T>>(Use<Tovrin::Platform::ILocalFolder>(c),
                                                                      c.Get<Serializer<T>>());
    });
}

// Unowned takes T from the type of the PlatformServices member, and that type becomes the key. A
// recipe must ask for exactly that type: IGeolocator, for instance, not the Geolocator that main
// creates.
void AddPlatform(Container& c, const PlatformServices& platform)
{
    c.Instance(Unowned(platform.deployment));
    c.Instance(Unowned(platform.settings));
    c.Instance(Unowned(platform.localFolder));
    c.Instance(Unowned(platform.deviceFacts));
    c.Instance(Unowned(platform.screenFacts));
    c.Instance(Unowned(platform.packageInfo));
    c.Instance(Unowned(platform.geolocator));
    c.Instance(Unowned(platform.networkState));
    c.Instance(Unowned(platform.lifecycle));
    c.Instance(Unowned(platform.uriLauncher));
    c.Instance(Unowned(platform.installedPackages));
    c.Instance(Unowned(platform.notices));
    c.Instance(Unowned(platform.confirmations));
    c.Instance(Unowned(platform.tile));
    c.Instance(Unowned(platform.applicationView));
}

/// The main page's restore and reset, as the lifecycle manager calls them.
class MainPage final : public App::ITombstonedPage
{
public:
    // Receives the same MainViewModel that the navigation shows, so a restore or reset acts on the
    // visible page's state.
    explicit MainPage(std::shared_ptr<App::ViewModels::MainViewModel> mainViewModel)
        : _mainViewModel(std::move(mainViewModel))
    {}
    void Restore() override { _mainViewModel->Restore(); }
    void Reset() override { _mainViewModel->Reset(); }

private:
    std::shared_ptr<App::ViewModels::MainViewModel> _mainViewModel;
};

// Registers the services that wrap the platform, plus the app's own providers and managers.
// Several of them lean on repositories from later functions, such as Repository<StartupModel> from
// AddStartup, so this function does not stand alone.
void AddShellServices(Container& c)
{
    using namespace Tovrin::App;
    using Deployment = Platform::DeploymentSettings;
    // Unqualified App means the nearer Tovrin::Search::App, so the types of Tovrin::App are
    // reached through the using directive. Common differs in the same way from Tovrin::Common.
    c.Singleton<IApplicationInfoProvider>([](Container& c) {
        return std::make_shared<ApplicationInfoProvider>(Use<Tovrin::Platform::IPackageInfo>(c));
    });
    c.Singleton<IApplicationLifetimeService>([](Container& c) {
        return std::make_shared<ApplicationLifetimeService>(Use<Tovrin::Platform::IApplicationLifecycle>(c));
    });
    // The settings repositories made by AddSettingsRepository work through this one object, next
    // to services that use it directly, such as UuidProvider and CountryInitProvider.
    c.Singleton<IApplicationSettings>([](Container& c) {
        return std::make_shared<ApplicationSettings>(Use<Tovrin::Platform::ISettingsStore>(c));
    });
    c.Singleton<IApplicationsManager>([](Container& c) {
        return std::make_shared<App::ApplicationsManager>(Use<Tovrin::Platform::IInstalledPackages>(c),
                                                          Use<Deployment>(c));
    });
    // Built over the stored StartupModel and used for search requests. The startup request itself
    // takes IStartupClidProvider, which rests on the deployment settings instead.
    c.Singleton<Common::IClidProvider>([](Container& c) {
        return std::make_shared<App::ClidProvider>(Use<Repository<Startup::StartupModel>>(c));
    });
    // One counter serves the communicators of every backend registered here, because each of them
    // asks for ICounter.
    c.Singleton<Http::ICounter>([](Container&) { return std::make_shared<Http::Counter>(); });
    // Saving and sharing pictures: a picture saved whole may be larger than any answer.
    c.Singleton<Tovrin::Platform::IHttpClient>([](Container&) {
        // 32 << 20 is 33,554,432 bytes, or 32 MiB. The limit is the second argument, so the
        // default silence timeout has to be written out.
        return std::make_shared<Tovrin::Platform::HttpClient>(
            Tovrin::Platform::HttpClient::DefaultSilenceTimeout, SavedPictureMaxSize);
    });
    c.Singleton<Tovrin::Platform::IPictureLibrary>(
        [](Container&) { return std::make_shared<Tovrin::Platform::PictureLibrary>(); });
    // Sharing needs the clipboard and a notice presenter; IClipboard is registered a few lines
    // further down, which works because this recipe runs later.
    c.Singleton<Tovrin::Platform::IShareService>([](Container& c) {
        return std::make_shared<Tovrin::Platform::ClipboardShareService>(
            Use<Tovrin::Platform::IClipboard>(c), Use<Tovrin::Platform::INoticePresenter>(c));
    });
    // The camera: the deployment's picture where it names one, else the system's cameras.
    c.Singleton<Tovrin::Platform::ICamera>([](Container& c) -> std::shared_ptr<Tovrin::Platform::ICamera> {
        // The branches return pointers to different classes, so the lambda names its return type.
        // The choice is made once, when the camera is first asked for.
        if (const auto& picture = Use<Deployment>(c).device.cameraImage)
            return std::make_shared<Tovrin::Platform::PictureCamera>(*picture);
        return std::make_shared<Tovrin::Platform::QtCamera>();
    });
    c.Singleton<Tovrin::Platform::IClipboard>(
        [](Container&) { return std::make_shared<Tovrin::Platform::SystemClipboard>(); });
    // StartupManager and LocaleProvider share this object. It is built from the settings alone; if
    // it needed IStartupManager, the startup query would need the locale, the locale the country,
    // and the country the startup again.
    c.Singleton<Common::ICountryInitProvider>([](Container& c) {
        return std::make_shared<App::CountryInitProvider>(Use<IApplicationSettings>(c));
    });
    c.Singleton<Deserializer<QString>>(
        [](Container&) { return std::make_shared<Serialization::StringDeserializer>(); });
    c.Singleton<Hardware::IDeviceInfoProvider>([](Container& c) {
        return std::make_shared<Hardware::DeviceInfoProvider>(Use<Tovrin::Platform::IDeviceFacts>(c),
                                                              Use<Tovrin::Platform::IScreenFacts>(c));
    });
    c.Singleton<Tovrin::Common::IDialer>([](Container& c) {
        return std::make_shared<Tovrin::Common::Dialer>(Use<Tovrin::Platform::IUriLauncher>(c));
    });
    c.Singleton<Startup::IFeaturesProvider>([](Container& c) {
        return std::make_shared<Startup::FeaturesProvider>(Use<Repository<Startup::StartupModel>>(c));
    });
    c.Singleton<Common::IHostProvider>([](Container& c) {
        return std::make_shared<App::HostProvider>(Use<Repository<Startup::StartupModel>>(c),
                                                   Use<Deployment>(c));
    });
    c.Singleton<App::IUpdateManager>([](Container& c) {
        return std::make_shared<App::UpdateManager>(
            Use<IApplicationInfoProvider>(c), Use<IApplicationSettings>(c),
            Use<Repository<App::Models::MainModel>>(c), Use<Platform::ILocalFolder>(c));
    });
    c.Singleton<App::ITileManager>(
        [](Container& c) { return std::make_shared<App::TileManager>(Use<Platform::ITile>(c)); });
    c.Singleton<App::ITombstonedPage>(
        [](Container& c) { return std::make_shared<MainPage>(c.Get<App::ViewModels::MainViewModel>()); });
    // Building this manager pulls in startup, logs, the saved page state and the main page.
    // App::OnLaunched asks for it only after showing the main page, and suspension and resumption
    // later go through the same object.
    c.Singleton<App::IInitializationManager>([](Container& c) {
        return std::make_shared<App::InitializationManager>(
            Use<IApplicationSettings>(c), Use<Logs::IDeviceInfoEventService>(c),
            Use<Logs::IGeoEventService>(c), Use<Logs::ILogsService>(c),
            Use<Repository<App::Models::MainViewTombstoningModel>>(c), Use<Common::IStartupManager>(c),
            c.Get<App::ITileManager>(), c.Get<App::IUpdateManager>(), Use<App::ITombstonedPage>(c),
            Use<App::ViewModels::KavloViewModel>(c));
    });
    c.Singleton<Tovrin::Common::ILauncher>([](Container& c) {
        return std::make_shared<Tovrin::Common::Launcher>(Use<Tovrin::Platform::IUriLauncher>(c));
    });
    // Has to be a singleton for the locale to settle once: LocaleProvider keeps its first full
    // locale in the object, and a second instance could settle on another.
    c.Singleton<Common::ILocaleProvider>([](Container& c) {
        return std::make_shared<App::LocaleProvider>(Use<Common::ICountryInitProvider>(c));
    });
    // No parent is passed, so the shared pointer is the sole owner of this QObject, and
    // regionUpdated comes from one sender for every listener.
    c.Singleton<Common::ILocationManager>([](Container& c) {
        return std::make_shared<App::LocationManager>(Use<Repository<App::Models::MainModel>>(c));
    });
    c.Singleton<Geolocation::ILocationProvider>([](Container& c) {
        return std::make_shared<Geolocation::LocationProvider>(Use<Tovrin::Platform::IGeolocator>(c));
    });
    c.Singleton<Http::INetworkInformationProvider>([](Container& c) {
        return std::make_shared<Http::NetworkInformationProvider>(Use<Tovrin::Platform::INetworkState>(c));
    });
    c.Singleton<Tovrin::Common::IScheduler>([](Container& c) {
        return std::make_shared<Tovrin::Common::Scheduler>(Use<IApplicationLifetimeService>(c));
    });
    c.Singleton<IStoreLauncher>([](Container& c) {
        return std::make_shared<StoreLauncher>(Use<Tovrin::Common::ILauncher>(c),
                                               Use<Tovrin::Platform::IPackageInfo>(c));
    });
    c.Singleton<Http::IUserAgentProvider>([](Container& c) {
        return std::make_shared<App::UserAgentProvider>(Use<IApplicationInfoProvider>(c),
                                                        Use<Hardware::IDeviceInfoProvider>(c));
    });
    c.Singleton<Common::IUuidProvider>(
        [](Container& c) { return std::make_shared<App::UuidProvider>(Use<IApplicationSettings>(c)); });
    // The speech engine's location adapter comes with voice search's registrations.
    c.Singleton<App::WeatherAppLauncher>([](Container& c) {
        return std::make_shared<App::WeatherAppLauncher>(
            Use<IApplicationSettings>(c), Use<IApplicationsManager>(c), Use<Tovrin::Common::ILauncher>(c),
            Use<Common::ILocationManager>(c));
    });
    // Registered under its own class, so a request for ICounter still yields the Counter above.
    c.Singleton<Http::DummyCounter>([](Container&) { return std::make_shared<Http::DummyCounter>(); });
    // The factory is shared, the plural rules are not: GetPlurals makes a new object at each call
    // from the language of that moment.
    c.Singleton<App::PluralsFactory>(
        [](Container& c) { return std::make_shared<App::PluralsFactory>(Use<Common::ILocaleProvider>(c)); });
}

void AddStoredAppModels(Container& c)
{
    AddJson<App::Models::MainModel>(c);
    // The region choice goes into the application settings, the page state below into a file of
    // the local folder.
    AddSettingsRepository<App::Models::MainModel>(c);
    AddJson<App::Models::MainViewTombstoningModel>(c);
    // The main view model, the lifecycle manager and several verticals use this one repository, so
    // what one of them records is there for the others to save or restore.
    AddFileRepository<App::Models::MainViewTombstoningModel>(c);
}

// Startup sits beneath the other backend services: suggest, search, Kavlo and logs take
// IStartupManager. Its own recipes must not lead back to any of them.
void AddStartup(Container& c)
{
    using namespace Startup;
    c.Singleton<Communicator<StartupParameters, Dto::StartupResponse>>([](Container& c) {
        // No ILogsService here, unlike the suggest and search communicators. LogsService needs
        // IStartupManager, which needs this communicator, so taking it would close a circle.
        return std::make_shared<StartupCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<Dto::StartupResponse>>(), Use<Http::IUserAgentProvider>(c),
            Use<IStartupQueryBuilder>(c));
    });
    c.Singleton<Deserializer<Dto::StartupResponse>>(
        [](Container&) { return std::make_shared<StartupDeserializer>(); });
    // The manager shares this repository with ClidProvider, FeaturesProvider and HostProvider, so
    // all four work on one StartupModel.
    AddSettingsRepository<StartupModel>(c);
    AddJson<StartupModel>(c);
    c.Singleton<IStartupClidProvider>([](Container& c) {
        return std::make_shared<App::StartupClidProvider>(Use<Tovrin::Platform::DeploymentSettings>(c));
    });
    c.Singleton<Common::IStartupManager>([](Container& c) {
        return std::make_shared<StartupManager>(Use<Communicator<StartupParameters, Dto::StartupResponse>>(c),
                                                Use<Common::ICountryInitProvider>(c),
                                                Use<Repository<StartupModel>>(c),
                                                Use<Common::IUuidProvider>(c));
    });
    // While no country is known, ILocaleProvider returns the culture's own name, so an early
    // startup request can carry, say, ru-RU and a later one ru-UA.
    c.Singleton<IStartupQueryBuilder>([](Container& c) {
        return std::make_shared<StartupQueryBuilder>(
            Use<Common::IHostProvider>(c), Use<Tovrin::App::IApplicationInfoProvider>(c),
            Use<Common::IUuidProvider>(c), Use<IStartupClidProvider>(c), Use<Common::ILocaleProvider>(c),
            Use<Hardware::IDeviceInfoProvider>(c), Use<Geolocation::ILocationProvider>(c));
    });
}

void AddSuggest(Container& c)
{
    using namespace Suggest;
    c.Singleton<Communicator<SuggestParameters, Dto::SuggestResponse>>([](Container& c) {
        return std::make_shared<SuggestCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<Dto::SuggestResponse>>(), Use<QueryBuilder<SuggestParameters>>(c),
            Use<Http::IUserAgentProvider>(c), Use<Logs::ILogsService>(c));
    });
    AddJsonDeserializer<Dto::SuggestResponse>(c);
    // SuggestManager, SuggestViewModel and MainViewModel use this one history, so a change made
    // through one of them shows in the others.
    c.Singleton<IHistoryManager>([](Container& c) {
        return std::make_shared<HistoryManager>(Use<Repository<Models::HistoryModel>>(c));
    });
    AddSettingsRepository<Models::HistoryModel>(c);
    AddJson<Models::HistoryModel>(c);
    c.Singleton<ISuggestManager>([](Container& c) {
        return std::make_shared<SuggestManager>(Use<Communicator<SuggestParameters, Dto::SuggestResponse>>(c),
                                                Use<IHistoryManager>(c), Use<Common::IStartupManager>(c));
    });
    // Registered under the general QueryBuilder key, while startup has an interface of its own,
    // IStartupQueryBuilder. The communicator's recipe must ask for the same key.
    c.Singleton<QueryBuilder<SuggestParameters>>([](Container& c) {
        return std::make_shared<SuggestQueryBuilder>(
            Use<Tovrin::App::IApplicationInfoProvider>(c), Use<Hardware::IDeviceInfoProvider>(c),
            Use<Common::IHostProvider>(c), Use<Common::ILocaleProvider>(c),
            Use<Geolocation::ILocationProvider>(c), Use<Common::IUuidProvider>(c));
    });
}

void AddSerp(Container& c)
{
    using namespace Serp;
    c.Singleton<Communicator<SerpParameters, Dto::SerpResponse>>([](Container& c) {
        return std::make_shared<SerpCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<Dto::SerpResponse>>(), Use<QueryBuilder<SerpParameters>>(c),
            Use<Http::IUserAgentProvider>(c), Use<Logs::ILogsService>(c),
            Use<Logs::ITimeSyncEventService>(c));
    });
    AddJsonDeserializer<Dto::SerpResponse>(c);
    // The sites, images, video, news article and translation verticals are given this manager, as
    // is the main view model; they share one instance.
    c.Singleton<ISerpManager>([](Container& c) {
        return std::make_shared<SerpManager>(Use<Communicator<SerpParameters, Dto::SerpResponse>>(c),
                                             Use<Common::IStartupManager>(c),
                                             Use<Http::INetworkInformationProvider>(c));
    });
    c.Singleton<QueryBuilder<SerpParameters>>([](Container& c) {
        return std::make_shared<SerpQueryBuilder>(
            Use<Tovrin::App::IApplicationInfoProvider>(c), Use<Hardware::IDeviceInfoProvider>(c),
            Use<Common::IHostProvider>(c), Use<Common::ILocaleProvider>(c),
            Use<Geolocation::ILocationProvider>(c), Use<Common::IUuidProvider>(c),
            Use<Common::IClidProvider>(c));
    });
}

void AddLocusia(Container& c)
{
    using namespace Tovrin::Locusia;
    // Neither ILogsService nor IStartupManager appears in the Locusia recipes, so a region lookup
    // does not depend on startup.
    c.Singleton<Communicator<LocusiaParameters, LocusiaResponse>>([](Container& c) {
        return std::make_shared<LocusiaCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<LocusiaResponse>>(), Use<QueryBuilder<LocusiaParameters>>(c),
            Use<Http::IUserAgentProvider>(c));
    });
    c.Singleton<Deserializer<LocusiaResponse>>(
        [](Container&) { return std::make_shared<LocusiaResponseDeserializer>(); });
    // SettingsViewModel is made anew for each request, so what this manager keeps between lookups
    // has to live in a singleton.
    c.Singleton<ILocusiaManager>([](Container& c) {
        return std::make_shared<CachedLocusiaManager>(
            Use<Communicator<LocusiaParameters, LocusiaResponse>>(c));
    });
    c.Singleton<ILocusiaUrlProvider>([](Container& c) {
        return std::make_shared<LocusiaUrlProvider>(Use<Tovrin::Platform::DeploymentSettings>(c).regionHost);
    });
    c.Singleton<QueryBuilder<LocusiaParameters>>(
        [](Container& c) { return std::make_shared<LocusiaQueryBuilder>(Use<ILocusiaUrlProvider>(c)); });
}

void AddKavlo(Container& c)
{
    using namespace Kavlo;
    // Loads and saves are asynchronous for this model, so its users ask for the AsyncRepository
    // key and not for Repository.
    AddAsyncFileRepository<Models::KavloModel>(c);
    c.Singleton<Communicator<KavloParameters, Dto::KavloResponse>>([](Container& c) {
        return std::make_shared<KavloCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<Dto::KavloResponse>>(), Use<QueryBuilder<KavloParameters>>(c),
            Use<Http::IUserAgentProvider>(c));
    });
    AddJsonDeserializer<Dto::KavloResponse>(c);
    // KavloManager, KavloViewModel and ServicesViewModel work with the same repository object, so
    // they share one stored model.
    c.Singleton<IKavloManager>([](Container& c) {
        return std::make_shared<KavloManager>(
            Use<Communicator<KavloParameters, Dto::KavloResponse>>(c), Use<Common::ILocationManager>(c),
            Use<Http::INetworkInformationProvider>(c), Use<AsyncRepository<Models::KavloModel>>(c),
            Use<Common::IStartupManager>(c));
    });
    AddJson<Models::KavloModel>(c);
    c.Singleton<QueryBuilder<KavloParameters>>([](Container& c) {
        return std::make_shared<KavloQueryBuilder>(
            Use<Tovrin::App::IApplicationInfoProvider>(c), Use<Hardware::IDeviceInfoProvider>(c),
            Use<Common::IHostProvider>(c), Use<Common::ILocaleProvider>(c),
            Use<Geolocation::ILocationProvider>(c), Use<Common::IUuidProvider>(c));
    });
}

// Logs depend on startup, never the other way round: LogsService takes IStartupManager, and the
// event services take ILogsService.
void AddLogs(Container& c)
{
    using namespace Logs;
    AddAsyncFileRepository<LogsModel>(c);
    c.Singleton<Communicator<LogsData, LogsResponse>>([](Container& c) {
        return std::make_shared<LogsCommunicator>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<LogsResponse>>(), Use<QueryBuilder<LogsData>>(c),
            Use<Http::IUserAgentProvider>(c), Use<Tovrin::App::IApplicationInfoProvider>(c),
            Use<Hardware::IDeviceInfoProvider>(c), c.Get<ILogsSerializer>(), Use<Common::IUuidProvider>(c));
    });
    AddJsonDeserializer<LogsResponse>(c);
    c.Singleton<IDeviceInfoEventService>([](Container& c) {
        return std::make_shared<DeviceInfoEventService>(Use<Tovrin::App::IApplicationSettings>(c),
                                                        Use<ILogsService>(c),
                                                        Use<Hardware::IDeviceInfoProvider>(c));
    });
    c.Singleton<IGeoEventService>([](Container& c) {
        return std::make_shared<GeoEventService>(Use<ILogsService>(c),
                                                 Use<Geolocation::ILocationProvider>(c));
    });
    c.Singleton<ILogsSerializer>([](Container& c) {
        const auto& deployment = Use<Tovrin::Platform::DeploymentSettings>(c);
        // The device identifier and the two deployment values are read once, when the serializer
        // is first built, and serve for the rest of the run.
        return std::make_shared<LogsSerializer>(Use<Hardware::IDeviceInfoProvider>(c).DeviceId2(),
                                                deployment.searchLogSalt, deployment.searchLogIv);
    });
    c.Singleton<ILogsService>([](Container& c) {
        return std::make_shared<LogsService>(
            Use<AsyncRepository<LogsModel>>(c), Use<Communicator<LogsData, LogsResponse>>(c),
            Use<Common::IStartupManager>(c), Use<Common::IUuidProvider>(c),
            Use<Hardware::IDeviceInfoProvider>(c), Use<Tovrin::App::IApplicationInfoProvider>(c));
    });
    c.Singleton<QueryBuilder<LogsData>>(
        [](Container& c) { return std::make_shared<LogsQueryBuilder>(Use<Common::IHostProvider>(c)); });
    c.Singleton<Serialization::ISerializer<LogsData>>(
        [](Container&) { return std::make_shared<Json<LogsData>>(); });
    AddJson<LogsModel>(c);
    c.Singleton<ITimeSyncEventService>([](Container& c) {
        return std::make_shared<TimeSyncEventService>(Use<Tovrin::App::IApplicationSettings>(c),
                                                      Use<ILogsService>(c));
    });
}

void AddConverter(Container& c)
{
    using namespace Converter;
    c.Singleton<Communicator<ConverterParameters, Dto::ConverterResponse>>([](Container& c) {
        // The general HttpCommunicator is enough here, so no derived class is named; like the
        // region lookup, it takes no ILogsService.
        return std::make_shared<Http::HttpCommunicator<ConverterParameters, Dto::ConverterResponse>>(
            Use<Http::ICounter>(c), Use<Http::INetworkInformationProvider>(c),
            c.Get<Deserializer<Dto::ConverterResponse>>(), Use<QueryBuilder<ConverterParameters>>(c),
            Use<Http::IUserAgentProvider>(c));
    });
    c.Singleton<IConverterManager>([](Container& c) {
        return std::make_shared<ConverterManager>(
            Use<Communicator<ConverterParameters, Dto::ConverterResponse>>(c));
    });
    AddJsonDeserializer<Dto::ConverterResponse>(c);
    // The builder is given no services at all, so neither host nor locale reaches it through the
    // container.
    c.Singleton<QueryBuilder<ConverterParameters>>(
        [](Container&) { return std::make_shared<ConverterQueryBuilder>(); });
}

// The singletons here are the view models that longer-lived objects refer to, MainViewModel,
// KavloViewModel and SuggestViewModel, and the browser navigator. The rest are made anew for each
// request and belong to whoever asked for them.
void AddViewModels(Container& c)
{
    using namespace App::ViewModels;
    // The result verticals, each keyed by the simple name of its model's type.
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            // The verticals share the IVerticalViewModel key and differ by the string. The string
            // has to match the model type's name letter for letter: SitesVerticalModel leads here,
            // while a new vertical without an entry has no recipe to be found.
            return std::make_shared<SitesVerticalViewModel>(
                Use<Serp::ISerpManager>(c), Use<Repository<App::Models::MainViewTombstoningModel>>(c));
        },
        QStringLiteral("SitesVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            return std::make_shared<ImagesVerticalViewModel>(
                Use<Serp::ISerpManager>(c), Use<Repository<App::Models::MainViewTombstoningModel>>(c),
                Use<Hardware::IDeviceInfoProvider>(c));
        },
        QStringLiteral("ImagesVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            return std::make_shared<VideoVerticalViewModel>(
                Use<Serp::ISerpManager>(c), Use<Repository<App::Models::MainViewTombstoningModel>>(c));
        },
        QStringLiteral("VideoVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            // Among the three news verticals only the article list needs the manager and the saved
            // state; the rubric and story ones are built from nothing.
            return std::make_shared<NewsArticlesVerticalViewModel>(
                Use<Serp::ISerpManager>(c), Use<Repository<App::Models::MainViewTombstoningModel>>(c));
        },
        QStringLiteral("NewsArticlesVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container&) { return std::make_shared<NewsRubricVerticalViewModel>(); },
        QStringLiteral("NewsRubricVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container&) { return std::make_shared<NewsStoryVerticalViewModel>(); },
        QStringLiteral("NewsStoryVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            return std::make_shared<MapsVerticalViewModel>(Use<Geolocation::ILocationProvider>(c));
        },
        QStringLiteral("MapsVerticalModel"));
    c.PerRequest<IVerticalViewModel>([](Container&) { return std::make_shared<WeatherVerticalViewModel>(); },
                                     QStringLiteral("WeatherVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            // Translation has the search manager but gets no saved-state repository, so it records
            // nothing there itself.
            return std::make_shared<TranslationVerticalViewModel>(Use<Serp::ISerpManager>(c));
        },
        QStringLiteral("TranslationVerticalModel"));
    c.PerRequest<IVerticalViewModel>(
        [](Container& c) {
            return std::make_shared<ConverterVerticalViewModel>(Use<Converter::IConverterManager>(c));
        },
        QStringLiteral("ConverterVerticalModel"));
    c.PerRequest<ImagesViewModel>(
        [](Container& c) { return std::make_shared<ImagesViewModel>(Use<MainViewModel>(c)); });
    // Takes MainViewModel, as ImagesViewModel does, so MainViewModel's own recipe must not ask for
    // either of these types.
    c.PerRequest<MoreVerticalViewModel>([](Container& c) {
        return std::make_shared<MoreVerticalViewModel>(
            Use<Repository<App::Models::MainViewTombstoningModel>>(c), Use<Startup::IFeaturesProvider>(c),
            Use<Tovrin::Common::ILauncher>(c), Use<MainViewModel>(c));
    });
    // MainViewModel and the lifecycle manager both receive this view model, and they have to act
    // on the same one.
    c.Singleton<KavloViewModel>([](Container& c) {
        return std::make_shared<KavloViewModel>(Use<Common::ILocationManager>(c),
                                                Use<Kavlo::IKavloManager>(c),
                                                Use<AsyncRepository<Kavlo::Models::KavloModel>>(c));
    });
    c.PerRequest<ServicesViewModel>([](Container& c) {
        return std::make_shared<ServicesViewModel>(Use<AsyncRepository<Kavlo::Models::KavloModel>>(c),
                                                   Use<Mvvm::NavigationService>(c));
    });
    // A new object at each request, yet the region choice survives, since it lives in
    // ILocationManager's stored model.
    c.PerRequest<SettingsViewModel>([](Container& c) {
        return std::make_shared<SettingsViewModel>(
            Use<Common::ILocationManager>(c), Use<Locusia::ILocusiaManager>(c),
            Use<Tovrin::Common::ILauncher>(c), Use<Mvvm::NavigationService>(c));
    });
    // App::OnLaunched compares this object with the page the navigation shows. That works only
    // with a singleton: a new object at each request would never be equal, and the app would
    // navigate again at each activation.
    c.Singleton<MainViewModel>([](Container& c) {
        // KavloViewModel is passed as a shared pointer, SuggestViewModel as a reference that
        // relies on the container to keep it alive.
        return std::make_shared<MainViewModel>(
            Use<Mvvm::NavigationService>(c), Use<Mvvm::EventAggregator>(c),
            Use<Repository<App::Models::MainViewTombstoningModel>>(c), Use<Serp::ISerpManager>(c),
            Use<Suggest::IHistoryManager>(c), Use<Http::INetworkInformationProvider>(c),
            Use<Common::ISpeechRecognizerLauncher>(c), c.Get<KavloViewModel>(), Use<SuggestViewModel>(c),
            Use<Tovrin::Platform::INoticePresenter>(c), Use<IConfirmationPresenter>(c));
    });
    // Has to be a singleton because MainViewModel is handed only a reference to it.
    c.Singleton<SuggestViewModel>([](Container& c) {
        return std::make_shared<SuggestViewModel>(Use<Suggest::IHistoryManager>(c),
                                                  Use<Suggest::ISuggestManager>(c));
    });
    c.PerRequest<AboutViewModel>([](Container& c) {
        return std::make_shared<AboutViewModel>(
            Use<Tovrin::App::IApplicationInfoProvider>(c), Use<Hardware::IDeviceInfoProvider>(c),
            Use<Tovrin::Common::ILauncher>(c), Use<Common::ILocaleProvider>(c),
            Use<Tovrin::App::IStoreLauncher>(c), Use<Common::IUuidProvider>(c),
            Use<Mvvm::NavigationService>(c));
    });
    c.PerRequest<WebBrowserViewModel>([](Container& c) {
        return std::make_shared<WebBrowserViewModel>(Use<Tovrin::Platform::IApplicationView>(c),
                                                     Use<Mvvm::NavigationService>(c));
    });
    c.Singleton<IWebBrowserNavigator>(
        [](Container& c) { return std::make_shared<WebBrowserNavigator>(Use<Mvvm::NavigationService>(c)); });
    // Each scanner page gets a new view model but the same camera, as ICamera is a singleton; the
    // deployment's picture choice therefore holds for all of them.
    c.PerRequest<ScannerViewModel>([](Container& c) {
        return std::make_shared<ScannerViewModel>(
            Use<Hardware::IDeviceInfoProvider>(c), Use<Mvvm::EventAggregator>(c),
            Use<Tovrin::Common::ILauncher>(c), Use<Mvvm::NavigationService>(c),
            Use<Tovrin::Platform::ICamera>(c), Use<Tovrin::Platform::IClipboard>(c),
            Use<Tovrin::Platform::IApplicationLifecycle>(c));
    });
    // The speech page's view model comes with voice search's registrations.
}

} // namespace

// App::Configure has this run once to fill the container. The recipes name services across groups
// in both directions, so the order of the calls matters little; what counts is that every group is
// in place before a service is first asked for.
void AddRegistrations(Mvvm::Container& container, const PlatformServices& platform)
{
    AddPlatform(container, platform);
    AddShellServices(container);
    AddStoredAppModels(container);
    AddStartup(container);
    AddSuggest(container);
    AddSerp(container);
    AddLocusia(container);
    AddKavlo(container);
    AddLogs(container);
    AddConverter(container);
    App::Speech::RegisterSpeech(container);
    AddViewModels(container);
}

} // namespace Tovrin::Search::Program
