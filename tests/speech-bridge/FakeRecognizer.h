/*
 * Replaces the speech engine for tests of code that uses recognizers. FakeEngine supplies the two
 * callbacks of a RecognizerControl::Engine: one makes a FakeRecognizer and keeps it, the other
 * reports whether the engine is initialized. Calls on the recognizer are merely counted, and
 * nothing follows from them until the test raises an event. Handlers run on a separate thread,
 * while the raising call waits for them to return.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "parlotune/api/IRecognizer.h"
#include "speech-bridge/UI/RecognizerControl.h"

namespace Tovrin::Parlotune::Testing {

/// A recognizer whose events the test raises, from a thread of its own as the engine does.
class FakeRecognizer final : public IRecognizer, public std::enable_shared_from_this<FakeRecognizer>
{
public:
    FakeRecognizer(std::string language, LanguageModel model)
        : _language(std::move(language))
        , _model(model)
    {}

    bool IsVadEnabled() override { return true; }
    // Ignored, so IsVadEnabled stays true whatever is set.
    void SetIsVadEnabled(bool) override {}
    std::string Language() override { return _language; }
    LanguageModel Model() override { return _model; }
    // Neither the status nor any event changes here; a test that wants the recognizer to look
    // started calls RaiseStatus itself.
    void Start() override { ++starts; }
    void Cancel() override { ++cancels; }
    void FinishRecording() override { ++finishes; }
    RecognizerStatus Status() override { return status.load(); }

    EventSource<const RecognizerSender&>& StatusChanged() override { return _statusChanged; }
    // This event and the three after it share one source that nothing in this class raises, so
    // handlers can be attached but are not called.
    EventSource<const RecognizerSender&>& RecordingStarted() override { return _unused; }
    EventSource<const RecognizerSender&>& SpeechDetected() override { return _unused; }
    EventSource<const RecognizerSender&>& SpeechEnds() override { return _unused; }
    EventSource<const RecognizerSender&>& RecordingFinished() override { return _unused; }
    EventSource<const RecognizerSender&, float>& PowerUpdated() override { return _powerUpdated; }
    EventSource<const RecognizerSender&, const std::shared_ptr<Recognition>&, bool, const std::string&>&
    PartialResults() override
    {
        return _partial;
    }
    EventSource<const RecognizerSender&, const std::shared_ptr<Recognition>&, const std::string&>&
    RecognitionDone() override
    {
        return _done;
    }
    EventSource<const RecognizerSender&, const std::shared_ptr<Error>&>& RecognitionError() override
    {
        return _error;
    }

    /// Each raises on a new engine-like thread and returns once it has been raised.
    void RaiseStatus(RecognizerStatus value)
    {
        OnThread([this, value] {
            // Stored before the event is raised, so a handler that asks for Status() already gets
            // the new value.
            status = value;
            // shared_from_this needs an object owned by a shared_ptr and throws std::bad_weak_ptr
            // otherwise, so create recognizers with make_shared, as FakeEngine does.
            _statusChanged.Raise(shared_from_this());
        });
    }
    void RaisePower(float power)
    {
        OnThread([this, power] { _powerUpdated.Raise(shared_from_this(), power); });
    }
    void RaiseDone(const std::vector<std::string>& texts)
    {
        // Each text becomes one hypothesis with an empty word list, in the order given; an empty
        // vector gives a Recognition without hypotheses.
        Recognition::ResultList results;
        for (const auto& text : texts)
            results.push_back(
                std::make_shared<RecognitionHypothesis>(RecognitionHypothesis::WordList{}, text, 1.0F));
        OnThread([this, results] {
            _done.Raise(shared_from_this(), std::make_shared<Recognition>(results), "1");
        });
    }
    void RaiseError(ErrorCode code)
    {
        OnThread([this, code] { _error.Raise(shared_from_this(), std::make_shared<Error>(code, "text")); });
    }

    // Atomic because the raising thread writes it while other threads may read it.
    std::atomic<RecognizerStatus> status{RecognizerStatus::Idle};
    std::atomic<int> starts{0};
    std::atomic<int> cancels{0};
    std::atomic<int> finishes{0};

private:
    // Joining makes the raise synchronous: handlers have returned when this does. A handler must
    // therefore not wait for the calling thread, as both would then block for good. An exception
    // that leaves a handler and reaches the top of the thread ends the process.
    template <class F> static void OnThread(F raise) { std::thread(std::move(raise)).join(); }

    std::string _language;
    LanguageModel _model;
    Event<const RecognizerSender&> _statusChanged;
    Event<const RecognizerSender&> _unused;
    Event<const RecognizerSender&, float> _powerUpdated;
    Event<const RecognizerSender&, const std::shared_ptr<Recognition>&, bool, const std::string&> _partial;
    Event<const RecognizerSender&, const std::shared_ptr<Recognition>&, const std::string&> _done;
    Event<const RecognizerSender&, const std::shared_ptr<Error>&> _error;
};

/// Makes fake recognizers and keeps them for the test.
struct FakeEngine
{
    // Shares ownership, so a test can still read a recognizer's counters after the control has let
    // go of it.
    std::vector<std::shared_ptr<FakeRecognizer>> made;
    std::atomic<bool> initialized{true};

    UI::RecognizerControl::Engine Engine()
    {
        // Both callbacks hold a pointer to this object, so it must stay in place and outlive
        // whatever keeps the returned Engine.
        return {[this](const std::string& language, LanguageModel model) {
                    made.push_back(std::make_shared<FakeRecognizer>(language, model));
                    return made.back();
                },
                [this] { return initialized.load(); }};
    }
    // Valid only once a recognizer has been made, since back() on an empty vector is undefined.
    FakeRecognizer& Last() { return *made.back(); }
};

} // namespace Tovrin::Parlotune::Testing
