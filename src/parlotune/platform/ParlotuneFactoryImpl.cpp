/*
 * Picks the concrete class behind each platform interface, so the engine can work with the
 * interfaces alone. Each method passes its arguments straight to a constructor and returns a new
 * shared object; only createNetworkConnection makes a choice, by endpoint type. Listeners are
 * handed on as weak references, so the objects built here are given no ownership of them.
 * GenericTimer comes back to this interface: its start asks the installed factory for a thread.
 */
#include "parlotune/platform/ParlotuneFactoryImpl.h"

#include "parlotune/audio/MTSoundEncoder.h"
#include "parlotune/audio/WpSoundPlayer.h"
#include "parlotune/platform/GenericThread.h"
#include "parlotune/platform/GenericTimer.h"
#include "parlotune/platform/WpNetworkConnection.h"
#include "parlotune/platform/WpNetworkReachability.h"
#include "parlotune/platform/WpPlatformInfo.h"
#include "parlotune/platform/WpSoundRecorder.h"

namespace Parlotune {

std::shared_ptr<Platform::NetworkConnection> ParlotuneFactoryImpl::createNetworkConnection(
    std::weak_ptr<Platform::NetworkConnection::NetworkConnectionListener> listener,
    std::shared_ptr<Endpoint> endpoint, int32_t option)
{
    // The type is read before the endpoint is moved into the connection; the endpoint must not be
    // null.
    switch (endpoint->getType()) {
    case Endpoint::Http:
        return std::make_shared<Tovrin::Parlotune::WpHttpConnection>(std::move(listener), std::move(endpoint),
                                                                     option);
    case Endpoint::Tcp:
        return std::make_shared<Tovrin::Parlotune::WpTcpConnection>(std::move(listener), std::move(endpoint),
                                                                    option);
    default:
        // An unknown type gives an empty pointer, not an exception, so callers have to test the
        // result.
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
    // storedUuid in PlatformInfo.cpp calls the result without testing it, so this must not return
    // null.
    return std::make_shared<Tovrin::Parlotune::WpPreferencesStorage>();
}

std::shared_ptr<Platform::SoundPlayer>
ParlotuneFactoryImpl::createSoundPlayer(std::weak_ptr<Platform::SoundPlayer::SoundPlayerListener> listener)
{
    return std::make_shared<Tovrin::Parlotune::WpSoundPlayer>(std::move(listener));
}

std::shared_ptr<Platform::SoundEncoder>
ParlotuneFactoryImpl::createSoundEncoder(std::weak_ptr<Platform::SoundEncoder::SoundEncoderListener> listener,
                                         const SoundInfo& input, int32_t quality)
{
    return std::make_shared<Platform::MTSoundEncoder>(std::move(listener), input, quality);
}

std::shared_ptr<Platform::SoundRecorder> ParlotuneFactoryImpl::createSoundRecorder(
    std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener, const std::string& sessionMode,
    int32_t sampleRate, int32_t bufferCaptureTime)
{
    return std::make_shared<Tovrin::Parlotune::WpSoundRecorder>(std::move(listener), sessionMode, sampleRate,
                                                                bufferCaptureTime);
}

std::shared_ptr<Platform::PlatformInfo> ParlotuneFactoryImpl::createPlatformInfo()
{
    return std::make_shared<Tovrin::Parlotune::WpPlatformInfo>();
}

std::shared_ptr<Platform::Thread> ParlotuneFactoryImpl::createThread(std::function<void()> function)
{
    // The thread starts inside the constructor, so the function may already be running, or
    // finished, when this returns.
    return std::make_shared<LibParlotune::GenericThread>(std::move(function));
}

std::shared_ptr<Platform::Timer>
ParlotuneFactoryImpl::createTimer(std::weak_ptr<Platform::Timer::TimerListener> listener)
{
    // Shared ownership is required: GenericTimer::start calls shared_from_this. The clock is left
    // at its default, the system one.
    return std::make_shared<LibParlotune::GenericTimer>(std::move(listener));
}

} // namespace Parlotune
