/*
 * Feeds synthetic and spoken PCM buffers to SoundAnalyzer and checks the energy, noise level,
 * smoothed energy, power and voice decision that come out. The energy function is tested on its
 * own first, because the later expectations build on it. ofEnergy turns a wanted energy back into
 * samples, and CountingDetector replaces a real detector where calls are to be counted. The order
 * of buffers matters: the first one sets the noise level against which later ones are measured.
 */
#include "parlotune/audio/SoundAnalyzer.h"

#include <cmath>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace Parlotune {
namespace {

/// A 150 ms buffer of constant magnitude, alternating in sign, whose energy is `energy`.
SoundBufferPtr ofEnergy(double energy, std::size_t samples = 2400)
{
    // Energy is the mean square of samples divided by 32768, so the root gives the amplitude: 1e-2
    // becomes 0.1 * 32768, rounded to 3277. For 1.0 the value 32768 does not fit and both signs
    // end up as -32768, whose energy is still 1.
    const auto magnitude = static_cast<int16_t>(std::lround(std::sqrt(energy) * 32768));
    std::vector<int16_t> values(samples);
    for (std::size_t i = 0; i < samples; ++i)
        values[i] = static_cast<int16_t>(i % 2 == 0 ? magnitude : -magnitude);
    return Testing::pcmBuffer(values);
}

/// Counts what the analyzer asks of its detector.
class CountingDetector final : public VoiceActivityDetector
{
public:
    CountingDetector()
        : VoiceActivityDetector(Testing::pcmInfo())
    {}
    uint32_t getCalibrationTime() override { return 300; }
    void start() override { ++starts; }
    void calibrate(const SoundBufferPtr&, float) override { ++calibrations; }
    void process(const SoundBufferPtr&) override { ++processed; }
    bool isVoice() override { return false; }
    void stop() override {}
    void setSetting(const std::string&, const std::string&) override {}
    int starts = 0;
    int calibrations = 0;
    int processed = 0;
};

TEST(SoundAnalyzer, EnergyIsTheMeanSquareOfTheScaledSamples)
{
    EXPECT_DOUBLE_EQ(0.0, SoundAnalyzer::calcEnergy2(*Testing::pcmBuffer(std::vector<int16_t>(100))));
    EXPECT_DOUBLE_EQ(1.0, SoundAnalyzer::calcEnergy2(*Testing::pcmBuffer(std::vector<int16_t>(100, -32768))));
    EXPECT_DOUBLE_EQ(0.25, SoundAnalyzer::calcEnergy2(*Testing::pcmBuffer(std::vector<int16_t>(100, 16384))));

    SoundInfo eightBit = Testing::pcmInfo();
    eightBit.sampleSize = 1;
    eightBit.sampleCount = 4;
    // One-byte samples scale by 128: 64 and 0xc0, which is -64 as a signed byte, both have a
    // magnitude of 0.5.
    EXPECT_DOUBLE_EQ(0.25, SoundAnalyzer::calcEnergy2(SoundBuffer(eightBit, {64, 64, 0xc0, 0xc0})));

    // Four bytes a sample is a width that gives energy 0, although the data has its full length
    // and is not silent.
    SoundInfo wide = eightBit;
    wide.sampleSize = 4;
    EXPECT_DOUBLE_EQ(0.0, SoundAnalyzer::calcEnergy2(SoundBuffer(wide, std::vector<uint8_t>(16, 0x40))));

    // A head that declares more samples than the data holds reads only the data.
    auto lying = Testing::pcmBuffer(std::vector<int16_t>(10, 16384));
    // Dividing by the declared count would give 10 * 0.25 / 1,000,000 instead of 0.25.
    lying->info.sampleCount = 1'000'000;
    EXPECT_DOUBLE_EQ(0.25, SoundAnalyzer::calcEnergy2(*lying));
}

TEST(SoundAnalyzer, FirstBufferSetsTheNoiseLevelAndLaterOnesThePower)
{
    struct Case
    {
        std::string name;
        std::string mode;
        double first;
        double second;
        float noiseLevel;
        double smoothed;
        float power;
    };
    // The expected figures fit level = 5 * log10(energy) and power = 0.2 + 0.04 * (level - noise
    // level). For the quiet background the smoothed energy is 0.00901, so the level is -10.23,
    // which is 9.77 above the noise, and the power is 0.591. Silence gives a noise level of -20
    // rather than the minus infinity of log 0, and voice recognition mode gives -20 where general
    // mode gives -10 for the same buffer.
    const std::vector<Case> cases = {
        {"quiet background", "general", 1e-4, 1e-2, -20.0F, 0.1 * 1e-4 + 0.9 * 1e-2, 0.5909F},
        {"digital silence", "general", 0, 1e-2, -20.0F, 0.9 * 1e-2, 0.5909F},
        {"loud background", "general", 1e-2, 1e-2, -10.0F, 1e-2, 0.2F},
        {"near full scale", "general", 1e-4, 1.0, -20.0F, 0.1 * 1e-4 + 0.9, 0.9908F},
        {"below the background", "general", 1e-2, 0, -10.0F, 0.1 * 1e-2, 0.0F},
        {"voice recognition mode", "voice_recognition", 1e-2, 1e-2, -20.0F, 1e-2, 0.6F},
    };
    for (const Case& c : cases) {
        SoundAnalyzer analyzer(nullptr, c.mode, 0.9F);
        EXPECT_TRUE(analyzer.analyze(ofEnergy(c.first))) << c.name;
        EXPECT_NEAR(c.noiseLevel, analyzer.noiseLevel(), 1e-2) << c.name;
        // The first buffer serves as the reference, so there is no power to report yet.
        EXPECT_EQ(0.0F, analyzer.power()) << c.name;
        EXPECT_TRUE(analyzer.analyze(ofEnergy(c.second))) << c.name;
        EXPECT_NEAR(c.smoothed, analyzer.smoothedEnergy(), c.smoothed * 1e-3 + 1e-9) << c.name;
        EXPECT_NEAR(c.power, analyzer.power(), 2e-3) << c.name;
    }
}

TEST(SoundAnalyzer, EmptyBufferResetsTheSmoothingWithoutAskingTheDetector)
{
    auto detector = std::make_shared<CountingDetector>();
    SoundAnalyzer analyzer(detector, "general", 0.9F);
    EXPECT_EQ(1, detector->starts);
    analyzer.analyze(ofEnergy(1e-4));
    analyzer.analyze(ofEnergy(1e-2));
    EXPECT_FALSE(analyzer.analyze(Testing::pcmBuffer({})));
    EXPECT_EQ(0.0, analyzer.smoothedEnergy());
    // The sum stays at the two non-empty buffers, so the empty one reached neither calibrate() nor
    // process().
    EXPECT_EQ(2, detector->calibrations + detector->processed);
    analyzer.analyze(ofEnergy(1e-2));
    // Had the old average survived, the result would be 0.1 * 0.00901 + 0.9 * 0.01 = 0.0099,
    // outside the tolerance.
    EXPECT_NEAR(0.9 * 1e-2, analyzer.smoothedEnergy(), 1e-5);
    // 300 ms of calibration: the first two 150 ms buffers, then detection.
    EXPECT_EQ(2, detector->calibrations);
    EXPECT_EQ(1, detector->processed);
}

TEST(SoundAnalyzer, SpeechIsVoiceAndLoudWhereSilenceAndQuietNoiseAreNot)
{
    const auto spoken = Testing::speech("Show me the nearest pharmacy that is open now");
    ASSERT_GT(spoken.size(), 16000U) << "espeak-ng could not speak";
    // Half a second of quiet room before the speaker starts, as in a real query.
    std::vector<int16_t> query = Testing::noise(8000, 60);
    query.insert(query.end(), spoken.begin(), spoken.end());

    struct Case
    {
        std::string name;
        std::vector<int16_t> audio;
        bool voiceExpected;
    };
    const std::vector<Case> cases = {
        {"speech", query, true},
        {"silence", std::vector<int16_t>(query.size()), false},
        {"quiet noise", Testing::noise(query.size(), 60), false},
    };
    for (const Case& c : cases) {
        // A new analyzer and detector for each case keep the noise level and voice history of one
        // recording out of the next.
        SoundAnalyzer analyzer(VoiceActivityDetector::create("", Testing::pcmInfo()), "general", 0.9F);
        bool voice = false;
        float loudest = 0;
        for (std::size_t at = 0; at + 2400 <= c.audio.size(); at += 2400) {
            // analyze() stands left of || so that it runs for each buffer. With the operands
            // swapped, the first voiced buffer would end the calls and power() would no longer
            // change.
            voice = analyzer.analyze(
                        Testing::pcmBuffer({c.audio.begin() + static_cast<std::ptrdiff_t>(at),
                                            c.audio.begin() + static_cast<std::ptrdiff_t>(at + 2400)})) ||
                    voice;
            loudest = std::max(loudest, analyzer.power());
        }
        EXPECT_EQ(c.voiceExpected, voice) << c.name;
        if (c.voiceExpected)
            EXPECT_GT(loudest, 0.5F) << c.name;
        else
            EXPECT_LT(loudest, 0.3F) << c.name;
    }
}

} // namespace
} // namespace Parlotune
