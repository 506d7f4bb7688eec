/*
 * Runs public recognizers against a loopback recognition server with scripted audio and checks the
 * order of their events, their errors and what the server received. The fixture configures the
 * engine and initializes it from a document, so Start() goes directly to a session. EventLog turns
 * events into lines, and tests wait on it or on the server's session records before taking the
 * next step. The engine is global to the process, so TearDown waits until nothing of it is left,
 * and a recognizer must be dropped before that.
 */
#include <algorithm>
#include <condition_variable>
#include <gtest/gtest.h>
#include <thread>

#include "RecognitionServer.h"
#include "parlotune/api/IInitializer.h"
#include "parlotune/api/IRecognizer.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/support/PublicSession.h"

namespace Tovrin::Parlotune {
namespace {

using Standin::Speech::ConnectionScript;
using Standin::Speech::RecognitionServer;
using Standin::Speech::SessionRecord;

const char* statusName(RecognizerStatus status)
{
    switch (status) {
    case RecognizerStatus::Idle:
        return "Idle";
    case RecognizerStatus::Starting:
        return "Starting";
    case RecognizerStatus::Recording:
        return "Recording";
    case RecognizerStatus::Processing:
        return "Processing";
    }
    // Reached only by a value outside the four cases, so that an unexpected status shows up in the
    // log as "status ?".
    return "?";
}

IRecognizerStatics& recognizerStatics()
{
    return *factoryAs<IRecognizerStatics>(findActivationFactory("Tovrin.Parlotune.Recognizer"));
}

/// Every event of one recognizer as a line, with the status read inside StatusChanged and the
/// power events folded into one line per run. `onEvent` lets a test act from inside a handler.
/// The handlers share the log, so that one still running on an engine thread outlives the test's
/// reference.
class EventLog : public std::enable_shared_from_this<EventLog>
{
public:
    static std::shared_ptr<EventLog> of(IRecognizer& recognizer)
    {
        // Attaching is a separate step because shared_from_this() works only once a shared_ptr
        // owns the log; in a constructor it would throw.
        auto log = std::make_shared<EventLog>();
        log->attach(recognizer);
        return log;
    }

    void attach(IRecognizer& recognizer)
    {
        // Each handler holds a reference to the log, while the log itself stores no recognizer, so
        // the two do not keep each other alive.
        recognizer.StatusChanged().Add([self = shared_from_this()](const RecognizerSender& sender) {
            self->add(std::string("status ") + statusName(sender->Status()), sender);
        });
        recognizer.RecordingStarted().Add(
            [self = shared_from_this()](const RecognizerSender& s) { self->add("recording started", s); });
        recognizer.SpeechDetected().Add(
            [self = shared_from_this()](const RecognizerSender& s) { self->add("speech detected", s); });
        recognizer.SpeechEnds().Add(
            [self = shared_from_this()](const RecognizerSender& s) { self->add("speech ends", s); });
        recognizer.RecordingFinished().Add(
            [self = shared_from_this()](const RecognizerSender& s) { self->add("recording finished", s); });
        recognizer.PowerUpdated().Add([self = shared_from_this()](const RecognizerSender& s, float) {
            // The status is part of the line, so a power event outside recording gives a different
            // text, such as "power while Processing", and is not folded into the run before it.
            self->add(std::string("power while ") + statusName(s->Status()), s);
        });
        recognizer.PartialResults().Add(
            [self = shared_from_this()](const RecognizerSender& s, const std::shared_ptr<Recognition>&, bool,
                                        const std::string&) { self->add("partial", s); });
        recognizer.RecognitionDone().Add(
            [self = shared_from_this()](const RecognizerSender& s,
                                        const std::shared_ptr<Recognition>& recognition, const std::string&) {
                // The `true` marks a final event. Results and errors both count, which lets a test
                // see that a session ended exactly once.
                self->add("done " + recognition->BestResultText(), s, true);
            });
        recognizer.RecognitionError().Add(
            [self = shared_from_this()](const RecognizerSender& s, const std::shared_ptr<Error>& error) {
                self->add("error " + std::to_string(static_cast<int>(error->Code())) + " " + error->Text(), s,
                          true);
            });
    }

    /// Waits for the final event; the limit only keeps a broken build from hanging.
    std::vector<std::string> untilFinal()
    {
        std::unique_lock lock(_mutex);
        // If the limit passes, the events logged so far are returned, possibly none, so callers
        // check the size or finals() before they index from the end.
        _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _finals > 0; });
        return _events;
    }
    bool waitFor(const std::string& event)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(30), [&] {
            // A final event ends the wait as well, so true does not prove that `event` was seen:
            // if a session fails before its first partial result, waitFor("partial") still returns
            // true. This spares a test the full 30 seconds once the session is over.
            return std::find(_events.begin(), _events.end(), event) != _events.end() || _finals > 0;
        });
    }
    std::vector<std::string> events()
    {
        std::lock_guard lock(_mutex);
        return _events;
    }
    /// The events without the runs of power and partial results, which depend on timing.
    std::vector<std::string> milestones()
    {
        // events() returns a copy taken under the lock, so the filter leaves the log itself
        // untouched.
        auto all = events();
        std::erase_if(all, [](const std::string& e) { return e.starts_with("power") || e == "partial"; });
        return all;
    }
    int finals()
    {
        std::lock_guard lock(_mutex);
        return _finals;
    }

    // Set this before Start(): add() reads it without the lock, possibly on an engine thread.
    std::function<void(const std::string&, const RecognizerSender&)> onEvent;

private:
    void add(const std::string& event, const RecognizerSender& sender, bool final = false)
    {
        {
            // The lock covers only the list and the counter. onEvent runs after it is released,
            // because a handler that calls Cancel() can raise more events on the same thread, and
            // these come back into add().
            std::lock_guard lock(_mutex);
            // Only a power line equal to the last one is dropped. Three "power while Recording" in
            // a row leave one line, a "partial" between them starts a second one, and two
            // "partial" in a row are both kept.
            if (_events.empty() || _events.back() != event || !event.starts_with("power"))
                _events.push_back(event);
            _finals += final ? 1 : 0;
        }
        // Before the waiting test wakes, so that the test's own state is still there.
        if (onEvent)
            onEvent(event, sender);
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _events;
    int _finals = 0;
};

class PublicRecognizerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Configuring comes first, since the parameters below are set on the engine it prepares;
        // the server is a member and already has its address by then.
        std::tie(host, audio) = Testing::configureLoopbackEngine();
        auto& engine = ::Parlotune::ParlotuneImpl::getInstance();
        engine.setParameter("asrurl", server.Address());
        engine.setParameter("soundformat", "speex");
        engine.setParameter("inactivetimeout", "");
        ::Parlotune::Testing::ScriptedRecorder::buffers = 10;
        // The recognizer runs directly once the start-up document is in place.
        ASSERT_TRUE(recognizerStaticsReady());
    }
    void TearDown() override
    {
        // Dropping the recognizer releases it with its adapter and core, and no engine thread
        // is left once its session is over.
        for (int i = 0; i < 5000 && !canUnloadNow(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Asked once more after the loop, because the loop also ends when its 5000 polls are used
        // up.
        EXPECT_TRUE(canUnloadNow()) << "an engine object or thread is left";
        ::Parlotune::ParlotuneFactory::setInstance(nullptr);
    }

    static bool recognizerStaticsReady()
    {
        auto* initializer =
            factoryAs<IInitializerStatics>(findActivationFactory("Tovrin.Parlotune.Initializer"));
        // Both checks are needed: InitializeWithXml also returns true for a document without the
        // section, which initializes nothing.
        return initializer->InitializeWithXml("<startup><parlotune><uuid>0123</uuid></parlotune></startup>",
                                              "parlotune") &&
               initializer->IsInitializationCompleted();
    }

    /// Starts, waits until the server has all the audio, finishes, and waits for the end.
    std::vector<std::string> runSession(IRecognizer& recognizer, EventLog& log)
    {
        // The server keeps the records of earlier sessions. With one finished session of 10
        // chunks, `before` is 1 and the wait needs a second record; without this the old one would
        // satisfy it at once and recording would be finished too early.
        const size_t before = server.Sessions().size();
        recognizer.Start();
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
        // timeout the session is still finished and its events are returned.
        EXPECT_TRUE(server.WaitUntil([before](const std::vector<SessionRecord>& sessions) {
            return sessions.size() > before &&
                   sessions.back().audioChunks >= ::Parlotune::Testing::ScriptedRecorder::buffers;
        }));
        recognizer.FinishRecording();
        return log.untilFinal();
    }

    // One server lives through the whole test, so its records add up over several recognizers, and
    // even over a TearDown and SetUp called from inside a test.
    RecognitionServer server;
    std::shared_ptr<Testing::FakeContainer> host;
    std::shared_ptr<Testing::ScriptedAudioFactory> audio;
};

TEST_F(PublicRecognizerTest, WholeSessionRaisesItsEventsInOrder)
{
    auto recognizer = recognizerStatics().Create("en-US", LanguageModel::General);
    // The expected list below has no speech events, and the end of recording is to come from
    // FinishRecording() alone.
    recognizer->SetIsVadEnabled(false);
    auto log = EventLog::of(*recognizer);
    runSession(*recognizer, *log);

    // "status Idle" comes before the result: when RecognitionDone is raised, the recognizer has
    // already left Processing.
    EXPECT_EQ(log->milestones(),
              (std::vector<std::string>{"status Starting", "status Recording", "recording started",
                                        "status Processing", "recording finished", "status Idle",
                                        "done weather in vienna tomorrow"}));
    const auto events = log->events();
    // milestones() leaves out partial results and power, so they are checked here on the full
    // list, without fixing their number or place.
    EXPECT_NE(std::find(events.begin(), events.end(), "partial"), events.end());
    for (const auto& event : events)
        if (event.starts_with("power"))
            EXPECT_EQ(event, "power while Recording");
    EXPECT_EQ(recognizer->Status(), RecognizerStatus::Idle);

    // The engine closes its side after the last chunk, so its end may come before the server has
    // read that chunk.
    EXPECT_TRUE(server.WaitUntil(
        [](const std::vector<SessionRecord>& all) { return !all.empty() && all.front().finished; }));
    const auto sessions = server.Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    // This follows from the "speex" sound format set in SetUp.
    EXPECT_EQ(sessions[0].format, "audio/x-speex");
    EXPECT_EQ(sessions[0].decodeError, "");
    EXPECT_EQ(sessions[0].language, "en-US");
    EXPECT_TRUE(sessions[0].lastChunk);
}

TEST_F(PublicRecognizerTest, ModelChoosesTheTopicAndIsKeptAsGiven)
{
    const std::vector<std::pair<LanguageModel, std::string>> cases = {
        {LanguageModel::General, "general"},
        {LanguageModel::Maps, "maps"},
        {static_cast<LanguageModel>(7), "general"}};
    // Each pass makes a new recognizer, because one whose session has ended refuses to start
    // again. The last server record is then the one of this pass.
    for (const auto& [model, topic] : cases) {
        auto recognizer = recognizerStatics().Create("ru-RU", model);
        // Model() returns the value it was given, even the 7 of the last case, whose topic falls
        // back to "general".
        EXPECT_EQ(recognizer->Model(), model);
        EXPECT_EQ(recognizer->Language(), "ru-RU");
        EXPECT_TRUE(recognizer->IsVadEnabled());
        auto log = EventLog::of(*recognizer);
        runSession(*recognizer, *log);
        EXPECT_EQ(server.Sessions().back().topic, topic);
    }
}

TEST_F(PublicRecognizerTest, FailuresEndInIdleWithTheEnginesCodeAndText)
{
    // The script holds one connection, which the server answers with code 500 instead of accepting
    // it.
    server.Script({[] {
        ConnectionScript refuse;
        refuse.connectionCode = 500;
        return refuse;
    }()});
    auto recognizer = recognizerStatics().Create("en-US", LanguageModel::General);
    auto log = EventLog::of(*recognizer);
    recognizer->Start();
    const auto events = log->untilFinal();
    // With fewer than two events, `events.size() - 2` would wrap around to a huge index, so the
    // test has to stop here.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "status Idle");
    // The space after the 7 keeps a longer code such as 70 from matching; the text after it is
    // left open.
    EXPECT_TRUE(events.back().starts_with("error 7 ")) << events.back();
    EXPECT_EQ(recognizer->Status(), RecognizerStatus::Idle);
}

TEST_F(PublicRecognizerTest, StartOfAnEndedRecognizerIsRefusedBeforeStartReturns)
{
    auto recognizer = recognizerStatics().Create("en-US", LanguageModel::General);
    auto log = EventLog::of(*recognizer);
    runSession(*recognizer, *log);
    // The first session's lines stay in the log, so only those added from this position on are
    // compared.
    const size_t before = log->events().size();

    recognizer->Start();
    // Read without waiting: the refusal, including its final error, must already be logged when
    // Start() returns.
    const auto events = log->events();
    EXPECT_EQ(
        std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(before), events.end()),
        (std::vector<std::string>{"status Starting", "status Idle", "error 11 Service is not available"}));
    EXPECT_EQ(server.Sessions().size(), 1u);
}

TEST_F(PublicRecognizerTest, CallsOutsideTheirStatusDoNothing)
{
    auto recognizer = recognizerStatics().Create("en-US", LanguageModel::General);
    auto log = EventLog::of(*recognizer);
    // Neither call has a session to act on yet, and not even a status event may come from them.
    recognizer->Cancel();
    recognizer->FinishRecording();
    EXPECT_TRUE(log->events().empty());

    recognizer->Start();
    ASSERT_TRUE(log->waitFor("recording started"));
    // A second Start() while recording; the counts at the end show that it neither raised "status
    // Starting" again nor opened another session.
    recognizer->Start();
    ASSERT_TRUE(server.WaitUntil([](const std::vector<SessionRecord>& sessions) {
        return !sessions.empty() && sessions[0].audioChunks >= 10;
    }));
    recognizer->FinishRecording();
    log->untilFinal();
    const auto events = log->events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "status Starting"), 1);
    EXPECT_EQ(server.Sessions().size(), 1u);
}

TEST_F(PublicRecognizerTest, CancelAtAnyMomentEndsWithOneFinalEvent)
{
    // The first six are event lines, at which the handler below cancels from inside the event. The
    // last three match no event line and name cases handled by the code after Start().
    const std::vector<std::string> moments = {
        "status Starting",   "status Recording", "recording started", "power while Recording",  "partial",
        "status Processing", "another thread",   "after finish",      "dropped while recording"};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment);
        auto recognizer = recognizerStatics().Create("en-US", LanguageModel::General);
        recognizer->SetIsVadEnabled(false);
        auto log = EventLog::of(*recognizer);
        // Some events recur, and they can come on different threads; the atomic exchange lets only
        // the first match cancel.
        std::atomic<bool> cancelled = false;
        std::thread finisher;
        log->onEvent = [&](const std::string& event, const RecognizerSender& sender) {
            if (event == moment && !cancelled.exchange(true))
                sender->Cancel();
        };
        recognizer->Start();
        if (moment == "another thread" || moment == "after finish" || moment == "dropped while recording")
            ASSERT_TRUE(log->waitFor("recording started"));
        // Joined at once, so Cancel() has returned on the other thread before the test goes on.
        if (moment == "another thread")
            std::thread([recognizer] { recognizer->Cancel(); }).join();
        // Cancel() follows while the result may already be on its way, so this can end in either
        // of the two final events accepted below.
        if (moment == "after finish") {
            recognizer->FinishRecording();
            recognizer->Cancel();
        }
        if (moment == "partial") {
            // The line is logged before the handler gets to cancel, so this wait may return first,
            // and finishing and cancelling can come in either order.
            ASSERT_TRUE(log->waitFor("partial"));
            recognizer->FinishRecording();
        }
        if (moment == "status Processing") {
            // "status Processing" comes only after recording is finished, so the test waits for
            // the audio and then finishes to bring that event about.
            ASSERT_TRUE(server.WaitUntil([](const std::vector<SessionRecord>& sessions) {
                return !sessions.empty() && sessions.back().audioChunks >= 10;
            }));
            // The end of recording comes on the thread that stops the recorder.
            finisher = std::thread([recognizer] { recognizer->FinishRecording(); });
        }
        if (moment == "dropped while recording") {
            // The app lets go of a running recognizer; it must still be cancellable through the
            // sender of its events, and its session must end.
            std::weak_ptr<IRecognizer> weak = recognizer;
            // The log is attached through handlers and holds no recognizer, so after this the test
            // itself has no strong reference left. lock() gives one back only if something else
            // still keeps the recognizer alive.
            recognizer.reset();
            if (const auto running = weak.lock())
                running->Cancel();
        }
        const auto events = log->untilFinal();
        // A std::thread destroyed while still joinable ends the process, so this comes before the
        // checks that may leave the test.
        if (finisher.joinable())
            finisher.join();
        // Must hold before events.back() is used, because after a timeout the list could be empty.
        ASSERT_EQ(log->finals(), 1);
        const auto& last = events.back();
        // Error 8 is how a cancelled session ends; a result is accepted too, since it may overtake
        // the cancel.
        EXPECT_TRUE(last.starts_with("error 8 ") || last.starts_with("done ")) << last;
        EXPECT_EQ(events[events.size() - 2], "status Idle");
        if (moment == "another thread") {
            // Stopping the recorder on the way out ends the recording first.
            const auto milestones = log->milestones();
            // Four entries are needed for the range below, which takes the last four without the
            // final event itself.
            ASSERT_GE(milestones.size(), 4u);
            EXPECT_EQ(std::vector<std::string>(milestones.end() - 4, milestones.end() - 1),
                      (std::vector<std::string>{"status Processing", "recording finished", "status Idle"}));
        }
        // Null in the case where the recognizer was dropped.
        if (recognizer) {
            EXPECT_EQ(recognizer->Status(), RecognizerStatus::Idle);
            // One more Cancel() after the end must add nothing, which the comparison below checks.
            recognizer->Cancel();
        }
        EXPECT_EQ(log->events(), events) << "nothing follows the final event";
        // TearDown waits until no engine object is left, so the recognizer has to go first or the
        // wait would run out and fail.
        recognizer.reset();
        TearDown();
        // Each moment starts with a newly configured engine. The call after the last one sets up
        // the state that the fixture's own TearDown then takes down.
        SetUp();
    }
}

} // namespace
} // namespace Tovrin::Parlotune
