#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/core/SoundBuffer.h"
#include "parlotune/support/FakeNetwork.h"

namespace Parlotune::Testing {

/// Installs a factory with the engine's threads for one test and removes it afterwards.
class WithThreadFactory : public ::testing::Test
{
protected:
    void SetUp() override { ParlotuneFactory::setInstance(std::make_shared<MemoryFactory>()); }
    void TearDown() override { ParlotuneFactory::setInstance(nullptr); }
};

/// Waits, without a time limit of its own, until a condition over guarded state holds.
class Condition
{
public:
    template <typename F> void update(F change)
    {
        {
            const std::lock_guard lock(_mutex);
            change();
        }
        _changed.notify_all();
    }
    template <typename P> void waitUntil(P holds)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, holds);
    }
    std::mutex& mutex() { return _mutex; }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
};

inline SoundInfo pcmInfo(int32_t sampleRate = 16000)
{
    return SoundInfo::monoPcm16(sampleRate);
}

inline std::vector<uint8_t> toBytes(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (int16_t sample : samples) {
        const auto value = static_cast<uint16_t>(sample);
        bytes.push_back(static_cast<uint8_t>(value & 0xff));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    return bytes;
}

inline std::vector<int16_t> toSamples(const std::vector<uint8_t>& bytes)
{
    std::vector<int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    return samples;
}

/// A captured-format buffer of the given samples.
inline SoundBufferPtr pcmBuffer(const std::vector<int16_t>& samples, int32_t sampleRate = 16000)
{
    SoundInfo info = pcmInfo(sampleRate);
    info.sampleCount = static_cast<int32_t>(samples.size());
    return std::make_shared<SoundBuffer>(info, toBytes(samples));
}

/// A sine of the given frequency and peak, at 16 kHz unless told otherwise.
std::vector<int16_t> sine(double frequency, std::size_t count, double peak, int32_t sampleRate = 16000);
/// Uniform white noise of the given peak from a fixed seed.
std::vector<int16_t> noise(std::size_t count, double peak, uint32_t seed = 7);
/// Speech synthesized by espeak-ng, resampled to the given rate; empty when that fails.
std::vector<int16_t> speech(const std::string& text, int32_t sampleRate = 16000);
/// Reads the samples of a 16-bit mono WAV file; empty when it cannot be read.
std::vector<int16_t> readWav(const std::filesystem::path& path, int32_t* sampleRate = nullptr);
void writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int32_t sampleRate);
/// The exit status of a command run by the shell.
int run(const std::string& command);
/// A fresh folder, removed with the object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The best normalised cross-correlation of `b` against `a` over shifts of `b` from 0 to maxLag.
double bestCorrelation(const std::vector<int16_t>& a, const std::vector<int16_t>& b, std::size_t maxLag,
                       std::size_t* lag = nullptr);

} // namespace Parlotune::Testing
