#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parlotune/audio/VoiceActivityDetector.h"

namespace Parlotune {

/// Estimates the background level from the first 30 ms of a recognition, turns the energy of
/// later buffers into a power in [0, 1], and asks the detector whether a buffer is voice.
/// Used by one thread at a time.
class SoundAnalyzer : public std::enable_shared_from_this<SoundAnalyzer>
{
public:
    /// The mode in which the background level is fixed instead of measured.
    static constexpr const char* VoiceRecognitionMode = "voice_recognition";

    /// Starts the detector when there is one; without one every non-empty buffer is voice.
    SoundAnalyzer(std::shared_ptr<VoiceActivityDetector> detector, std::string mode, float energyWeight);

    /// True when the buffer counts as voice; `power` then holds its level.
    bool analyze(const SoundBufferPtr& buffer);
    /// The mean square of the buffer's samples scaled to [-1, 1): 0 for silence, 1 at full scale.
    static double calcEnergy2(const SoundBuffer& buffer);

    float power() const { return _power; }
    float noiseLevel() const { return _noiseLevel; }
    double smoothedEnergy() const { return _smoothedEnergy; }

private:
    static constexpr uint32_t NoiseEstimateMs = 30;
    static constexpr float NoiseFloor = -20.0F;

    std::shared_ptr<VoiceActivityDetector> _detector;
    std::string _mode;
    float _energyWeight;
    uint32_t _calibrationTime = 0;
    uint32_t _elapsedTime = 0;
    float _averageEnergy = 0;
    float _noiseLevel = 0;
    double _smoothedEnergy = 0;
    float _power = 0;
};

} // namespace Parlotune
