#include "parlotune/platform/WpSoundRecorder.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "parlotune/audio/AudioTestSupport.h"

extern char** environ;

namespace Tovrin::Parlotune {
namespace Testing = ::Parlotune::Testing;
namespace {

using ::Parlotune::SoundBufferPtr;
using ::Parlotune::Platform::SoundRecorder;

/// A process started for the test and ended with it.
class Child
{
public:
    explicit Child(std::vector<std::string> arguments)
    {
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            _pid = -1;
    }
    ~Child()
    {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool started() const { return _pid > 0; }
    /// True while the process runs.
    bool running() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t _pid = -1;
};

/// A sound server of our own with a null sink, and a microphone made from its monitor, so that
/// whatever the test plays is what the recorder hears.
class SoundServer
{
public:
    SoundServer()
    {
        const auto config = _folder.path() / "server.pa";
        _socket = (_folder.path() / "native").string();
        std::ofstream(config) << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << _socket
                              << "\n"
                              << "load-module module-null-sink sink_name=feed rate=48000 channels=1\n"
                              << "load-module module-remap-source source_name=microphone master=feed.monitor "
                                 "channels=1\n"
                              << "set-default-source microphone\nset-default-sink feed\n";
        setenv("HOME", _folder.path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", _folder.path().c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + _socket).c_str(), 1);
        // As root the server needs no system mode when it is told not to daemonize.
        _server = std::make_unique<Child>(
            std::vector<std::string>{"pulseaudio", "-n", "-F", config.string(), "--daemonize=no",
                                     "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                                     "--log-target=file:" + (_folder.path() / "server.log").string()});
        // The server is up once it answers; a server that died will never answer.
        while (_server->running()) {
            if (Testing::run("pactl info >/dev/null 2>&1") == 0) {
                _up = true;
                break;
            }
            std::this_thread::yield();
        }
    }
    bool up() const { return _up; }
    const Testing::TemporaryFolder& folder() const { return _folder; }

private:
    Testing::TemporaryFolder _folder;
    std::string _socket;
    std::unique_ptr<Child> _server;
    bool _up = false;
};

class RecorderEvents final : public SoundRecorder::SoundRecorderListener
{
public:
    void onSoundRecorderStarted(const Recorder&) override
    {
        condition.update([&] { ++starts; });
    }
    void handleSoundBuffer(const Recorder&, const SoundBufferPtr& buffer) override
    {
        condition.update([&] { buffers.push_back(buffer); });
    }
    void onSoundRecorderStopped(const Recorder&) override
    {
        condition.update([&] { ++stops; });
    }
    void onSoundRecorderError(const Recorder&, int32_t kind) override
    {
        condition.update([&] { errors.push_back(kind); });
    }

    /// Samples of the buffers from the first one that is not silent.
    std::vector<int16_t> heard()
    {
        std::vector<int16_t> samples;
        for (const auto& buffer : buffers) {
            const auto more = Testing::toSamples(buffer->data);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        const auto loud =
            std::find_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > 1000; });
        return {loud, samples.end()};
    }

    Testing::Condition condition;
    int starts = 0;
    int stops = 0;
    std::vector<SoundBufferPtr> buffers;
    std::vector<int32_t> errors;
};

class WpSoundRecorderTest : public Testing::WithThreadFactory
{
protected:
    std::shared_ptr<WpSoundRecorder> makeRecorder(int32_t sampleRate = 16000)
    {
        return std::make_shared<WpSoundRecorder>(events, "general", sampleRate, 150);
    }
    std::shared_ptr<RecorderEvents> events = std::make_shared<RecorderEvents>();
};

/// The share of a signal's energy at one frequency (Goertzel), 1 for a pure tone.
double toneShare(const std::vector<int16_t>& samples, double frequency, double rate)
{
    double re = 0;
    double im = 0;
    double total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * 3.141592653589793 * frequency * static_cast<double>(i) / rate;
        re += samples[i] * std::cos(angle);
        im += samples[i] * std::sin(angle);
        total += static_cast<double>(samples[i]) * samples[i];
    }
    return 2 * (re * re + im * im) / (static_cast<double>(samples.size()) * total);
}

TEST_F(WpSoundRecorderTest, RecordsTheDefaultSourceAt16kHz)
{
    SoundServer server;
    if (!server.up())
        GTEST_SKIP() << "pulseaudio could not be started here";
    const auto tone = server.folder().path() / "tone.wav";
    Testing::writeWav(tone, Testing::sine(1000, 48000 * 20, 12000, 48000), 48000);

    auto recorder = makeRecorder();
    EXPECT_EQ(Testing::pcmInfo(), recorder->getSoundInfo());
    recorder->start();
    events->condition.waitUntil([&] { return events->starts == 1 || !events->errors.empty(); });
    ASSERT_TRUE(events->errors.empty());
    recorder->start(); // while recording: nothing

    const Child player({"paplay", "--device=feed", tone.string()});
    ASSERT_TRUE(player.started());
    events->condition.waitUntil([&] { return events->heard().size() >= 16000 || !events->errors.empty(); });
    recorder->stop();
    recorder->stop();

    const std::lock_guard lock(events->condition.mutex());
    EXPECT_TRUE(events->errors.empty());
    EXPECT_EQ(1, events->starts);
    EXPECT_EQ(1, events->stops);
    for (const auto& buffer : events->buffers) {
        EXPECT_EQ(0, buffer->info.kind);
        EXPECT_EQ(1, buffer->info.channels);
        EXPECT_EQ(16000, buffer->info.sampleRate);
        EXPECT_EQ(2, buffer->info.sampleSize);
        EXPECT_EQ(static_cast<int32_t>(buffer->data.size() / 2), buffer->info.sampleCount);
        EXPECT_GT(buffer->info.sampleCount, 0);
    }
    // The 1 kHz tone is still a 1 kHz tone at 16 kHz: every third sample, in phase across packets.
    auto heard = events->heard();
    heard.resize(16000);
    EXPECT_GT(toneShare(heard, 1000, 16000), 0.95);
}

TEST_F(WpSoundRecorderTest, MicrophoneThatCannotBeOpenedReportsTheRecorderError)
{
    const Testing::TemporaryFolder folder;
    setenv("PULSE_SERVER", ("unix:" + (folder.path() / "nobody-listens").string()).c_str(), 1);
    auto recorder = makeRecorder();
    recorder->start();
    events->condition.waitUntil([&] { return !events->errors.empty(); });
    EXPECT_EQ(WpSoundRecorder::Idle, recorder->state());
    recorder->stop(); // idle: nothing
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_EQ(std::vector<int32_t>{SoundRecorder::CaptureFailed}, events->errors);
    EXPECT_TRUE(events->buffers.empty());
    EXPECT_EQ(0, events->stops);
}

TEST_F(WpSoundRecorderTest, RateOtherThan16kHzIsAnErrorWithoutStart)
{
    auto recorder = makeRecorder(8000);
    recorder->start();
    events->condition.waitUntil([&] { return !events->errors.empty(); });
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_EQ(std::vector<int32_t>{SoundRecorder::CaptureFailed}, events->errors);
    EXPECT_EQ(0, events->starts);
}

TEST_F(WpSoundRecorderTest, DroppingARecordingRecorderEndsItsCapture)
{
    SoundServer server;
    if (!server.up())
        GTEST_SKIP() << "pulseaudio could not be started here";
    std::weak_ptr<WpSoundRecorder> watched;
    {
        auto recorder = makeRecorder();
        watched = recorder;
        recorder->start();
        events->condition.waitUntil([&] { return events->starts == 1 || !events->errors.empty(); });
    }
    // The capture thread holds the recorder only while it reports, then lets it go.
    while (!watched.expired())
        std::this_thread::yield();
    const std::lock_guard lock(events->condition.mutex());
    EXPECT_TRUE(events->errors.empty());
    EXPECT_EQ(0, events->stops);
}

} // namespace
} // namespace Tovrin::Parlotune
