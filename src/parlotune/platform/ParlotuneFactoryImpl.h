#pragma once

#include "parlotune/core/ParlotuneFactory.h"

namespace Parlotune {

/// The factory of this platform: connections, reachability, preferences and facts over the
/// host's callbacks, the audio services, and the standard library's threads and timers. It
/// keeps nothing; every call builds a new object.
class ParlotuneFactoryImpl final : public ParlotuneFactory
{
public:
    std::shared_ptr<Platform::NetworkConnection>
    createNetworkConnection(std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
                            std::shared_ptr<Endpoint> endpoint, int32_t option) override;
    std::shared_ptr<Platform::NetworkReachability> createNetworkReachability(
        std::weak_ptr<Platform::NetworkReachability::NetworkReachabilityListener> listener,
        const std::string& url) override;
    std::shared_ptr<Platform::PreferencesStorage> createPreferencesStorage() override;
    std::shared_ptr<Platform::SoundPlayer>
    createSoundPlayer(std::weak_ptr<Platform::SoundPlayer::SoundPlayerListener> listener) override;
    std::shared_ptr<Platform::SoundEncoder>
    createSoundEncoder(std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener> listener,
                       const SoundInfo& input, int32_t quality) override;
    std::shared_ptr<Platform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener,
                        const std::string& sessionMode, int32_t sampleRate,
                        int32_t bufferCaptureTime) override;
    std::shared_ptr<Platform::PlatformInfo> createPlatformInfo() override;
    std::shared_ptr<Platform::Thread> createThread(std::function<void()> function) override;
    std::shared_ptr<Platform::Timer>
    createTimer(std::weak_ptr<Platform::Timer::TimerListener> listener) override;
};

} // namespace Parlotune
