/*
 * Feeds bytes of 16-bit samples to a SampleDecimator and checks that one sample in three is kept.
 * The decimator carries its position from call to call, including half a sample, so the tests cut
 * the stream at odd places and mix in silence.
 */
#include "parlotune/platform/SampleDecimator.h"

#include <gtest/gtest.h>
#include <random>

namespace Tovrin::Parlotune {
namespace {

// Sample i has the value i, low byte first, so an output value tells which input sample it came
// from.
std::vector<uint8_t> countingSamples(std::size_t count)
{
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<uint8_t>(i & 0xff));
        bytes.push_back(static_cast<uint8_t>(i >> 8));
    }
    return bytes;
}

TEST(SampleDecimator, KeepsEveryThirdSampleStartingWithTheFirst)
{
    SampleDecimator decimator;
    std::vector<uint8_t> out;
    const auto input = countingSamples(480 * 3); // three 10 ms packets of 48 kHz audio
    decimator.append(input.data(), input.size(), out);
    // 1440 samples go in and 480 are kept, at two bytes each: 960.
    ASSERT_EQ(960U, out.size());
    for (std::size_t i = 0; i < out.size() / 2; ++i)
        EXPECT_EQ(3 * i, static_cast<std::size_t>(out[2 * i] | (out[2 * i + 1] << 8)));
}

TEST(SampleDecimator, AnyCutOfTheStreamGivesTheSameOutput)
{
    const auto input = countingSamples(10'000);
    SampleDecimator whole;
    std::vector<uint8_t> expected;
    whole.append(input.data(), input.size(), expected);

    // The fixed seed repeats the same cuts on each run.
    std::mt19937 generator(3);
    for (int round = 0; round < 50; ++round) {
        // Zero is in the range, so empty appends are covered as well.
        std::uniform_int_distribution<std::size_t> size(0,
                                                        round % 2 == 0 ? 7 : 1500); // odd sizes split samples
        SampleDecimator pieces;
        std::vector<uint8_t> out;
        for (std::size_t at = 0; at < input.size();) {
            const std::size_t take = std::min(size(generator), input.size() - at);
            pieces.append(input.data() + at, take, out);
            at += take;
        }
        ASSERT_EQ(expected, out) << "round " << round;
    }
}

TEST(SampleDecimator, SilenceKeepsThePhaseAndTheLength)
{
    const auto input = countingSamples(7);
    SampleDecimator decimator;
    std::vector<uint8_t> out;
    decimator.append(input.data(), 3, out);     // samples 0 and half of 1
    decimator.appendSilence(5, out);            // the rest of 1, then 2 and 3, all silent
    // Offset 8 is the 3 bytes sent plus the 5 replaced by silence.
    decimator.append(input.data() + 8, 6, out); // 4, 5 and 6
    // Kept: sample 0 (value 0), sample 3 (silent), sample 6 (value 6).
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 6, 0}), out);

    SampleDecimator silent;
    std::vector<uint8_t> zeros;
    silent.appendSilence(960, zeros);
    // 960 bytes are 480 samples; 160 are kept, giving 320 bytes.
    EXPECT_EQ(std::vector<uint8_t>(320, 0), zeros);
}

} // namespace
} // namespace Tovrin::Parlotune
