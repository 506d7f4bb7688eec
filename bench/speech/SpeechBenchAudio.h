#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace SpeechBench {

constexpr int Rate = 16000;
constexpr std::size_t Seconds = 10;
constexpr std::size_t CaptureSamples = 3200; // one 200 ms poll

/// Ten seconds of voiced sound: harmonics of a wandering pitch in syllable-long bursts over a
/// quiet noise floor, so that the codec and the detector both do real work.
inline const std::vector<int16_t>& audio()
{
    static const std::vector<int16_t> samples = [] {
        std::vector<int16_t> out(Rate * Seconds);
        std::mt19937 generator(11);
        std::normal_distribution<double> floor(0, 80);
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double pitch = 140 + 30 * std::sin(2 * 3.14159 * 0.7 * t);
            phase += 2 * 3.14159 * pitch / Rate;
            const double envelope = std::max(0.0, std::sin(2 * 3.14159 * 2.5 * t));
            double voiced = 0;
            for (int harmonic = 1; harmonic <= 12; ++harmonic)
                voiced += std::sin(harmonic * phase) / harmonic;
            out[i] = static_cast<int16_t>(
                std::clamp(6000 * envelope * voiced + floor(generator), -32768.0, 32767.0));
        }
        return out;
    }();
    return samples;
}

} // namespace SpeechBench
