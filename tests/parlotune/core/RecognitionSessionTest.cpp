/*
 * Runs whole recognition sessions of RecognizerImpl against a RecognitionServer in the same
 * process and checks how each one ends. The fixture points the engine at the server's address and
 * installs a loopback factory; the test thread then starts, finishes or cancels the recognizer
 * while notifications reach a SessionListener, which stores them under a mutex. Tests block on
 * that listener or on the server's session records, then compare the two. Engine parameters are
 * shared between tests, so they must be set before a recognizer starts and put back afterwards.
 * Teardown also checks that no session thread is left running.
 */
#include <gtest/gtest.h>

#include "RecognitionServer.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/core/RecognizerImpl.h"
#include "parlotune/support/LoopbackSession.h"
#include "support/ThreadCount.h"

namespace Parlotune {
namespace {

using Tovrin::Standin::Speech::ConnectionScript;
using Tovrin::Standin::Speech::RecognitionServer;
using Tovrin::Standin::Speech::SessionRecord;
using Tovrin::Testing::ThreadCount;

// Starts from a default script and lets the caller change just the fields a test is about, so that
// the result can be a const built in one expression.
ConnectionScript scripted(const std::function<void(ConnectionScript&)>& change)
{
    ConnectionScript script;
    change(script);
    return script;
}

/// Keeps every notification; the test waits for the final one.
class SessionListener final : public Recognizer::RecognizerListener
{
public:
    void onRecordingBegin(const Sender&) override { add("begin"); }
    void onSpeechDetected(const Sender&) override { add("speech"); }
    void onSpeechEnds(const Sender&) override { add("speech ends"); }
    void onRecordingDone(const Sender&) override { add("recording done"); }
    void onSoundDataRecorded(const Sender& sender, const std::vector<uint8_t>&) override
    {
        add("sound");
        act("sound", sender);
    }
    // Power is not added to the events, so waitFor() and all() never see it; it serves only as a
    // moment at which to cancel.
    void onPowerUpdated(const Sender& sender, float) override { act("power", sender); }
    void onPartialResults(const Sender& sender, const Hypotheses& hypotheses, bool,
                          const std::string&) override
    {
        // An empty hypothesis list is recorded as "partial " with nothing after the blank, which
        // keeps front() off an empty vector.
        add("partial " + (hypotheses.empty() ? std::string() : hypotheses.front().normalizedText));
        act("partial", sender);
    }
    void onRecognitionDone(const Sender&, const Hypotheses& hypotheses, const std::string&) override
    {
        final("done " + (hypotheses.empty() ? std::string() : hypotheses.front().normalizedText));
    }
    void onRecognizerError(const Sender&, const Error& error) override
    {
        final("error " + std::to_string(error.code));
    }

    /// Waits for the final notification; the limit only keeps a broken build from hanging.
    std::vector<std::string> finals()
    {
        // Returns as soon as one final notification is there, or an empty list after 30 s. A
        // second one that comes later shows only in a later call, which is why some tests ask
        // twice.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return !finalEvents.empty(); });
        return finalEvents;
    }
    // Also returns true once a final notification has come, since a session that ended early would
    // never send the awaited event. True therefore does not prove that the event was seen; false
    // means that neither came within 30 s.
    bool waitFor(const std::string& event)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] {
            return std::find(events.begin(), events.end(), event) != events.end() || !finalEvents.empty();
        });
    }
    std::vector<std::string> all()
    {
        std::lock_guard lock(mutex);
        return events;
    }

    /// Cancels from inside the first notification of this kind.
    std::string cancelOn;

private:
    void add(const std::string& event)
    {
        {
            std::lock_guard lock(mutex);
            events.push_back(event);
        }
        changed.notify_all();
    }
    // Final notifications go to a list of their own, so that a second one can be counted whatever
    // else was recorded. The name is legal because final is a keyword only in certain positions.
    void final(const std::string& event)
    {
        {
            std::lock_guard lock(mutex);
            finalEvents.push_back(event);
        }
        changed.notify_all();
    }
    void act(const std::string& kind, const Sender& sender)
    {
        // Sound, power and partial notifications repeat, and the exchange lets only the first
        // match cancel. The kind is compared first, so other kinds do not use up the flag. The
        // mutex is not held here: a final notification raised by cancel() on this same thread
        // could otherwise not be recorded.
        if (kind == cancelOn && !cancelled.exchange(true))
            sender->cancel();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<std::string> finalEvents;
    std::atomic<bool> cancelled = false;
};

// Holds one server, factory, listener and recognizer per test. The server is declared before the
// recognizer and is therefore destroyed after it.
class RecognitionSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before a session exists. The server is already constructed by now, so threads it
        // keeps for itself are part of the baseline.
        baselineThreads = SessionThreads();
        ParlotuneFactory::setInstance(factory);
        // The engine is one shared object whose parameters outlast a test, so the defaults are set
        // anew each time. This is what undoes the "speex" format that one test leaves behind.
        auto& engine = ParlotuneImpl::getInstance();
        engine.setApiKey("00000000-0000-0000-0000-000000000000");
        engine.setParameter("asrurl", server.Address());
        engine.setParameter("soundformat", "pcm");
        engine.setParameter("inactivetimeout", "");
        // The expected numbers build on these ten buffers: 10 acknowledged chunks, 10 * 3200
        // samples, and the chunk count that runSession() waits for.
        Testing::ScriptedRecorder::buffers = 10;
    }
    void TearDown() override
    {
        // Gives up the fixture's own reference first, so that it is not what keeps the session
        // alive while the threads are counted.
        recognizer.reset();
        // Every thread of the session ends by itself once the session is over.
        for (int i = 0; i < 3000 && SessionThreads() > baselineThreads; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_LE(SessionThreads(), baselineThreads) << "a session thread is left";
        ParlotuneFactory::setInstance(nullptr);
    }

    /// The process's threads once the server serves no connection and has joined the threads it
    /// made for them: a connection that the engine opened just before a cancel may be taken only
    /// after the engine's threads have ended, and its thread is none of the session's. A connection
    /// that stays open for 3 s is counted, as the engine's fault.
    int SessionThreads()
    {
        for (int i = 0;; ++i) {
            server.JoinEndedConnections();
            // Counted before the server is checked, so a number is returned early only if the
            // server was found idle after the count was taken.
            const int threads = ThreadCount();
            if ((server.OpenConnections() == 0 && server.ConnectionThreads() == 0) || i == 3000)
                return threads;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Uses the listener that is current at the time of the call, so a test that replaces the
    // listener must do so first. The recognizer is both returned and kept, so that TearDown can
    // release it.
    std::shared_ptr<RecognizerImpl> makeRecognizer()
    {
        recognizer = RecognizerImpl::create(listener, RecognizerSettings("en-US", "general", false, false));
        recognizer->setVadEnabled(false);
        return recognizer;
    }

    /// Records, then finishes, and waits for the session's end.
    std::vector<std::string> runSession()
    {
        // Makes the wait ignore sessions that the server has already recorded, as when one test
        // runs two sessions on it.
        const size_t before = server.Sessions().size();
        makeRecognizer()->start();
        // Recording is finished only once the newest connection has received as many chunks as the
        // recorder has buffers. Looking at back() matters after a reset: the first connection
        // stops at 3 chunks, and it is the second one that must reach 10.
        EXPECT_TRUE(server.WaitUntil([before](const std::vector<SessionRecord>& sessions) {
            return sessions.size() > before &&
                   sessions.back().audioChunks >= Testing::ScriptedRecorder::buffers;
        }));
        recognizer->finishRecording();
        return listener->finals();
    }

    int baselineThreads = 0;
    RecognitionServer server;
    std::shared_ptr<Testing::LoopbackFactory> factory = std::make_shared<Testing::LoopbackFactory>();
    std::shared_ptr<SessionListener> listener = std::make_shared<SessionListener>();
    std::shared_ptr<RecognizerImpl> recognizer;
};

TEST_F(RecognitionSessionTest, RawSessionEndsWithTheServersPhrase)
{
    EXPECT_EQ(runSession(), std::vector<std::string>{"done weather in vienna tomorrow"});
    const auto sessions = server.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_TRUE(sessions[0].requestComplete);
    EXPECT_EQ(sessions[0].format, "audio/x-pcm;bit=16;rate=16000");
    EXPECT_EQ(sessions[0].hostHeader, server.Address());
    // Ten buffers of 3200 samples make 32000, which is 2 s at 16000 samples a second.
    EXPECT_EQ(sessions[0].decodedSamples, 10 * 3200);
    EXPECT_TRUE(sessions[0].lastChunk);
    EXPECT_EQ(sessions[0].acknowledgedChunks, 10) << "every chunk is acknowledged once";
    const auto events = listener->all();
    EXPECT_EQ(events.front(), "begin");
    EXPECT_NE(std::find(events.begin(), events.end(), "partial weather in vienna tomorrow"), events.end());
}

TEST_F(RecognitionSessionTest, SpeexSessionIsDecodedByTheServer)
{
    ParlotuneImpl::getInstance().setParameter("soundformat", "speex");
    EXPECT_EQ(runSession(), std::vector<std::string>{"done weather in vienna tomorrow"});
    const auto sessions = server.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].format, "audio/x-speex");
    EXPECT_TRUE(sessions[0].speexHeader);
    EXPECT_EQ(sessions[0].decodeError, "");
    // Every whole 20 ms frame of the 2 s sent comes back out of the decoder.
    EXPECT_GE(sessions[0].decodedSamples, 10 * 3200 - 320);
    // The stream header is not cached audio, so the trim count leaves it out.
    EXPECT_EQ(sessions[0].audioChunks, 11);
    EXPECT_EQ(sessions[0].acknowledgedChunks, 10);
}

TEST_F(RecognitionSessionTest, ResetConnectionIsReconnectedAndTheCacheResent)
{
    // Just the first connection is scripted to reset, after its third chunk; the one that follows
    // runs the default script and completes.
    server.Script({scripted([](auto& s) { s.resetAfterChunks = 3; })});
    EXPECT_EQ(runSession(), std::vector<std::string>{"done weather in vienna tomorrow"});
    const auto sessions = server.Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1].audioChunks, 10) << "the whole cache went again, in order";
}

TEST_F(RecognitionSessionTest, ServerErrorsBeyondTheLimitEndTheSession)
{
    const auto refuse = scripted([](auto& s) { s.connectionCode = 500; });
    server.Script({refuse});
    makeRecognizer()->start();
    // A refusal by the server has its own code, 7, apart from the 6 that dropped or silent
    // connections end in.
    EXPECT_EQ(listener->finals(), std::vector<std::string>{"error 7"});
}

/// Servers that fail every attempt, each in its own way: the session is tried up to the limit of
/// reconnections, then ends with the network error, and leaves no connection open.
struct BrokenServer
{
    std::string name;
    std::vector<ConnectionScript> scripts;
    // Used for connections beyond those listed in scripts, through the server's default script.
    ConnectionScript otherwise;
    // Sessions the server must have recorded at the end. It is 1 for the server that refuses after
    // its first connection, because the refused retries leave no record.
    size_t connections;
};

Tovrin::Standin::Speech::ServerOptions optionsFor(const BrokenServer& broken)
{
    Tovrin::Standin::Speech::ServerOptions options;
    options.defaultScript = broken.otherwise;
    return options;
}

// True for an empty list as well, which is needed when a cancel comes before the first connection
// was made.
bool allEnded(const std::vector<SessionRecord>& sessions)
{
    return std::all_of(sessions.begin(), sessions.end(),
                       [](const auto& session) { return session.finished; });
}

std::vector<BrokenServer> brokenServers()
{
    const auto reset = scripted([](auto& s) { s.resetAfterChunks = 1; });
    const auto vanish = scripted([](auto& s) {
        s.resetAfterChunks = 1;
        s.thenRefuse = true;
    });
    const auto mute = scripted([](auto& s) { s.silentHandshake = true; });
    return {
        {"resets every connection", {}, reset, 3},
        {"vanishes after the first", {vanish}, {}, 1},
        {"never accepts the session", {}, mute, 3},
    };
}

TEST_F(RecognitionSessionTest, AServerThatFailsEveryAttemptEndsInOneNetworkError)
{
    // The server that never accepts sends nothing the engine could react to, so each attempt on it
    // has to run into this timeout.
    ParlotuneImpl::getInstance().setParameter("connectiontimeout", "1");
    for (const auto& broken : brokenServers()) {
        SCOPED_TRACE(broken.name);
        RecognitionServer failing(optionsFor(broken));
        failing.Script(broken.scripts);
        ParlotuneImpl::getInstance().setParameter("asrurl", failing.Address());
        // A fresh listener for each server; the old one still holds a final notification, and
        // finals() would return at once with it.
        listener = std::make_shared<SessionListener>();
        makeRecognizer()->start();
        EXPECT_EQ(listener->finals(), std::vector<std::string>{"error 6"});
        EXPECT_EQ(failing.Sessions().size(), broken.connections);
        EXPECT_TRUE(failing.WaitUntil(allEnded));
        // Asked again after the connections have ended, to catch a second notification caused by a
        // late failure.
        EXPECT_EQ(listener->finals().size(), 1u);
        // Released while the server still exists, since that is destroyed at the end of this pass.
        recognizer.reset();
    }
    // SetUp does not reset this parameter, so it would otherwise stay in force for later tests.
    ParlotuneImpl::getInstance().setParameter("connectiontimeout", "");
}

// Run under ThreadSanitizer as well: a cancel that crosses a failure and its reconnections.
TEST_F(RecognitionSessionTest, CancelWhileConnectionsFailEndsWithOneFinalNotification)
{
    ParlotuneImpl::getInstance().setParameter("connectiontimeout", "1");
    for (const auto& broken : brokenServers()) {
        // Zero cancels without waiting, one after the first connection, and the last value when
        // the final expected connection has been made. For the server that vanishes the last two
        // are the same.
        for (const size_t seen : {size_t{0}, size_t{1}, broken.connections}) {
            SCOPED_TRACE(broken.name + ", after " + std::to_string(seen) + " connections");
            RecognitionServer failing(optionsFor(broken));
            failing.Script(broken.scripts);
            ParlotuneImpl::getInstance().setParameter("asrurl", failing.Address());
            listener = std::make_shared<SessionListener>();
            auto session = makeRecognizer();
            session->start();
            failing.WaitUntil([&](const auto& sessions) { return sessions.size() >= seen; });
            // Cancels from a thread other than the one that started the session. The join makes
            // sure that cancel() has returned before the notifications are read.
            std::thread([session] { session->cancel(); }).join();
            const auto finals = listener->finals();
            ASSERT_EQ(finals.size(), 1u);
            // Both outcomes are valid: 8 if the cancel comes first, 6 if the network failure ends
            // the session before it.
            EXPECT_TRUE(finals[0] == "error 8" || finals[0] == "error 6") << finals[0];
            EXPECT_TRUE(failing.WaitUntil(allEnded));
            EXPECT_EQ(listener->finals().size(), 1u);
            recognizer.reset();
            // This is a second reference to the recognizer, so resetting the fixture's one alone
            // would not release it before the server goes.
            session.reset();
        }
    }
    ParlotuneImpl::getInstance().setParameter("connectiontimeout", "");
}

TEST_F(RecognitionSessionTest, AnswersInSinglesBytesOrInOnePieceGiveTheSameResult)
{
    for (const auto& script : {scripted([](auto& s) { s.byteByByte = true; }),
                               scripted([](auto& s) { s.coalesceAnswers = true; })}) {
        server.Script({script});
        const auto finals = runSession();
        ASSERT_EQ(finals.size(), 1u);
        // With position 0, rfind can match only at the start, which makes this a prefix test.
        // "done " has 5 characters, so a size above 5 shows that recognized text follows.
        EXPECT_EQ(finals[0].rfind("done ", 0), 0u) << finals[0];
        EXPECT_GT(finals[0].size(), 5u);
        // Both scripts run inside one test, so the fixture is cycled by hand: leftover threads are
        // checked, the listener that already holds a final notification is replaced, and the
        // engine is set up again.
        TearDown();
        listener = std::make_shared<SessionListener>();
        SetUp();
        server.Script({script});
    }
}

TEST_F(RecognitionSessionTest, NoServerAddressFailsTheStart)
{
    ParlotuneImpl::getInstance().setParameter("asrurl", "");
    makeRecognizer()->start();
    // The failure has to arrive as the final notification, and before a connection is made.
    EXPECT_EQ(listener->finals(), std::vector<std::string>{"error 11"});
    EXPECT_TRUE(server.Sessions().empty());
}

TEST_F(RecognitionSessionTest, CancelAtAnyMomentEndsWithOneFinalNotification)
{
    // "sound", "power" and "partial" are kinds the listener itself cancels on. The other names
    // match no kind there and are handled by the conditions in the loop.
    const std::vector<std::string> moments = {"before start", "right after start", "sound",       "power",
                                              "partial",      "another thread",    "after finish"};
    for (const auto& moment : moments) {
        listener = std::make_shared<SessionListener>();
        listener->cancelOn = moment;
        auto session = makeRecognizer();
        // A recognizer that was never started must still send its final notification, because
        // finals() below waits for it.
        if (moment == "before start")
            session->cancel();
        else
            session->start();
        if (moment == "right after start")
            session->cancel();
        if (moment == "another thread") {
            listener->waitFor("sound");
            std::thread([session] { session->cancel(); }).join();
        }
        if (moment == "after finish") {
            listener->waitFor("sound");
            session->finishRecording();
            session->cancel();
        }
        const auto finals = listener->finals();
        ASSERT_EQ(finals.size(), 1u) << moment;
        // A result may overtake the cancel, so "done" is accepted beside the code 8.
        EXPECT_TRUE(finals[0] == "error 8" || finals[0].rfind("done", 0) == 0) << moment << ": " << finals[0];
        // Cancelling a session that is already over must not add a second final notification.
        session->cancel();
        EXPECT_EQ(listener->finals().size(), 1u) << moment;
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace Parlotune
