/*
 * Lets a test drive the engine through its public interface with everything real but the
 * microphone and the host. configureLoopbackEngine sets up the host, makes its TCP connections
 * real sockets and installs ScriptedAudioFactory as the engine's factory. From then on the factory
 * passes each creation call to the engine's own implementation, except the one for the recorder.
 * The leading :: in the namespace aliases is needed because a plain Parlotune would name the
 * enclosing Tovrin::Parlotune.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "parlotune/platform/ParlotuneFactoryImpl.h"
#include "parlotune/support/ConfiguredEngine.h"
#include "parlotune/support/LoopbackSession.h"
#include "parlotune/support/SocketTcpConnection.h"

namespace Tovrin::Parlotune::Testing {

namespace Engine = ::Parlotune;
namespace EnginePlatform = ::Parlotune::Platform;

/// The engine's own factory with the microphone replaced: `makeRecorder` builds the recorder
/// (a ScriptedRecorder unless set). Everything else, connections over the host included, is the
/// engine's.
class ScriptedAudioFactory final : public Engine::ParlotuneFactory
{
public:
    using RecorderMaker = std::function<std::shared_ptr<EnginePlatform::SoundRecorder>(
        std::weak_ptr<EnginePlatform::SoundRecorder::SoundRecorderListener>, const std::string&, int32_t,
        int32_t)>;

    std::shared_ptr<EnginePlatform::NetworkConnection> createNetworkConnection(
        std::weak_ptr<EnginePlatform::NetworkConnection::NetworkConnectionListener> listener,
        std::shared_ptr<Engine::Endpoint> endpoint, int32_t option) override
    {
        // Passed on unchanged, so the connection is the one the engine's own factory builds, and
        // the listener stays a weak reference.
        return _engine.createNetworkConnection(std::move(listener), std::move(endpoint), option);
    }
    std::shared_ptr<EnginePlatform::NetworkReachability> createNetworkReachability(
        std::weak_ptr<EnginePlatform::NetworkReachability::NetworkReachabilityListener> listener,
        const std::string& url) override
    {
        return _engine.createNetworkReachability(std::move(listener), url);
    }
    std::shared_ptr<EnginePlatform::PreferencesStorage> createPreferencesStorage() override
    {
        return _engine.createPreferencesStorage();
    }
    std::shared_ptr<EnginePlatform::SoundPlayer>
    createSoundPlayer(std::weak_ptr<EnginePlatform::SoundPlayer::SoundPlayerListener> listener) override
    {
        return _engine.createSoundPlayer(std::move(listener));
    }
    std::shared_ptr<EnginePlatform::SoundEncoder>
    createSoundEncoder(std::weak_ptr<EnginePlatform::SoundEncoder::SoundEncoderListener> listener,
                       const Engine::SoundInfo& input, int32_t quality) override
    {
        return _engine.createSoundEncoder(std::move(listener), input, quality);
    }
    std::shared_ptr<EnginePlatform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<EnginePlatform::SoundRecorder::SoundRecorderListener> listener,
                        const std::string& mode, int32_t rate, int32_t captureTime) override
    {
        // Looked at on every call, so a test can set or clear makeRecorder between two recordings.
        // The maker gets the same four arguments, and what it returns is handed on unchecked, a
        // null pointer included.
        if (makeRecorder)
            return makeRecorder(std::move(listener), mode, rate, captureTime);
        return std::make_shared<Engine::Testing::ScriptedRecorder>(std::move(listener), mode, rate,
                                                                   captureTime);
    }
    std::shared_ptr<EnginePlatform::PlatformInfo> createPlatformInfo() override
    {
        return _engine.createPlatformInfo();
    }
    std::shared_ptr<EnginePlatform::Thread> createThread(std::function<void()> function) override
    {
        return _engine.createThread(std::move(function));
    }
    std::shared_ptr<EnginePlatform::Timer>
    createTimer(std::weak_ptr<EnginePlatform::Timer::TimerListener> listener) override
    {
        return _engine.createTimer(std::move(listener));
    }

    // Set it before the session that should use it starts; a recorder already made is not
    // affected.
    RecorderMaker makeRecorder;

private:
    // Held as a member, not a base class, so a creation call that this object makes inside itself
    // does not come back through the overrides above.
    Engine::ParlotuneFactoryImpl _engine;
};

/// Configures the engine as the app does, with TCP connections over real loopback sockets, then
/// puts in the scripted microphone. The host and the factory go to the caller.
inline std::pair<std::shared_ptr<FakeContainer>, std::shared_ptr<ScriptedAudioFactory>>
configureLoopbackEngine()
{
    // Comes first because it creates the container that the next step changes.
    auto container = configureEngine();
    // Has to be set before the engine asks for its first connection, since the container consults
    // makeTcp at each request. Connections made this way do not appear in the container's tcp
    // list, so a test watches them from the server's side. They must be shared, because Open calls
    // shared_from_this.
    container->makeTcp = [](std::shared_ptr<IRequestListener> listener) -> std::shared_ptr<ITcpConnection> {
        return std::make_shared<SocketTcpConnection>(std::move(listener));
    };
    auto factory = std::make_shared<ScriptedAudioFactory>();
    // Done after configureEngine, so this is the factory in place when the function returns. The
    // caller gets the same object and can still set makeRecorder on it.
    Engine::ParlotuneFactory::setInstance(factory);
    return {container, factory};
}

} // namespace Tovrin::Parlotune::Testing
