#pragma once

#include <functional>
#include <memory>
#include <string>

#include "parlotune/core/Endpoint.h"
#include "parlotune/core/SoundBuffer.h"
#include "parlotune/platform/NetworkConnection.h"
#include "parlotune/platform/NetworkReachability.h"
#include "parlotune/platform/PlatformInfo.h"
#include "parlotune/platform/PreferencesStorage.h"
#include "parlotune/platform/SoundEncoder.h"
#include "parlotune/platform/SoundPlayer.h"
#include "parlotune/platform/SoundRecorder.h"
#include "parlotune/platform/Thread.h"
#include "parlotune/platform/Timer.h"

namespace Parlotune {

/// Builds every platform object of the core. Each call returns a new shared object, which keeps
/// its listener weakly. Factories hold no state, so objects of an earlier one keep working.
class ParlotuneFactory
{
public:
    virtual ~ParlotuneFactory() = default;

    /// An HTTP connection for an endpoint of type 0, a TCP one for type 1, none for another type.
    virtual std::shared_ptr<Platform::NetworkConnection>
    createNetworkConnection(std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
                            std::shared_ptr<Endpoint> endpoint, int32_t option) = 0;
    virtual std::shared_ptr<Platform::NetworkReachability> createNetworkReachability(
        std::weak_ptr<Platform::NetworkReachability::NetworkReachabilityListener> listener,
        const std::string& url) = 0;
    virtual std::shared_ptr<Platform::PreferencesStorage> createPreferencesStorage() = 0;
    virtual std::shared_ptr<Platform::SoundPlayer>
    createSoundPlayer(std::weak_ptr<Platform::SoundPlayer::SoundPlayerListener> listener) = 0;
    virtual std::shared_ptr<Platform::SoundEncoder>
    createSoundEncoder(std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener> listener,
                       const SoundInfo& input, int32_t quality) = 0;
    virtual std::shared_ptr<Platform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener,
                        const std::string& sessionMode, int32_t sampleRate, int32_t bufferCaptureTime) = 0;
    virtual std::shared_ptr<Platform::PlatformInfo> createPlatformInfo() = 0;
    /// A thread that already runs `function`.
    virtual std::shared_ptr<Platform::Thread> createThread(std::function<void()> function) = 0;
    virtual std::shared_ptr<Platform::Timer>
    createTimer(std::weak_ptr<Platform::Timer::TimerListener> listener) = 0;

    /// The process-wide factory, installed at configuration; empty before it.
    static std::shared_ptr<ParlotuneFactory> getInstance();
    static void setInstance(std::shared_ptr<ParlotuneFactory> factory);
};

} // namespace Parlotune
