#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "parlotune/core/SoundBuffer.h"
#include "parlotune/platform/SampleDecimator.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace Tovrin::Parlotune {

/// A capture failure, with a text for the log.
class CaptureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Captures the default source of the sound server (PulseAudio, or PipeWire serving its
/// protocol) as 48 kHz mono 16-bit audio and hands it over at 16 kHz, keeping every third
/// sample. The server is reached asynchronously: start returns before the stream is ready, and
/// read delivers nothing until it is. The server named by PULSE_SERVER is used when it is set.
class PulseAudioClient
{
public:
    static constexpr int32_t CaptureRate = 48000;
    /// The server keeps at most this much audio between two reads: one second.
    static constexpr std::size_t ServerBufferBytes = static_cast<std::size_t>(CaptureRate) * 2;

    PulseAudioClient() = default;
    ~PulseAudioClient();
    PulseAudioClient(const PulseAudioClient&) = delete;
    PulseAudioClient& operator=(const PulseAudioClient&) = delete;

    /// Begins connecting for audio of the given format (1 channel, 16000 Hz, 2 bytes a sample, or
    /// CaptureError "Format is not supported"). Does nothing while a capture is under way.
    void start(const ::Parlotune::SoundInfo& format);
    /// Replaces `bytes` with everything captured since the last read and returns its size; 0 while
    /// the stream is not ready yet. Throws CaptureError once the server or the source has failed.
    std::size_t read(std::vector<uint8_t>& bytes);
    /// Ends the capture and disconnects; the next start connects anew.
    void stop() noexcept;

    /// True once the stream delivers audio.
    bool ready() const { return _ready.load(); }

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    void openStream();
    void fail();

    pa_threaded_mainloop* _loop = nullptr;
    pa_context* _context = nullptr;
    pa_stream* _stream = nullptr;
    SampleDecimator _decimator; // used under the loop's lock
    std::atomic<bool> _ready = false;
    std::atomic<bool> _failed = false;
};

} // namespace Tovrin::Parlotune
