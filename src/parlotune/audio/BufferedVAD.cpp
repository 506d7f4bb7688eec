/*
 * Smooths single-frame decisions into a steady voice state. start turns the windows from
 * milliseconds into frame counts and sizes the history; process then feeds in each buffer's frames
 * and compares the share of voiced ones with a threshold. A changed window therefore counts from
 * the next start, while changed thresholds and minimum voice time count from the next buffer.
 */
#include "parlotune/audio/BufferedVAD.h"

#include <algorithm>
#include <limits>

#include "parlotune/core/Log.h"

namespace Parlotune::Vad {

BufferedVAD::BufferedVAD(std::shared_ptr<FrameVAD> frameDetector, const SoundInfo& soundInfo)
    : VoiceActivityDetector(soundInfo)
    , _frameDetector(std::move(frameDetector))
{}

void BufferedVAD::setSetting(const std::string& name, const std::string& value)
{
    // Swallowed here, so that these names do not reach the frame detector through the last branch.
    if (name == "engine" || name == "subengine")
        return;
    if (name == "analyzems") {
        _analyzeMs = readUnsigned(value, DefaultAnalyzeMs, 0, MaxWindowMs);
        logMessage(2, "analyzeMS %d", static_cast<int>(_analyzeMs));
    } else if (name == "analyzemsoff") {
        // Sets the same field as "analyzems"; whichever is set last wins.
        _analyzeMs = readUnsigned(value, DefaultAnalyzeMs, 0, MaxWindowMs);
        logMessage(2, "analyzeMSoff %d", static_cast<int>(_analyzeMs));
    } else if (name == "analyzemson") {
        _analyzeMsOn = readUnsigned(value, DefaultAnalyzeMsOn, 0, MaxWindowMs);
        logMessage(2, "analyzeMsOn");
    } else if (name == "activityon") {
        _activityOn = readFloat(value, DefaultActivityOn);
        logMessage(2, "activityOn %f", static_cast<double>(_activityOn));
    } else if (name == "activityoff") {
        _activityOff = readFloat(value, DefaultActivityOff);
        logMessage(2, "activityOff %f", static_cast<double>(_activityOff));
    } else if (name == "minvoicetimems") {
        _minVoiceTimeMs = readUnsigned(value, DefaultMinVoiceTimeMs, 0, MaxWindowMs);
        logMessage(2, "minVoiceTimeMS %d", static_cast<int>(_minVoiceTimeMs));
    } else if (name == "verboselog") {
        _verboseLog =
            readSigned(value, 0, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        logMessage(2, "verboseLevel %d", _verboseLog);
    } else {
        _frameDetector->setSetting(name, value);
    }
}

void BufferedVAD::start()
{
    const SoundInfo& info = soundInfo();
    const std::size_t frameBytes = _frameDetector->getFrameBytes();
    const std::size_t bytesPerSecond = frameBytes == 0 ? 0
                                                       : static_cast<std::size_t>(info.sampleSize) *
                                                             static_cast<std::size_t>(info.sampleRate) *
                                                             static_cast<std::size_t>(info.channels);
    // With 2-byte mono samples at 16000 Hz a second is 32000 bytes, so a 640-byte frame lasts 20
    // ms, and the default windows become 400 / 20 = 20 and 1000 / 20 = 50 frames. The division
    // rounds down; a frame under 1 ms gives 0 and one-frame windows.
    const std::size_t frameMs = bytesPerSecond == 0 ? 0 : frameBytes * 1000 / bytesPerSecond;
    // A window shorter than one frame still looks at one frame.
    _onFrames = frameMs == 0 ? 1 : std::max<std::size_t>(1, _analyzeMsOn / frameMs);
    _offFrames = frameMs == 0 ? 1 : std::max<std::size_t>(1, _analyzeMs / frameMs);
    // Long enough for the larger window and filled with silence. With a 20-frame on-window and the
    // default 0.5, voice needs 11 voiced frames after a start.
    _history.assign(std::max(_onFrames, _offFrames), false);
    _voice = false;
    _voiceTime = 0;
    _frameDetector->start();
}

void BufferedVAD::calibrate(const SoundBufferPtr& buffer, float noiseLevel)
{
    _frameDetector->calibrate(buffer, noiseLevel);
}

// The count must not exceed the history's length, which holds because start sizes it to the larger
// window and process keeps that size.
std::size_t BufferedVAD::voicedAmongLast(std::size_t count) const
{
    return static_cast<std::size_t>(
        std::count(_history.end() - static_cast<std::ptrdiff_t>(count), _history.end(), true));
}

void BufferedVAD::process(const SoundBufferPtr& buffer)
{
    const std::size_t frameBytes = _frameDetector->getFrameBytes();
    // An empty history means that start has not run yet; such sound is ignored.
    if (!buffer || frameBytes == 0 || _history.empty())
        return;
    // Bytes after the last whole frame are not carried over, so each buffer is read from a frame
    // boundary.
    const std::size_t frames = buffer->data.size() / frameBytes;
    // With more frames than the history holds, every frame is classified and the newest are kept.
    const std::size_t kept = std::min(frames, _history.size());
    // Drops as many old decisions as the loop appends. For 60 frames and a history of 50, all 50
    // go and frames 10 to 59 take their place.
    _history.erase(_history.begin(), _history.begin() + static_cast<std::ptrdiff_t>(kept));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const bool voiced = _frameDetector->isVoiceFrame(buffer->data.data() + frame * frameBytes);
        if (frame + kept >= frames)
            _history.push_back(voiced);
    }

    if (!_voice) {
        const auto share = static_cast<float>(voicedAmongLast(_onFrames)) / static_cast<float>(_onFrames);
        if (share > _activityOn) {
            _voice = true;
            _voiceTime = 0;
        }
        // The buffer that switches voice on neither adds to the voice time nor can switch it off
        // again.
        return;
    }
    const SoundInfo& own = buffer->info;
    // Widened to 64 bits because the product with 1000 passes the 32-bit range beyond about 2.1
    // million samples. 320 samples at 16000 Hz add 20 ms.
    if (own.sampleRate > 0 && own.sampleCount > 0)
        _voiceTime += static_cast<uint32_t>(static_cast<int64_t>(own.sampleCount) * 1000 / own.sampleRate);
    // Strictly more: with 100 ms buffers and the default 500, the sixth buffer after the switch is
    // the first that can end the voice.
    if (_voiceTime > _minVoiceTimeMs) {
        const auto share = static_cast<float>(voicedAmongLast(_offFrames)) / static_cast<float>(_offFrames);
        // With 50 frames and 0.25, 12 voiced frames end the voice and 13 keep it. The gap between
        // the two thresholds stops the state from flickering.
        if (share < _activityOff)
            _voice = false;
    }
}

} // namespace Parlotune::Vad
