/*
 * Times the audio work of a speech session in two ways over the same samples: direct Speex and
 * WebRTC detector calls on one thread, and the engine's own analyzer and threaded encoder. The
 * second feeds prepared buffers to both parts, then sends a null buffer and waits until the
 * listener sees the end of the stream. Both report the audio's length as audio_s, so the
 * processing time can be set against it.
 */
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <speex/speex.h>

#include "SpeechBenchAudio.h"
#include "parlotune/audio/MTSoundEncoder.h"
#include "parlotune/audio/OggSpeexEncoder.h"
#include "parlotune/audio/SoundAnalyzer.h"
#include "parlotune/audio/WebRtcVad.h"
#include "parlotune/core/Log.h"
#include "parlotune/core/ParlotuneFactory.h"
#include "parlotune/platform/ParlotuneFactoryImpl.h"

namespace {

using namespace Parlotune;

using SpeechBench::audio;
using SpeechBench::CaptureSamples;
using SpeechBench::Rate;
using SpeechBench::Seconds;

/// The library calls alone: wideband Speex at quality 3 and the WebRTC detector on 30 ms frames.
void BareSpeexAndDetector(benchmark::State& state)
{
    const auto& samples = audio();
    for (auto _ : state) {
        // Encoder, bit buffer and detector are made and freed in every iteration, so no pass
        // inherits codec state from the one before, and setup is part of the time.
        void* encoder = speex_encoder_init(speex_lib_get_mode(SPEEX_MODEID_WB));
        int quality = 3;
        int complexity = 3;
        speex_encoder_ctl(encoder, SPEEX_SET_QUALITY, &quality);
        speex_encoder_ctl(encoder, SPEEX_SET_COMPLEXITY, &complexity);
        SpeexBits bits;
        speex_bits_init(&bits);
        WebRtcVadInst* vad = WebRtcVad_Create();
        WebRtcVad_Init(vad);
        WebRtcVad_set_mode(vad, 2);
        std::vector<int16_t> frame(320);
        char packet[2000];
        int voiced = 0;
        // A wideband Speex frame is 320 samples. Only whole frames are encoded: 1000 samples would
        // give frames at 0, 320 and 640, and the last 40 would be left out.
        for (std::size_t at = 0; at + 320 <= samples.size(); at += 320) {
            // speex_encode_int may overwrite its input, so it gets a copy and the shared samples
            // stay intact.
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), 320, frame.begin());
            speex_encode_int(encoder, frame.data(), &bits);
            speex_bits_insert_terminator(&bits);
            benchmark::DoNotOptimize(speex_bits_write(&bits, packet, sizeof packet));
            // Empties the bit buffer, so that each packet holds one frame and not all frames so
            // far.
            speex_bits_reset(&bits);
        }
        // A separate pass, because the detector's 480-sample frames do not line up with the
        // encoder's 320.
        for (std::size_t at = 0; at + 480 <= samples.size(); at += 480)
            voiced += WebRtcVad_Process(vad, Rate, samples.data() + at, 480);
        benchmark::DoNotOptimize(voiced);
        WebRtcVad_Free(vad);
        speex_bits_destroy(&bits);
        speex_encoder_destroy(encoder);
    }
    state.counters["audio_s"] = Seconds;
}
BENCHMARK(BareSpeexAndDetector)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Waits for the encoder thread's end of stream, as the recognizer's encoded-sound thread would.
class EndOfStream final : public Platform::SoundEncoder::SoundEncoderListener
{
public:
    void handleEncodedBuffer(const Encoder&, const SoundBufferPtr& captured,
                             const SoundBufferPtr& encoded) override
    {
        benchmark::DoNotOptimize(encoded);
        // A report with a captured buffer is ordinary output; a null one marks the end of the
        // stream.
        if (captured)
            return;
        const std::lock_guard lock(_mutex);
        // Stays set once raised, so wait returns at once if the end came first. It is never
        // cleared, which is why each session needs a new listener.
        _ended = true;
        _changed.notify_all();
    }
    void onSoundEncoderStopped(const Encoder&) override {}
    void onSoundEncoderError(const Encoder&) override {}
    void wait()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _ended; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _ended = false;
};

/// The engine's audio work for one session: captured 200 ms buffers through the analyzer and
/// the buffered detector, and through the encoder thread to the Ogg pages.
void EncoderThreadAnalyzerAndDetector(benchmark::State& state)
{
    // The factory and the log sink are shared beyond this function, so both are set back after the
    // loop.
    ParlotuneFactory::setInstance(std::make_shared<ParlotuneFactoryImpl>());
    setLogSink([](std::string_view) {}); // the encoder's start line, once per session
    SoundInfo format;
    format.channels = 1;
    format.sampleRate = Rate;
    format.sampleSize = 2;
    format.sampleCount = 0;
    std::vector<SoundBufferPtr> buffers;
    const auto& samples = audio();
    // Buffers are built once, outside the timing, and reused by every session. Each copies a full
    // CaptureSamples, so the audio's length must be a whole multiple of it.
    for (std::size_t at = 0; at < samples.size(); at += CaptureSamples) {
        SoundInfo info = format;
        info.sampleCount = static_cast<int32_t>(CaptureSamples);
        std::vector<uint8_t> bytes(CaptureSamples * 2);
        std::memcpy(bytes.data(), samples.data() + at, bytes.size());
        buffers.push_back(std::make_shared<SoundBuffer>(info, std::move(bytes)));
    }
    for (auto _ : state) {
        auto listener = std::make_shared<EndOfStream>();
        auto encoder = std::make_shared<Platform::MTSoundEncoder>(listener, format, 3);
        SoundAnalyzer analyzer(VoiceActivityDetector::create("", format), "general", 0.9F);
        encoder->initialize();
        encoder->start();
        int voiced = 0;
        // The analyzer runs here on the calling thread, while encode passes the same shared buffer
        // on to the encoder.
        for (const auto& buffer : buffers) {
            voiced += analyzer.analyze(buffer) ? 1 : 0;
            encoder->encode(buffer);
        }
        encoder->encode(nullptr);
        // Encoding may still be under way when the last buffer is handed over; without this wait
        // the time would leave out what remained.
        listener->wait();
        benchmark::DoNotOptimize(voiced);
    }
    ParlotuneFactory::setInstance(nullptr);
    setLogSink({});
    state.counters["audio_s"] = Seconds;
}
// Process CPU time includes the encoder's thread, which the default per-thread figure would miss;
// real time shows how long the session took overall.
BENCHMARK(EncoderThreadAnalyzerAndDetector)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
