#include "parlotune/platform/ParlotuneFactoryImpl.h"

#include "parlotune/platform/GenericThread.h"
#include "parlotune/platform/GenericTimer.h"
#include "parlotune/platform/WpNetworkConnection.h"
#include "parlotune/platform/WpNetworkReachability.h"
#include "parlotune/platform/WpPlatformInfo.h"

// The audio services come with the audio folder; a tree without it builds no audio objects.
#if __has_include("parlotune/audio/MTSoundEncoder.h")
#include "parlotune/audio/MTSoundEncoder.h"
#define TOVRIN_PARLOTUNE_HAS_ENCODER 1
#endif
#if __has_include("parlotune/platform/WpSoundRecorder.h")
#include "parlotune/platform/WpSoundRecorder.h"
#define TOVRIN_PARLOTUNE_HAS_RECORDER 1
#endif
#if __has_include("parlotune/audio/WpSoundPlayer.h")
#include "parlotune/audio/WpSoundPlayer.h"
#define TOVRIN_PARLOTUNE_HAS_PLAYER 1
#endif

namespace Parlotune {

std::shared_ptr<Platform::NetworkConnection> ParlotuneFactoryImpl::createNetworkConnection(
    std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
    std::shared_ptr<Endpoint> endpoint, int32_t option)
{
    switch (endpoint->getType()) {
    case Endpoint::Http:
        return std::make_shared<Tovrin::Parlotune::WpHttpConnection>(std::move(listener), std::move(endpoint),
                                                                     option);
    case Endpoint::Tcp:
        return std::make_shared<Tovrin::Parlotune::WpTcpConnection>(std::move(listener), std::move(endpoint),
                                                                    option);
    default:
        return nullptr;
    }
}

std::shared_ptr<Platform::NetworkReachability> ParlotuneFactoryImpl::createNetworkReachability(
    std::weak_ptr<Platform::NetworkReachability::NetworkReachabilityListener> listener,
    const std::string& url)
{
    return std::make_shared<Tovrin::Parlotune::WpNetworkReachability>(std::move(listener), url);
}

std::shared_ptr<Platform::PreferencesStorage> ParlotuneFactoryImpl::createPreferencesStorage()
{
    return std::make_shared<Tovrin::Parlotune::WpPreferencesStorage>();
}

std::shared_ptr<Platform::SoundPlayer> ParlotuneFactoryImpl::createSoundPlayer(
    [[maybe_unused]] std::weak_ptr<Platform::SoundPlayer::SoundPlayerListener> listener)
{
#ifdef TOVRIN_PARLOTUNE_HAS_PLAYER
    return std::make_shared<Tovrin::Parlotune::WpSoundPlayer>(std::move(listener));
#else
    return nullptr;
#endif
}

std::shared_ptr<Platform::SoundEncoder> ParlotuneFactoryImpl::createSoundEncoder(
    [[maybe_unused]] std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener> listener,
    [[maybe_unused]] const SoundInfo& input, [[maybe_unused]] int32_t quality)
{
#ifdef TOVRIN_PARLOTUNE_HAS_ENCODER
    return std::make_shared<Platform::MTSoundEncoder>(std::move(listener), input, quality);
#else
    return nullptr;
#endif
}

std::shared_ptr<Platform::SoundRecorder> ParlotuneFactoryImpl::createSoundRecorder(
    [[maybe_unused]] std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener,
    [[maybe_unused]] const std::string& sessionMode, [[maybe_unused]] int32_t sampleRate,
    [[maybe_unused]] int32_t bufferCaptureTime)
{
#ifdef TOVRIN_PARLOTUNE_HAS_RECORDER
    return std::make_shared<Tovrin::Parlotune::WpSoundRecorder>(std::move(listener), sessionMode, sampleRate,
                                                                bufferCaptureTime);
#else
    return nullptr;
#endif
}

std::shared_ptr<Platform::PlatformInfo> ParlotuneFactoryImpl::createPlatformInfo()
{
    return std::make_shared<Tovrin::Parlotune::WpPlatformInfo>();
}

std::shared_ptr<Platform::Thread> ParlotuneFactoryImpl::createThread(std::function<void()> function)
{
    return std::make_shared<LibParlotune::GenericThread>(std::move(function));
}

std::shared_ptr<Platform::Timer>
ParlotuneFactoryImpl::createTimer(std::weak_ptr<Platform::Timer::TimerListener> listener)
{
    return std::make_shared<LibParlotune::GenericTimer>(std::move(listener));
}

} // namespace Parlotune
