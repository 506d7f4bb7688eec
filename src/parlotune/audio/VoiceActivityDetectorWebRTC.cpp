/*
 * Classifies fixed-length PCM frames as voice or not with the WebRTC detector. Settings are stored
 * first and start hands the aggressiveness to a new library instance, so a later change takes
 * effect at the next start. isVoiceFrame converts each frame to 16-bit samples of one channel for
 * that instance, which stop frees.
 */
#include "parlotune/audio/VoiceActivityDetectorWebRTC.h"

#include <limits>

#include "parlotune/audio/PcmSamples.h"
#include "parlotune/audio/WebRtcVad.h"
#include "parlotune/core/Log.h"

namespace Parlotune::Vad {

namespace {

/// The frame lengths that the library classifies.
bool isFrameLengthTaken(uint32_t frameMs)
{
    return frameMs == 10 || frameMs == 20 || frameMs == 30;
}

} // namespace

VoiceActivityDetectorWebRTC::~VoiceActivityDetectorWebRTC()
{
    stop();
}

// Stopping first frees the instance of an earlier start, which would otherwise leak.
void VoiceActivityDetectorWebRTC::start()
{
    stop();
    _instance = WebRtcVad_Create();
    if (_instance != nullptr && WebRtcVad_Init(_instance) == 0)
        WebRtcVad_set_mode(_instance, _aggressiveness);
}

void VoiceActivityDetectorWebRTC::stop()
{
    if (_instance != nullptr)
        WebRtcVad_Free(_instance);
    // The null pointer lets stop run again, as the destructor does, and makes isVoiceFrame answer
    // true.
    _instance = nullptr;
}

void VoiceActivityDetectorWebRTC::setSetting(const std::string& name, const std::string& value)
{
    if (name == "engine")
        return;
    if (name == "aggressiveness") {
        // A number outside 0 to 3 gives the default of 2, while text without a number gives 0.
        _aggressiveness = readSigned(value, DefaultAggressiveness, 0, 3);
        logMessage(2, "aggressiveness %d", _aggressiveness);
    } else if (name == "framems") {
        _frameMs = readUnsigned(value, DefaultFrameMs, 1, std::numeric_limits<uint32_t>::max());
        // The range check lets 25 through, but the library has no such frame length, so it becomes
        // 30.
        if (!isFrameLengthTaken(_frameMs))
            _frameMs = DefaultFrameMs;
        logMessage(2, "frameMS %d", static_cast<int>(_frameMs));
    } else if (name == "verboselog") {
        _verboseLog =
            readSigned(value, 0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        logMessage(2, "verboseLevel %d", _verboseLog);
    } else {
        logMessage(0, "Unknown WebRTC VAD parameter setting: %s", name.c_str());
    }
}

// 30 ms of 16-bit mono at 16000 Hz is 30 * 2 * 16000 / 1000 = 960 bytes. An unusable format gives
// 0.
std::size_t VoiceActivityDetectorWebRTC::getFrameBytes()
{
    const SoundInfo& info = soundInfo();
    if (info.sampleSize <= 0 || info.sampleRate <= 0 || info.channels <= 0)
        return 0;
    return static_cast<std::size_t>(_frameMs) * static_cast<std::size_t>(info.sampleSize) *
           static_cast<std::size_t>(info.sampleRate) * static_cast<std::size_t>(info.channels) / 1000;
}

// The caller must supply getFrameBytes() bytes, since no length is passed to check against.
bool VoiceActivityDetectorWebRTC::isVoiceFrame(const uint8_t* frame)
{
    if (_instance == nullptr)
        return true;
    const SoundInfo& info = soundInfo();
    const std::size_t count = static_cast<std::size_t>(info.sampleRate) * _frameMs / 1000;
    const auto stride = static_cast<std::size_t>(info.sampleSize) * static_cast<std::size_t>(info.channels);
    _samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The stride skips the other channels: in 16-bit stereo it is 4, so bytes 0 and 1 are
        // read, then 4 and 5.
        const uint8_t* sample = frame + i * stride;
        _samples[i] = info.sampleSize == 1 ? pcm8SampleAs16(sample[0]) : pcm16Sample(sample);
    }
    // The library returns 1 for voice, 0 for none and -1 for an error, so comparing with 0 counts
    // errors as voice.
    return WebRtcVad_Process(_instance, info.sampleRate, _samples.data(), count) != 0;
}

} // namespace Parlotune::Vad
