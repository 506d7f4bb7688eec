#pragma once

#include <cstddef>

#include "parlotune/audio/VoiceActivityDetector.h"

namespace Parlotune::Vad {

/// A detector that classifies fixed frames; its decision is that of the last whole frame seen.
class FrameVAD : public VoiceActivityDetector
{
public:
    using VoiceActivityDetector::VoiceActivityDetector;

    virtual std::size_t getFrameSize() = 0;
    /// Bytes of one frame of the sound; 0 when the sound's format leaves no whole frame.
    virtual std::size_t getFrameBytes() = 0;
    /// Classifies the frame of getFrameBytes bytes that starts at `frame`.
    virtual bool isVoiceFrame(const uint8_t* frame) = 0;

    void process(const SoundBufferPtr& buffer) override
    {
        const std::size_t frameBytes = getFrameBytes();
        if (!buffer || frameBytes == 0)
            return;
        for (std::size_t offset = 0; buffer->data.size() - offset >= frameBytes; offset += frameBytes)
            _voice = isVoiceFrame(buffer->data.data() + offset);
    }
    bool isVoice() override { return _voice; }

private:
    bool _voice = false;
};

} // namespace Parlotune::Vad
