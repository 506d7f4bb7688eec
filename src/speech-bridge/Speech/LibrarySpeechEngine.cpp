#include "speech-bridge/Speech/LibrarySpeechEngine.h"

#include "speech-bridge/Parlotune/ParlotuneInitializer.h"

namespace Tovrin::Search::App::Speech {

using Parlotune::ParlotuneInitializer;

LibrarySpeechEngine::LibrarySpeechEngine(std::function<Configuration()> configuration)
    : _configuration(std::move(configuration))
{}

void LibrarySpeechEngine::ConfigureOnce()
{
    // A failed configuration (no library, no key) throws and is tried again at the next visit.
    std::call_once(_configured, [this] {
        const auto configuration = _configuration();
        ParlotuneInitializer::Configure(configuration.apiKey, configuration.locationProvider,
                                        configuration.platform());
        // An application's parameter hides the start-up document's even when empty.
        if (!configuration.startupHost.empty())
            ParlotuneInitializer::SetParameter("startuphost", configuration.startupHost);
        if (!configuration.musicDeviceId.empty())
            ParlotuneInitializer::SetParameter("musicdeviceid", configuration.musicDeviceId);
    });
}

bool LibrarySpeechEngine::IsInitializationCompleted()
{
    return ParlotuneInitializer::IsInitializationCompleted();
}

bool LibrarySpeechEngine::InitializeWithXml(const std::string& xml, const std::string& path)
{
    return ParlotuneInitializer::InitializeWithXml(xml, path);
}

} // namespace Tovrin::Search::App::Speech
