// Whole sessions through the engine's recognizer to a stand-in recognition server on loopback:
// their CPU next to the bare audio work, resident memory over a long session, and how long a
// cancel takes with a long timer pending.
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RecognitionServer.h"
#include "SpeechBenchAudio.h"
#include "parlotune/core/LiveObjects.h"
#include "parlotune/core/Log.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/core/RecognizerImpl.h"
#include "parlotune/support/LoopbackSession.h"

namespace {

using namespace Parlotune;

/// A recognition server in a child process, so that its decoding is not counted as the engine's
/// CPU. Started once, before the engine has any thread.
class StandinProcess
{
public:
    static const StandinProcess& instance()
    {
        static const StandinProcess process;
        return process;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }
    ~StandinProcess()
    {
        ::kill(_child, SIGTERM);
        ::waitpid(_child, nullptr, 0);
    }

private:
    StandinProcess()
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            std::abort();
        _child = ::fork();
        if (_child == 0) {
            Tovrin::Standin::Speech::ServerOptions options;
            options.keepSamples = 0;
            options.utteranceMs = 10000; // long sessions end an utterance every ten seconds
            Tovrin::Standin::Speech::RecognitionServer server(options);
            const uint16_t port = server.Port();
            if (::write(pipeFds[1], &port, sizeof port) != sizeof port)
                std::_Exit(1);
            ::pause();
            std::_Exit(0);
        }
        if (::read(pipeFds[0], &_port, sizeof _port) != sizeof _port)
            std::abort();
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
    }

    pid_t _child = -1;
    uint16_t _port = 0;
};

/// Plays a file of 16 kHz mono samples in 200 ms buffers as fast as the recognizer takes them:
/// at most `window` buffers ahead of what its sound thread has analyzed.
class FileRecorder final : public Platform::SoundRecorder
{
public:
    FileRecorder(std::weak_ptr<SoundRecorderListener> listener, std::string path, int repeats,
                 const std::function<void(size_t)>& waitUntilAnalyzed)
        : SoundRecorder(std::move(listener), "general", 16000, 200)
        , _path(std::move(path))
        , _repeats(repeats)
        , _waitUntilAnalyzed(waitUntilAnalyzed)
    {}
    ~FileRecorder() override { stop(); }

    SoundInfo getSoundInfo() override { return SoundInfo::monoPcm16(16000); }
    void start() override
    {
        std::lock_guard lock(_mutex);
        if (!_thread.joinable())
            _thread = std::thread([this, self = shared_from_this()] { run(); });
    }
    void stop() override
    {
        std::thread thread;
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            if (!_thread.joinable())
                return;
            if (_thread.get_id() == std::this_thread::get_id()) {
                _thread.detach();
                return;
            }
            thread = std::move(_thread);
        }
        thread.join();
        if (const auto target = listener())
            target->onSoundRecorderStopped(shared_from_this());
    }
    /// Called whenever a buffer has gone out, with the number sent so far.
    std::function<void(size_t)> onSent;

private:
    void run()
    {
        const auto self = shared_from_this();
        if (const auto target = listener())
            target->onSoundRecorderStarted(self);
        std::ifstream file(_path, std::ios::binary);
        const std::vector<char> all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t bytes = 3200 * 2;
        size_t sent = 0;
        for (int round = 0; round < _repeats; ++round)
            for (size_t at = 0; at + bytes <= all.size(); at += bytes) {
                {
                    std::lock_guard lock(_mutex);
                    if (_stop)
                        return;
                }
                _waitUntilAnalyzed(sent);
                std::vector<uint8_t> data(all.begin() + static_cast<std::ptrdiff_t>(at),
                                          all.begin() + static_cast<std::ptrdiff_t>(at + bytes));
                if (const auto target = listener())
                    target->handleSoundBuffer(self, std::make_shared<SoundBuffer>(
                                                        SoundInfo::monoPcm16(16000, 3200), std::move(data)));
                ++sent;
                if (onSent)
                    onSent(sent);
            }
    }

    std::string _path;
    int _repeats;
    std::function<void(size_t)> _waitUntilAnalyzed;
    std::mutex _mutex;
    std::thread _thread;
    bool _stop = false;
};

/// Counts analyzed buffers and waits for the session's end.
class SessionEnd final : public Recognizer::RecognizerListener
{
public:
    void onRecordingBegin(const Sender&) override {}
    void onSpeechDetected(const Sender&) override {}
    void onSpeechEnds(const Sender&) override {}
    void onRecordingDone(const Sender&) override {}
    void onSoundDataRecorded(const Sender&, const std::vector<uint8_t>&) override {}
    void onPowerUpdated(const Sender&, float) override
    {
        {
            const std::lock_guard lock(_mutex);
            ++_analyzed;
        }
        _changed.notify_all();
    }
    void onPartialResults(const Sender&, const Hypotheses&, bool endOfUtterance, const std::string&) override
    {
        if (!endOfUtterance)
            return;
        {
            const std::lock_guard lock(_mutex);
            ++_utterances;
        }
        _changed.notify_all();
    }
    void onRecognitionDone(const Sender&, const Hypotheses& hypotheses, const std::string&) override
    {
        end(hypotheses.empty() ? "done" : "done " + hypotheses.front().normalizedText);
    }
    void onRecognizerError(const Sender&, const Error& error) override
    {
        end("error " + std::to_string(error.code));
    }

    void waitAnalyzed(size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _analyzed >= count || !_final.empty(); });
    }
    /// Waits until the server has finished `count` utterances of a long session.
    void waitUtterances(size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _utterances >= count || !_final.empty(); });
    }
    std::string waitEnd()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_final.empty(); });
        return _final;
    }

private:
    void end(std::string text)
    {
        {
            const std::lock_guard lock(_mutex);
            _final = std::move(text);
        }
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    size_t _analyzed = 0;
    size_t _utterances = 0;
    std::string _final;
};

/// The engine's factory for these sessions: loopback sockets, the engine's encoder, the file.
class FileSessionFactory final : public Testing::LoopbackFactory
{
public:
    std::shared_ptr<Platform::SoundRecorder>
    createSoundRecorder(std::weak_ptr<Platform::SoundRecorder::SoundRecorderListener> listener,
                        const std::string&, int32_t, int32_t) override
    {
        auto recorder = std::make_shared<FileRecorder>(std::move(listener), path, repeats, waitUntilAnalyzed);
        recorder->onSent = onSent;
        return recorder;
    }

    std::string path;
    int repeats = 1;
    std::function<void(size_t)> waitUntilAnalyzed = [](size_t) {};
    std::function<void(size_t)> onSent;
};

const std::string& audioFile()
{
    static const std::string path = [] {
        std::string name = "/tmp/tovrin-bench-speech-XXXXXX";
        const int fd = ::mkstemp(name.data());
        const auto& samples = SpeechBench::audio();
        const auto size = static_cast<ssize_t>(samples.size() * sizeof(int16_t));
        if (fd < 0 || ::write(fd, samples.data(), static_cast<size_t>(size)) != size)
            std::abort();
        ::close(fd);
        return name;
    }();
    return path;
}

void configure(FileSessionFactory& factory, bool longSession)
{
    setLogSink([](std::string_view) {});
    auto& engine = ParlotuneImpl::getInstance();
    engine.setApiKey("00000000-0000-0000-0000-000000000000");
    engine.setParameter("asrurl", StandinProcess::instance().address());
    engine.setParameter("soundformat", "speex");
    engine.setParameter("requesttimeout", longSession ? "7200" : "");
    factory.path = audioFile();
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

/// Ten seconds through recorder, analyzer and detector, Speex, protocol and socket, to the
/// server's final answer; compare with BareSpeexAndDetector.
void WholeSessionToStandin(benchmark::State& state)
{
    auto factory = std::make_shared<FileSessionFactory>();
    configure(*factory, false);
    ParlotuneFactory::setInstance(factory);
    for (auto _ : state) {
        auto listener = std::make_shared<SessionEnd>();
        auto recognizer =
            RecognizerImpl::create(listener, RecognizerSettings("en-US", "general", false, false));
        recognizer->setVadEnabled(false);
        factory->onSent = [&](size_t sent) {
            if (sent == SpeechBench::Seconds * 5)
                recognizer->finishRecording();
        };
        recognizer->start();
        const auto end = listener->waitEnd();
        if (!end.starts_with("done")) {
            state.SkipWithError(end.c_str());
            break;
        }
    }
    ParlotuneFactory::setInstance(nullptr);
    state.counters["audio_s"] = SpeechBench::Seconds;
}
BENCHMARK(WholeSessionToStandin)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// Thirty minutes of audio in one long session, fed as fast as the pipeline takes it; the
/// resident memory after the first minute, at the middle and at the end.
void ThirtyMinuteSessionMemory(benchmark::State& state)
{
    auto factory = std::make_shared<FileSessionFactory>();
    configure(*factory, true);
    factory->repeats = 180; // 180 times ten seconds
    const size_t total = 180 * SpeechBench::Seconds * 5;
    ParlotuneFactory::setInstance(factory);
    for (auto _ : state) {
        auto listener = std::make_shared<SessionEnd>();
        auto recognizer =
            RecognizerImpl::create(listener, RecognizerSettings("en-US", "general", true, false));
        recognizer->setVadEnabled(false);
        // Faster than real time the encoder and the server fall behind the feed, and their
        // backlog would be measured in place of what the session keeps: the feed stays within
        // three utterances of the server's answers (the stand-in ends one every 50 buffers).
        factory->waitUntilAnalyzed = [listener](size_t sent) {
            listener->waitAnalyzed(sent > 25 ? sent - 25 : 0);
            listener->waitUtterances(sent > 150 ? (sent - 150) / 50 : 0);
        };
        long start = 0, middle = 0, end = 0;
        factory->onSent = [&](size_t sent) {
            if (sent == 300)
                start = residentKiB();
            if (sent == total / 2)
                middle = residentKiB();
            if (sent == total) {
                end = residentKiB();
                recognizer->finishRecording();
            }
        };
        recognizer->start();
        const auto final = listener->waitEnd();
        state.counters["rss_start_MiB"] = static_cast<double>(start) / 1024;
        state.counters["rss_middle_MiB"] = static_cast<double>(middle) / 1024;
        state.counters["rss_end_MiB"] = static_cast<double>(end) / 1024;
        if (!final.starts_with("done"))
            state.SkipWithError(final.c_str());
    }
    ParlotuneFactory::setInstance(nullptr);
    state.counters["audio_min"] = 30;
}
BENCHMARK(ThirtyMinuteSessionMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// From Cancel to the last engine thread gone, while the request timer sleeps out two hours.
void CancelWithLongTimerPending(benchmark::State& state)
{
    auto factory = std::make_shared<FileSessionFactory>();
    configure(*factory, true);
    factory->repeats = 1000;
    ParlotuneFactory::setInstance(factory);
    for (auto _ : state) {
        auto listener = std::make_shared<SessionEnd>();
        auto recognizer =
            RecognizerImpl::create(listener, RecognizerSettings("en-US", "general", true, false));
        recognizer->setVadEnabled(false);
        recognizer->start();
        listener->waitAnalyzed(10); // voice seen: the request timer is pending
        const auto begin = std::chrono::steady_clock::now();
        recognizer->cancel();
        listener->waitEnd();
        recognizer.reset();
        while (LiveObjects::count() > 0)
            std::this_thread::yield();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    ParlotuneFactory::setInstance(nullptr);
}
BENCHMARK(CancelWithLongTimerPending)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
