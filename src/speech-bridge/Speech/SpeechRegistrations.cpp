/*
 * Wires voice search into the app's container. Each registration is a factory that looks up its
 * dependencies when it runs, so an entry may rely on one registered after it. The engine defers
 * further: its factory only stores callbacks, and the settings and platform services are looked up
 * when the engine is configured.
 */
#include "speech-bridge/Speech/SpeechRegistrations.h"

#include "platform/Deployment.h"
#include "speech-bridge/Speech/LibrarySpeechEngine.h"
#include "speech-bridge/Speech/ParlotuneLocationProvider.h"
#include "speech-bridge/Speech/SpeechRecognizerLauncher.h"
#include "speech-bridge/ViewModels/SpeechRecognizerViewModel.h"

namespace Tovrin::Search::App::Speech {

void RegisterSpeech(Mvvm::Container& container)
{
    container.Singleton<Common::ISpeechRecognizerLauncher>([](Mvvm::Container& c) {
        // The callback shares ownership of the locale provider, whereas the launcher holds the
        // navigation service by reference and needs it to outlive the launcher.
        auto locale = c.Get<Common::ILocaleProvider>();
        return std::make_shared<SpeechRecognizerLauncher>(*c.Get<Mvvm::NavigationService>(),
                                                          [locale] { return locale->GetLanguageId(); });
    });
    container.Singleton<Parlotune::ILocationProvider>([](Mvvm::Container& c) {
        return std::make_shared<ParlotuneLocationProvider>(*c.Get<Geolocation::ILocationProvider>());
    });
    container.Singleton<ISpeechEngine>([](Mvvm::Container& c) {
        // Both nested callbacks keep a reference to the container, which must therefore outlive
        // the engine. If configuring throws, the next ConfigureOnce runs them again and looks
        // everything up anew.
        return std::make_shared<LibrarySpeechEngine>([&c] {
            const auto deployment = c.Get<Platform::DeploymentSettings>();
            return LibrarySpeechEngine::Configuration{
                deployment->speechApiKey.toStdString(),
                c.Get<Parlotune::ILocationProvider>(),
                [&c] {
                    return Parlotune::HostPlatform{
                        *c.Get<Platform::IPackageInfo>(),   *c.Get<Platform::ILocalFolder>(),
                        *c.Get<Platform::IDeviceFacts>(),   *c.Get<Platform::IScreenFacts>(),
                        *c.Get<Platform::ISettingsStore>(), *c.Get<Platform::INetworkState>()};
                },
                deployment->speechStartupHost.toStdString(),
                deployment->musicDeviceId.toStdString(),
            };
        });
    });
    container.PerRequest<ViewModels::SpeechRecognizerViewModel>([](Mvvm::Container& c) {
        return std::make_shared<ViewModels::SpeechRecognizerViewModel>(
            *c.Get<Mvvm::EventAggregator>(), *c.Get<Common::ILocaleProvider>(),
            *c.Get<Mvvm::NavigationService>(), *c.Get<Common::IStartupManager>(),
            *c.Get<Storage::IRepository<Startup::StartupModel>>(), *c.Get<ISpeechEngine>());
    });
}

} // namespace Tovrin::Search::App::Speech
