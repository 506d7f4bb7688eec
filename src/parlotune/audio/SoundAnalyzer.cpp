/*
 * Measures the loudness of successive sound buffers and feeds them to an optional voice detector.
 * analyze first averages energy to set a noise level, then smooths the energy of later buffers and
 * rates it against that level as a power. _elapsedTime, the audio time before the current buffer,
 * selects both the noise stage and the detector's calibration stage, so buffers must arrive in
 * order.
 */
#include "parlotune/audio/SoundAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "parlotune/audio/PcmSamples.h"
#include "parlotune/core/Log.h"

namespace Parlotune {

namespace {

/// Milliseconds of audio in a buffer; 0 when its rate is unknown.
uint32_t durationMs(const SoundInfo& info)
{
    if (info.sampleRate <= 0 || info.sampleCount <= 0)
        return 0;
    // The 64-bit product keeps counts above 2147483 from overflowing. Fractions are cut: 100
    // samples at 16000 Hz count as 6 ms.
    return static_cast<uint32_t>(static_cast<int64_t>(info.sampleCount) * 1000 / info.sampleRate);
}

} // namespace

SoundAnalyzer::SoundAnalyzer(std::shared_ptr<VoiceActivityDetector> detector, std::string mode,
                             float energyWeight)
    : _detector(std::move(detector))
    , _mode(std::move(mode))
    , _energyWeight(energyWeight)
{
    if (_detector) {
        _calibrationTime = _detector->getCalibrationTime();
        _detector->start();
    }
}

double SoundAnalyzer::calcEnergy2(const SoundBuffer& buffer)
{
    const SoundInfo& info = buffer.info;
    if (buffer.data.empty() || info.sampleCount <= 0 || info.channels <= 0)
        return 0;
    if (info.sampleSize != 1 && info.sampleSize != 2) {
        logMessage(0, "%s: Unknown sample size: %d", "Parlotune::SoundAnalyzer::calcEnergy2",
                   info.sampleSize);
        return 0;
    }
    // Only the samples that the data holds are read, whatever the head declares.
    const auto declared =
        static_cast<std::size_t>(info.sampleCount) * static_cast<std::size_t>(info.channels);
    const std::size_t count =
        std::min(declared, buffer.data.size() / static_cast<std::size_t>(info.sampleSize));
    if (count == 0)
        return 0;
    double sum = 0;
    const uint8_t* bytes = buffer.data.data();
    if (info.sampleSize == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            // The factor is 1/128, and 1/32768 for 16-bit samples, so both sizes share one scale.
            // A constant 16-bit value of 16384 becomes 0.5 and gives an energy of 0.25.
            const double sample = pcm8Sample(bytes[i]) * 0.0078125;
            sum += sample * sample;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const double sample = pcm16Sample(bytes + 2 * i) * 3.0517578125e-05;
            sum += sample * sample;
        }
    }
    return sum / static_cast<double>(count);
}

bool SoundAnalyzer::analyze(const SoundBufferPtr& buffer)
{
    // An empty buffer neither advances the time nor reaches the detector, and _power keeps its
    // last value.
    if (!buffer || buffer->info.sampleCount <= 0) {
        _smoothedEnergy = 0;
        return false;
    }
    const double energy = calcEnergy2(*buffer);
    const uint32_t duration = durationMs(buffer->info);
    if (_elapsedTime < NoiseEstimateMs) {
        const uint32_t total = duration + _elapsedTime;
        // The mean is weighted by duration: 20 ms at 0.01 followed by 20 ms at 0.03 gives 0.02.
        // _power is not updated in this stage.
        _averageEnergy =
            total > 0 ? static_cast<float>((duration * energy + _averageEnergy * double(_elapsedTime)) /
                                           static_cast<double>(total))
                      : 0.0F;
        if (_mode == VoiceRecognitionMode)
            _noiseLevel = NoiseFloor;
        else
            _noiseLevel = std::max(NoiseFloor, 5.0F * std::log10(_averageEnergy));
        _smoothedEnergy = _averageEnergy;
    } else {
        _smoothedEnergy = (1.0 - _energyWeight) * _smoothedEnergy + _energyWeight * energy;
        // An average energy of exactly 1 gives a level of 0, which cannot be a divisor.
        if (_noiseLevel == 0.0F) {
            _power = 0;
        } else {
            // At a level of -20, an energy of 0.01 gives 1 - 8/20 = 0.6, and 0.00001 or less gives
            // 0. NaN is tested first because clamp would pass it through.
            const auto power = static_cast<float>(1.0 - 4.0 * std::log10(_smoothedEnergy) / _noiseLevel);
            _power = std::isnan(power) ? 0.0F : std::clamp(power, 0.0F, 1.0F);
        }
    }
    if (_detector) {
        if (_elapsedTime < _calibrationTime)
            _detector->calibrate(buffer, _noiseLevel);
        else
            _detector->process(buffer);
    }
    // Added last, so the tests above see the buffer's start time. With a calibration time of 100
    // and 30 ms buffers, those starting at 0, 30, 60 and 90 calibrate.
    _elapsedTime += duration;
    return _detector ? _detector->isVoice() : true;
}

} // namespace Parlotune
