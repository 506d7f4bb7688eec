#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Parlotune {

/// Format and identity of a run of sound; copied by value at the head of every buffer.
struct SoundInfo
{
    enum Kind : int32_t
    {
        Pcm = 0,     ///< interleaved signed 16-bit little-endian samples
        OggSpeex = 2 ///< whole Ogg pages of a Speex stream
    };

    std::array<uint8_t, 16> identity{};
    int64_t timestamp = 0; ///< 100-nanosecond ticks of the system clock
    int32_t kind = Pcm;
    int32_t channels = -1;
    int32_t sampleRate = -1;
    int32_t sampleSize = -1;  ///< bytes per sample
    int32_t sampleCount = -1; ///< samples per channel in the data; -1 when unknown
    int32_t trailing = -1;

    /// What the microphone delivers: mono signed 16-bit samples at `sampleRate`.
    static SoundInfo monoPcm16(int32_t sampleRate, int32_t sampleCount = 0)
    {
        SoundInfo info;
        info.channels = 1;
        info.sampleRate = sampleRate;
        info.sampleSize = 2;
        info.sampleCount = sampleCount;
        return info;
    }

    friend bool operator==(const SoundInfo&, const SoundInfo&) = default;
};

/// The one carrier of audio between recorder, recognizer, encoder and sender. An empty shared
/// reference where a buffer is expected marks the end of a stream.
struct SoundBuffer
{
    SoundInfo info;
    std::vector<uint8_t> data;
    /// When the sender queued and wrote the buffer (100-nanosecond ticks); written by the sender
    /// on the network threads.
    std::atomic<int64_t> queuedTime = 0;
    std::atomic<int64_t> writtenTime = 0;

    SoundBuffer() = default;
    SoundBuffer(const SoundInfo& format, std::vector<uint8_t> bytes)
        : info(format)
        , data(std::move(bytes))
    {}
};

using SoundBufferPtr = std::shared_ptr<SoundBuffer>;

/// The current system time in 100-nanosecond ticks since 1970, the unit of the buffers' times.
int64_t systemTicksNow();

} // namespace Parlotune
