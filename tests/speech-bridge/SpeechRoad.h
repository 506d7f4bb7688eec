#pragma once

#include <memory>
#include <string>

#include "RecognitionServer.h"
#include "base/Geolocation/ILocationProvider.h"
#include "speech-bridge/Parlotune/ParlotuneInitializer.h"
#include "speech-bridge/Speech/ParlotuneLocationProvider.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeStorage.h"
#include "support/SoundServer.h"

// What a test of voice search over real sound sets up once for its program: the sound server,
// the stand-in's recognition server, and the engine configured to reach it.
namespace Tovrin::Parlotune::Testing {

class NoPosition final : public Geolocation::ILocationProvider
{
public:
    std::optional<Platform::Geoposition> LastPosition() const override { return std::nullopt; }
    QCoro::Task<std::optional<Platform::Geoposition>> GetPositionAsync(std::chrono::milliseconds,
                                                                       std::chrono::milliseconds) override
    {
        co_return std::nullopt;
    }
};

struct SpeechRoad
{
    static constexpr const char* ApiKey = "7a1c0f5e-3b9d-4e2a-8c61-5d0f9e2b7a44";

    enum class Engine
    {
        /// Configured, with a start-up document that sends it to the recognition server.
        Initialized,
        /// Left to the test.
        Untouched,
    };

    /// Configures the engine (once per process) unless the sound server is not up.
    explicit SpeechRoad(Engine engine = Engine::Initialized)
    {
        if (!sound.IsUp() || engine == Engine::Untouched)
            return;
        ParlotuneInitializer::Configure(ApiKey, location, Host());
        const std::string address = recognition.Address();
        ParlotuneInitializer::InitializeWithXml(
            "<?xml version=\"1.0\"?><startup><parlotune><query_hosts><host type=\"voice\">" + address +
                "</host><host type=\"orvo\">" + address +
                "</host></query_hosts><uuid>6f3c2a9e81d44b7fa05c1e9d7b2a4c83</uuid>"
                "<soundformat>speex</soundformat></parlotune></startup>",
            "parlotune");
    }
    HostPlatform Host() { return {package, folder, device, screen, settings, network}; }

    Tovrin::Testing::SoundServer sound; // first: the engine reaches the sound system through it
    Standin::Speech::RecognitionServer recognition;
    Tovrin::Testing::FakePackageInfo package;
    Tovrin::Testing::FakeLocalFolder folder;
    Tovrin::Testing::FakeDeviceFacts device;
    Tovrin::Testing::FakeScreenFacts screen;
    Tovrin::Testing::FakeSettingsStore settings;
    Tovrin::Testing::FakeNetworkState network;
    NoPosition position;
    std::shared_ptr<ILocationProvider> location =
        std::make_shared<Search::App::Speech::ParlotuneLocationProvider>(position);
};

} // namespace Tovrin::Parlotune::Testing
