#pragma once

#include "platform/mvvm/Container.h"

namespace Tovrin::Search::App::Speech {

/// Registers voice search: the launcher (Common::ISpeechRecognizerLauncher), the engine's
/// location provider (Parlotune::ILocationProvider), the engine (ISpeechEngine) and the speech
/// page's view model (per request). It resolves, when first used: Platform::DeploymentSettings
/// (the speech key), Common::ILocaleProvider, Geolocation::ILocationProvider, the navigation
/// service and event aggregator, Common::IStartupManager, Storage::IRepository<StartupModel>, and
/// the platform's IPackageInfo, ILocalFolder, IDeviceFacts, IScreenFacts, ISettingsStore and
/// INetworkState.
void RegisterSpeech(Mvvm::Container& container);

} // namespace Tovrin::Search::App::Speech
