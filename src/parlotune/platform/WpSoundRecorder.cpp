#include "parlotune/platform/WpSoundRecorder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "parlotune/core/Log.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/PulseAudioClient.h"

namespace Tovrin::Parlotune {

using ::Parlotune::SoundBuffer;
using ::Parlotune::SoundInfo;

namespace {

constexpr std::chrono::milliseconds PollPeriod{200};

} // namespace

/// What the recorder and its capture thread share. The state is written by both; the mutex only
/// pairs a stop with the thread's wait so that no wake-up is lost.
struct WpSoundRecorder::Capture
{
    std::atomic<int> state = Idle;
    std::atomic<std::thread::id> worker;
    std::mutex mutex;
    std::condition_variable wakeUp;
    PulseAudioClient client; // used by the capture thread only
};

WpSoundRecorder::WpSoundRecorder(std::weak_ptr<SoundRecorderListener> listener, std::string sessionMode,
                                 int32_t sampleRate, int32_t bufferCaptureTime)
    : SoundRecorder(std::move(listener), std::move(sessionMode), sampleRate, bufferCaptureTime)
    , _capture(std::make_shared<Capture>())
{}

WpSoundRecorder::~WpSoundRecorder()
{
    if (requestStop())
        joinWorker();
}

WpSoundRecorder::State WpSoundRecorder::state() const
{
    return static_cast<State>(_capture->state.load());
}

SoundInfo WpSoundRecorder::getSoundInfo()
{
    return SoundInfo::monoPcm16(sampleRate());
}

void WpSoundRecorder::start()
{
    int expected = Idle;
    if (!_capture->state.compare_exchange_strong(expected, Starting))
        return;
    auto factory = ::Parlotune::ParlotuneFactory::getInstance();
    if (!factory) {
        _capture->state = Idle;
        throw std::logic_error("The recorder needs an installed platform factory");
    }
    std::weak_ptr<WpSoundRecorder> self = std::static_pointer_cast<WpSoundRecorder>(shared_from_this());
    _thread = factory->createThread(
        [self, capture = _capture, format = getSoundInfo()] { runRecorderThread(self, capture, format); });
}

bool WpSoundRecorder::requestStop()
{
    {
        const std::lock_guard lock(_capture->mutex);
        int expected = Recording;
        if (!_capture->state.compare_exchange_strong(expected, Stopping)) {
            expected = Starting;
            if (!_capture->state.compare_exchange_strong(expected, Stopping))
                return false;
        }
    }
    _capture->wakeUp.notify_one();
    return true;
}

void WpSoundRecorder::joinWorker()
{
    if (_thread && _thread->joinable() && _capture->worker.load() != std::this_thread::get_id())
        _thread->join();
}

void WpSoundRecorder::stop()
{
    if (!requestStop())
        return;
    joinWorker();
    _capture->state = Idle;
    if (auto target = listener())
        target->onSoundRecorderStopped(shared_from_this());
}

void WpSoundRecorder::runRecorderThread(const std::weak_ptr<WpSoundRecorder>& recorder,
                                        const std::shared_ptr<Capture>& capture, const SoundInfo& format)
{
    capture->worker = std::this_thread::get_id();
    struct Forget
    {
        Capture& capture;
        ~Forget() { capture.worker = std::thread::id(); }
    } forget{*capture};
    // The recorder is held only while it is told something, so dropping it ends the capture.
    const auto notify = [&recorder](const auto& call) {
        if (auto self = recorder.lock())
            if (auto target = self->listener())
                call(*target, self);
    };
    try {
        capture->client.start(format);
        int expected = Starting;
        if (!capture->state.compare_exchange_strong(expected, Recording)) {
            capture->client.stop(); // stopped while starting: end without recording
            return;
        }
        notify([](SoundRecorderListener& target, const auto& self) { target.onSoundRecorderStarted(self); });
        while (capture->state == Recording) {
            auto buffer = std::make_shared<SoundBuffer>();
            const std::size_t bytes = capture->client.read(buffer->data);
            if (bytes > 0) {
                SoundInfo info = format;
                info.sampleCount = static_cast<int32_t>(bytes / 2);
                buffer->info = info;
                notify([&buffer](SoundRecorderListener& target, const auto& self) {
                    target.handleSoundBuffer(self, buffer);
                });
            }
            std::unique_lock lock(capture->mutex);
            capture->wakeUp.wait_for(lock, PollPeriod, [&capture] { return capture->state != Recording; });
        }
        capture->client.stop();
    } catch (const std::exception& failure) {
        capture->client.stop();
        ::Parlotune::logMessage(0, "%s: %s", "Tovrin::Parlotune::WpSoundRecorder::runRecorderThread",
                                failure.what());
        capture->state = Idle;
        notify([](SoundRecorderListener& target, const auto& self) {
            target.onSoundRecorderError(self, CaptureFailed);
        });
    }
}

} // namespace Tovrin::Parlotune
