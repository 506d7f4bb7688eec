/*
 * Checks the public initializer and a recognizer made before any initialization, each in a process
 * of its own because the engine's state is global. A test body runs in the child of a gtest exit
 * test and records failed checks in Problems, whose exit code is the only verdict the parent sees.
 * Before exiting, the child waits until the engine reports that it may be unloaded, so a leaked
 * object or thread fails the test as well.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "RecognitionServer.h"
#include "parlotune/api/IInitializer.h"
#include "parlotune/api/IRecognizer.h"
#include "parlotune/core/Parlotune.h"
#include "parlotune/support/PublicSession.h"

namespace Tovrin::Parlotune {
namespace {

IInitializerStatics& initializerStatics()
{
    return *factoryAs<IInitializerStatics>(findActivationFactory("Tovrin.Parlotune.Initializer"));
}

/// What went wrong inside a fresh process, where gtest's checks cannot report back.
class Problems
{
public:
    // Records a failure and goes on, so one run can report several of them.
    void expect(bool ok, const std::string& what)
    {
        if (!ok)
            _text << what << '\n';
    }
    [[noreturn]] void exit()
    {
        std::cerr << _text.str();
        // The exit code is 0 only if no line was collected; the parent compares it with 0, and
        // gtest prints the child's stderr when they differ.
        std::exit(_text.str().empty() ? 0 : 1);
    }

private:
    std::ostringstream _text;
};

/// The events of one initializer, as lines.
std::shared_ptr<std::vector<std::string>> logOf(IInitializer& initializer)
{
    // The handlers own the log together with the caller, so an event raised after the caller has
    // dropped it still has somewhere to go. There is no lock: the tests read the log right after
    // Start() returns.
    auto log = std::make_shared<std::vector<std::string>>();
    initializer.Started().Add([log](const std::shared_ptr<IInitializer>&) { log->push_back("started"); });
    initializer.Done().Add([log](const std::shared_ptr<IInitializer>&) { log->push_back("done"); });
    initializer.Error().Add([log](const std::shared_ptr<IInitializer>&, const std::shared_ptr<Error>& error) {
        // A code of 7 with the text "Server side error" becomes "error 7 Server side error".
        log->push_back("error " + std::to_string(static_cast<int>(error->Code())) + " " + error->Text());
    });
    return log;
}

/// Runs `body` and exits with its verdict once everything it made, threads included, is gone.
[[noreturn]] void inFreshProcess(void (*body)(Problems&))
{
    Problems problems;
    // The body's locals are destroyed when it returns, so its recognizers, initializers and server
    // no longer count in the wait below.
    body(problems);
    // Threads may still be winding down, hence up to 5000 polls with a pause of at least 1 ms,
    // which is 5 seconds or more before the leak is reported.
    for (int i = 0; i < 5000 && !canUnloadNow(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    problems.expect(canUnloadNow(), "an engine object or thread is left");
    problems.exit();
}

// Initialization happens once per process, so each of these runs in a fresh one.

void staticsAndTheStartupRun(Problems& problems)
{
    auto& statics = initializerStatics();
    try {
        // This needs the engine still unconfigured, so it has to come before configureEngine()
        // below.
        statics.Create();
        problems.expect(false, "Create before Configure must throw");
    } catch (const std::runtime_error& e) {
        problems.expect(std::string(e.what()) ==
                            "Parlotune is not configured. Call Parlotune::Configure() method first.",
                        e.what());
    }
    problems.expect(!statics.InitializeWithXml("<startup><parlotune>", "parlotune"), "malformed is false");
    problems.expect(statics.InitializeWithXml("<startup><other/></startup>", "parlotune"),
                    "a missing section is still true");
    // True from InitializeWithXml means that the document was readable, not that the engine is
    // initialized; the two have to be asked separately.
    problems.expect(!statics.IsInitializationCompleted(), "a missing section initializes nothing");

    auto host = Testing::configureEngine();
    host->httpStatus = 404;
    host->httpBody = "<html/>";
    ::Parlotune::ParlotuneImpl::getInstance().setParameter("startuphost", "http://127.0.0.1:9");
    auto failing = statics.Create();
    auto failed = logOf(*failing);
    failing->Start();
    // Nothing waits here, so both events must have been raised by the time Start() returns.
    problems.expect(*failed == std::vector<std::string>{"started", "error 7 Server side error"},
                    "404: started, then error 7");
    problems.expect(!statics.IsInitializationCompleted(), "a failed run initializes nothing");
    // A run has at most one error: starting the failed initializer again reports no end, and
    // must not keep it alive for good (the fresh process checks that nothing is left).
    failing->Start();
    // The log now holds "started", the error and "started" again; a second error line would be
    // last and fail this.
    problems.expect(failed->back() == "started", "a second run starts, and its end is not reported");

    host->httpStatus = 200;
    host->httpBody = "<startup><query_hosts><host type=\"voice\">127.0.0.1:1</host></query_hosts>"
                     "<parlotune><uuid>0123</uuid></parlotune></startup>";
    // A new initializer is needed, since the failed one no longer reports how a run ends.
    auto fetching = statics.Create();
    auto fetched = logOf(*fetching);
    fetching->Start();
    problems.expect(*fetched == std::vector<std::string>{"started", "done"}, "started, then done");
    problems.expect(statics.IsInitializationCompleted(), "the run initializes the engine");
    problems.expect(host->preferences->GetString("uuid") == "0123", "the identifier is stored");

    // Everything is known now: no request, and whoever waits still hears the end.
    const size_t requests = host->requestedUrls.size();
    auto known = statics.Create();
    auto knownLog = logOf(*known);
    // There is no "started" this time: with the engine initialized, Start() goes straight to
    // "done".
    known->Start();
    problems.expect(*knownLog == std::vector<std::string>{"done"}, "known: done at once");
    problems.expect(host->requestedUrls.size() == requests, "known: no request");
}

void recognizerBeforeInitialization(Problems& problems)
{
    Standin::Speech::RecognitionServer server;
    auto [host, audio] = Testing::configureLoopbackEngine();
    // The start-up answer names the loopback server as the voice host, so the recognizer can find
    // it only by running the start-up first.
    host->httpBody = "<startup><query_hosts><host type=\"voice\">" + server.Address() +
                     "</host></query_hosts><parlotune><uuid>0123</uuid></parlotune></startup>";
    ::Parlotune::ParlotuneImpl::getInstance().setParameter("startuphost", "http://127.0.0.1:9");
    auto recognizer = factoryAs<IRecognizerStatics>(findActivationFactory("Tovrin.Parlotune.Recognizer"))
                          ->Create("en-US", LanguageModel::General);
    std::mutex mutex;
    std::condition_variable changed;
    std::string final;
    // Finishing as soon as recording starts keeps the session short; the call is made from inside
    // the event handler.
    recognizer->RecordingStarted().Add([](const RecognizerSender& sender) { sender->FinishRecording(); });
    recognizer->RecognitionDone().Add(
        [&](const RecognizerSender&, const std::shared_ptr<Recognition>& recognition, const std::string&) {
            const std::lock_guard lock(mutex);
            final = "done " + recognition->BestResultText();
            // Notified with the mutex held, so the waiting thread cannot return and destroy the
            // condition variable while this call is still using it.
            changed.notify_all();
        });
    recognizer->RecognitionError().Add([&](const RecognizerSender&, const std::shared_ptr<Error>& error) {
        const std::lock_guard lock(mutex);
        final = "error " + error->Text();
        changed.notify_all();
    });
    recognizer->Start();
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return !final.empty(); });
    }
    // After a timeout `final` is still empty, so this check fails too, and its message shows what
    // arrived instead of a result.
    problems.expect(final.starts_with("done "), "the session ends with its result: " + final);
    problems.expect(host->requestedUrls.size() == 1, "one start-up request");
    problems.expect(server.Sessions().size() == 1, "one recognition session");
}

TEST(PublicInitializer, StaticsBeforeConfigureAndTheStartupRun)
{
    // In this style gtest starts the test binary again for the child instead of only forking, so
    // no engine state or threads of earlier tests are carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(inFreshProcess(staticsAndTheStartupRun), testing::ExitedWithCode(0), "");
}

TEST(PublicInitializer, RecognizerMadeBeforeInitializationRunsTheStartupFirst)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(inFreshProcess(recognizerBeforeInitialization), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Tovrin::Parlotune
