#pragma once

#include <memory>
#include <string>

#include "parlotune/platform/SoundRecorder.h"
#include "parlotune/platform/Thread.h"

namespace Tovrin::Parlotune {

/// The engine's microphone: on a thread of its own it captures the default source and, every
/// 200 ms, hands over one 16 kHz mono buffer with everything captured since the last poll.
/// A source that cannot be opened, or is lost, ends the capture with error kind 100.
class WpSoundRecorder : public ::Parlotune::Platform::SoundRecorder
{
public:
    enum State : int
    {
        Idle = 0,
        Starting = 1,
        Recording = 2,
        Stopping = 3,
    };

    WpSoundRecorder(std::weak_ptr<SoundRecorderListener> listener, std::string sessionMode,
                    int32_t sampleRate, int32_t bufferCaptureTime);
    /// Ends a capture still under way; waits for it unless called on the capture thread.
    ~WpSoundRecorder() override;
    WpSoundRecorder(const WpSoundRecorder&) = delete;
    WpSoundRecorder& operator=(const WpSoundRecorder&) = delete;

    /// From idle only: starts the capture thread.
    void start() override;
    /// While starting or recording: ends the capture, waits for the thread, then reports
    /// onSoundRecorderStopped. Otherwise does nothing.
    void stop() override;
    ::Parlotune::SoundInfo getSoundInfo() override;

    State state() const;

private:
    struct Capture;
    static void runRecorderThread(const std::weak_ptr<WpSoundRecorder>& recorder,
                                  const std::shared_ptr<Capture>& capture,
                                  const ::Parlotune::SoundInfo& format);
    bool requestStop();
    void joinWorker();

    std::shared_ptr<Capture> _capture; // shared with the capture thread, which may outlive this
    std::shared_ptr<::Parlotune::Platform::Thread> _thread;
};

} // namespace Tovrin::Parlotune
