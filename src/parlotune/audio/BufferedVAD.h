#pragma once

#include <vector>

#include "parlotune/audio/FrameVAD.h"

namespace Parlotune::Vad {

/// Switches between voice and silence over the recent frame decisions of a frame detector: on
/// when the share of voiced frames in the on-window exceeds activityOn, off when, after the
/// minimum voice time, the share in the off-window falls below activityOff.
class BufferedVAD : public VoiceActivityDetector
{
public:
    static constexpr uint32_t DefaultAnalyzeMsOn = 400;
    static constexpr uint32_t DefaultAnalyzeMs = 1000;
    static constexpr float DefaultActivityOn = 0.5F;
    static constexpr float DefaultActivityOff = 0.25F;
    static constexpr uint32_t DefaultMinVoiceTimeMs = 500;
    /// Windows and times longer than this are taken for a mistake and give the default.
    static constexpr uint32_t MaxWindowMs = 60'000;

    BufferedVAD(std::shared_ptr<FrameVAD> frameDetector, const SoundInfo& soundInfo);

    uint32_t getCalibrationTime() override { return _frameDetector->getCalibrationTime(); }
    void start() override;
    void calibrate(const SoundBufferPtr& buffer, float noiseLevel) override;
    void process(const SoundBufferPtr& buffer) override;
    bool isVoice() override { return _voice; }
    void stop() override { _frameDetector->stop(); }
    void setSetting(const std::string& name, const std::string& value) override;

    const std::shared_ptr<FrameVAD>& frameDetector() const { return _frameDetector; }
    uint32_t analyzeMsOn() const { return _analyzeMsOn; }
    uint32_t analyzeMs() const { return _analyzeMs; }
    float activityOn() const { return _activityOn; }
    float activityOff() const { return _activityOff; }
    uint32_t minVoiceTimeMs() const { return _minVoiceTimeMs; }
    std::size_t onFrames() const { return _onFrames; }
    std::size_t offFrames() const { return _offFrames; }

private:
    std::size_t voicedAmongLast(std::size_t count) const;

    std::shared_ptr<FrameVAD> _frameDetector;
    uint32_t _analyzeMsOn = DefaultAnalyzeMsOn;
    float _activityOn = DefaultActivityOn;
    uint32_t _analyzeMs = DefaultAnalyzeMs;
    float _activityOff = DefaultActivityOff;
    uint32_t _minVoiceTimeMs = DefaultMinVoiceTimeMs;
    int32_t _verboseLog = 0;
    std::size_t _onFrames = 0;
    std::size_t _offFrames = 0;
    std::vector<bool> _history; // frame decisions, oldest first
    bool _voice = false;
    uint32_t _voiceTime = 0;
};

} // namespace Parlotune::Vad
