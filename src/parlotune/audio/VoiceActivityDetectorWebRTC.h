#pragma once

#include <vector>

#include "parlotune/audio/FrameVAD.h"

struct WebRtcVadInst;

namespace Parlotune::Vad {

/// The WebRTC frame detector. A frame that the library rejects counts as voiced.
class VoiceActivityDetectorWebRTC : public FrameVAD
{
public:
    static constexpr int32_t DefaultAggressiveness = 2;
    static constexpr uint32_t DefaultFrameMs = 30;

    using FrameVAD::FrameVAD;
    ~VoiceActivityDetectorWebRTC() override;

    void start() override;
    void stop() override;
    void setSetting(const std::string& name, const std::string& value) override;

    std::size_t getFrameSize() override { return getFrameBytes(); }
    std::size_t getFrameBytes() override;
    bool isVoiceFrame(const uint8_t* frame) override;

    int32_t aggressiveness() const { return _aggressiveness; }
    uint32_t frameMs() const { return _frameMs; }

private:
    int32_t _aggressiveness = DefaultAggressiveness;
    uint32_t _frameMs = DefaultFrameMs;
    int32_t _verboseLog = 0;
    WebRtcVadInst* _instance = nullptr;
    std::vector<int16_t> _samples; // one frame of the first channel, as the library reads it
};

} // namespace Parlotune::Vad
