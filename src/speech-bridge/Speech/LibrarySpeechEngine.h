#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "parlotune/api/HostInterfaces.h"
#include "speech-bridge/Parlotune/HostServices.h"
#include "speech-bridge/Speech/ISpeechEngine.h"

namespace Tovrin::Search::App::Speech {

/// The engine in its shared library, loaded at the first call. The configuration builds the
/// engine's container from the app's platform services on the calling (UI) thread.
class LibrarySpeechEngine final : public ISpeechEngine
{
public:
    /// Made at the first configuration: the key, the location provider and the platform, the
    /// speech service's start-up host (where the engine fetches its own start-up document when
    /// the backend's answer has no section for it) and the device identifier of music requests.
    struct Configuration
    {
        std::string apiKey;
        std::shared_ptr<Parlotune::ILocationProvider> locationProvider;
        std::function<Parlotune::HostPlatform()> platform;
        std::string startupHost;
        std::string musicDeviceId;
    };

    explicit LibrarySpeechEngine(std::function<Configuration()> configuration);

    void ConfigureOnce() override;
    bool IsInitializationCompleted() override;
    bool InitializeWithXml(const std::string& xml, const std::string& path) override;

private:
    std::function<Configuration()> _configuration;
    std::once_flag _configured;
};

} // namespace Tovrin::Search::App::Speech
