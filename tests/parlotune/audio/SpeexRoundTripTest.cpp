/*
 * Encodes samples with OggSpeexEncoder, decodes the resulting stream with the external speexdec
 * program and compares the outcome with the input. The encoder hands its output to Collector,
 * whose bytes roundTrip writes to a file in the caller's temporary folder. The tests then find the
 * lag at which input and output match best and set lower bounds on the similarity, since the codec
 * is lossy and exact equality cannot be expected.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "parlotune/audio/OggSpeexEncoder.h"

namespace Parlotune::Platform {
namespace {

class Collector final : public SoundEncoder::SoundEncoderListener
{
public:
    void handleEncodedBuffer(const Encoder&, const SoundBufferPtr&, const SoundBufferPtr& encoded) override
    {
        bytes.insert(bytes.end(), encoded->data.begin(), encoded->data.end());
    }
    void onSoundEncoderStopped(const Encoder&) override {}
    void onSoundEncoderError(const Encoder&) override { ++errors; }

    std::vector<uint8_t> bytes;
    int errors = 0;
};

/// Encodes the samples in capture-sized pieces and decodes the stream with the system's decoder.
std::vector<int16_t> roundTrip(const std::vector<int16_t>& samples, const Testing::TemporaryFolder& folder)
{
    auto collector = std::make_shared<Collector>();
    auto encoder = std::make_shared<OggSpeexEncoder>(collector, Testing::pcmInfo(), 3);
    encoder->initialize();
    EXPECT_EQ(0, collector->errors);
    // The header has to open the stream, so it is stored before the first encode() call. The
    // assignment also replaces whatever was collected up to here.
    collector->bytes = encoder->getHeader()->data;
    // Pieces of uneven sizes, as the capture delivers them.
    std::size_t at = 0;
    for (std::size_t piece = 0; at < samples.size(); ++piece) {
        // 2317 samples are seven frames of 320 and 77 over, so frames run across piece boundaries
        // and the encoder has to carry the rest into the next call.
        const std::size_t size = std::min<std::size_t>(piece % 2 == 0 ? 3200 : 2317, samples.size() - at);
        encoder->encode(Testing::pcmBuffer({samples.begin() + static_cast<std::ptrdiff_t>(at),
                                            samples.begin() + static_cast<std::ptrdiff_t>(at + size)}));
        at += size;
    }
    const auto stream = folder.path() / "stream.spx";
    const auto decoded = folder.path() / "decoded.wav";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before speexdec opens it.
    std::ofstream(stream, std::ios::binary)
        .write(reinterpret_cast<const char*>(collector->bytes.data()),
               static_cast<std::streamsize>(collector->bytes.size()));
    EXPECT_EQ(0,
              Testing::run("speexdec '" + stream.string() + "' '" + decoded.string() + "' >/dev/null 2>&1"));
    int32_t rate = 0;
    auto result = Testing::readWav(decoded, &rate);
    // ASSERT_EQ would not compile here, because it returns without a value from a function that
    // must return one.
    EXPECT_EQ(16000, rate);
    return result;
}

// Gives decibels after shifting the decoded samples back by `lag`, over the part where both
// signals exist. An error with a tenth of the signal's energy gives 10 dB, and equal energies give
// 0 dB.
double signalToNoise(const std::vector<int16_t>& reference, const std::vector<int16_t>& decoded,
                     std::size_t lag)
{
    double signal = 0;
    double error = 0;
    for (std::size_t i = 0; i + lag < decoded.size() && i < reference.size(); ++i) {
        const double difference = static_cast<double>(decoded[i + lag]) - reference[i];
        signal += static_cast<double>(reference[i]) * reference[i];
        error += difference * difference;
    }
    return 10 * std::log10(signal / error);
}

/// A sweep from 200 Hz to 3 kHz: no period, so the best lag is the true delay.
std::vector<int16_t> sweep(std::size_t count)
{
    std::vector<int16_t> samples(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double frequency = 200 + 2800 * static_cast<double>(i) / static_cast<double>(count);
        // The phase is summed step by step because the frequency changes with each sample. It
        // starts at 200 Hz, is 1600 Hz halfway and approaches 3000 Hz, without jumps in the wave.
        phase += 2 * 3.141592653589793 * frequency / 16000;
        samples[i] = static_cast<int16_t>(std::lround(10000 * std::sin(phase)));
    }
    return samples;
}

TEST(SpeexRoundTrip, SystemDecoderRestoresASweep)
{
    const Testing::TemporaryFolder folder;
    const auto tone = sweep(16000 * 2);
    const auto decoded = roundTrip(tone, folder);
    // Whole frames come back, less at most one frame that never filled.
    ASSERT_GE(decoded.size(), tone.size() - 320);
    ASSERT_LE(decoded.size(), tone.size());
    std::size_t lag = 0;
    // The stream's granule positions already take the codec's delay out.
    const double correlation = Testing::bestCorrelation(tone, decoded, 400, &lag);
    const double snr = signalToNoise(tone, decoded, lag);
    // Quality 3 measures about 0.93 and 8.6 dB here; a broken stream is near 0.
    EXPECT_GT(correlation, 0.85);
    // Ten samples are 0.625 ms at 16 kHz.
    EXPECT_LT(lag, 10U);
    EXPECT_GT(snr, 5.0);
}

TEST(SpeexRoundTrip, SystemDecoderRestoresSpeech)
{
    const auto spoken = Testing::speech("What is the weather like in Vienna tomorrow");
    // Beyond catching failed synthesis, this keeps the unsigned `spoken.size() - 320` below from
    // wrapping around.
    ASSERT_GT(spoken.size(), 16000U) << "espeak-ng could not speak";
    const Testing::TemporaryFolder folder;
    const auto decoded = roundTrip(spoken, folder);
    ASSERT_GE(decoded.size(), spoken.size() - 320);
    std::size_t lag = 0;
    const double correlation = Testing::bestCorrelation(spoken, decoded, 400, &lag);
    EXPECT_GT(correlation, 0.8); // about 0.89 measured
    EXPECT_LT(lag, 10U);
}

} // namespace
} // namespace Parlotune::Platform
