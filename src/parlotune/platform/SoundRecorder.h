#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parlotune/core/SoundBuffer.h"

namespace Parlotune::Platform {

/// Captures the microphone on a thread of its own and hands over one buffer per poll.
class SoundRecorder : public std::enable_shared_from_this<SoundRecorder>
{
public:
    class SoundRecorderListener
    {
    public:
        virtual ~SoundRecorderListener() = default;
        using Recorder = std::shared_ptr<SoundRecorder>;

        /// The capture thread has the device and begins polling; on the capture thread.
        virtual void onSoundRecorderStarted(const Recorder& recorder) = 0;
        /// One captured buffer, in capture order; on the capture thread. Must return quickly.
        virtual void handleSoundBuffer(const Recorder& recorder, const SoundBufferPtr& buffer) = 0;
        /// After stop ended the capture; on the thread that called stop.
        virtual void onSoundRecorderStopped(const Recorder& recorder) = 0;
        /// Capture failed and the recorder is idle again; on the capture thread.
        virtual void onSoundRecorderError(const Recorder& recorder, int32_t kind) = 0;
    };

    /// The error kind that this engine's recorder reports.
    static constexpr int32_t CaptureFailed = 100;

    SoundRecorder(std::weak_ptr<SoundRecorderListener> listener, std::string sessionMode, int32_t sampleRate,
                  int32_t bufferCaptureTime)
        : _listener(std::move(listener))
        , _sessionMode(std::move(sessionMode))
        , _sampleRate(sampleRate)
        , _bufferCaptureTime(bufferCaptureTime)
    {}
    virtual ~SoundRecorder() = default;

    /// Starts capturing and returns at once.
    virtual void start() = 0;
    /// Ends a running capture, returns after the capture thread has ended, then reports
    /// onSoundRecorderStopped on the caller's thread.
    virtual void stop() = 0;
    /// The format of the delivered buffers.
    virtual SoundInfo getSoundInfo() = 0;

    const std::string& sessionMode() const { return _sessionMode; }
    int32_t sampleRate() const { return _sampleRate; }
    /// Milliseconds between two polls.
    int32_t bufferCaptureTime() const { return _bufferCaptureTime; }

protected:
    std::shared_ptr<SoundRecorderListener> listener() const { return _listener.lock(); }

private:
    std::weak_ptr<SoundRecorderListener> _listener;
    std::string _sessionMode;
    int32_t _sampleRate;
    int32_t _bufferCaptureTime;
};

} // namespace Parlotune::Platform
