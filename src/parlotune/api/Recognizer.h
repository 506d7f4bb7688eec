#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "parlotune/api/IRecognizer.h"
#include "parlotune/core/LiveObjects.h"
#include "parlotune/core/Recognizer.h"

namespace Tovrin::Parlotune {

class RecognizerListener;

/// The public recognizer over the core's: it keeps the public status, guards Start, Cancel and
/// FinishRecording by it, and raises the events that its adapter makes of the core's reports.
class Recognizer final : public IRecognizer
{
public:
    using ErrorPtr = std::shared_ptr<::Tovrin::Parlotune::Error>;
    using RecognitionPtr = std::shared_ptr<Recognition>;

    /// Checks the configuration, then builds the recognizer with its adapter and its core.
    static std::shared_ptr<Recognizer> create(std::string language, LanguageModel model);
    /// The core's topic for a model: "maps" for Maps, "general" for every other value.
    static const char* topic(LanguageModel model);

    /// Made by create only, which ties the adapter and the core to it.
    Recognizer(std::string language, LanguageModel model);

    bool IsVadEnabled() override;
    void SetIsVadEnabled(bool value) override;
    std::string Language() override { return _language; }
    LanguageModel Model() override { return _model; }
    void Start() override;
    void Cancel() override;
    void FinishRecording() override;
    RecognizerStatus Status() override { return _status; }

    EventSource<const RecognizerSender&>& StatusChanged() override { return _statusChanged; }
    EventSource<const RecognizerSender&>& RecordingStarted() override { return _recordingStarted; }
    EventSource<const RecognizerSender&>& SpeechDetected() override { return _speechDetected; }
    EventSource<const RecognizerSender&>& SpeechEnds() override { return _speechEnds; }
    EventSource<const RecognizerSender&>& RecordingFinished() override { return _recordingFinished; }
    EventSource<const RecognizerSender&, float>& PowerUpdated() override { return _powerUpdated; }
    EventSource<const RecognizerSender&, const RecognitionPtr&, bool, const std::string&>&
    PartialResults() override
    {
        return _partialResults;
    }
    EventSource<const RecognizerSender&, const RecognitionPtr&, const std::string&>&
    RecognitionDone() override
    {
        return _recognitionDone;
    }
    EventSource<const RecognizerSender&, const ErrorPtr&>& RecognitionError() override
    {
        return _recognitionError;
    }

private:
    friend class RecognizerListener;

    Event<const RecognizerSender&> _statusChanged;
    Event<const RecognizerSender&> _recordingStarted;
    Event<const RecognizerSender&> _speechDetected;
    Event<const RecognizerSender&> _speechEnds;
    Event<const RecognizerSender&> _recordingFinished;
    Event<const RecognizerSender&, float> _powerUpdated;
    Event<const RecognizerSender&, const RecognitionPtr&, bool, const std::string&> _partialResults;
    Event<const RecognizerSender&, const RecognitionPtr&, const std::string&> _recognitionDone;
    Event<const RecognizerSender&, const ErrorPtr&> _recognitionError;
    std::atomic<RecognizerStatus> _status = RecognizerStatus::Idle;
    std::shared_ptr<::Parlotune::Recognizer> _core;
    std::shared_ptr<RecognizerListener> _adapter;
    const std::string _language;
    const LanguageModel _model;
    ::Parlotune::LiveObjects::Holder _live;
};

/// Turns the core recognizer's reports into status changes and public events. From Start until
/// the session's final event it keeps its recognizer alive, so that a session the app no longer
/// holds still ends cleanly (and never reaches a destroyed object); then it lets go.
class RecognizerListener final : public ::Parlotune::Recognizer::RecognizerListener
{
public:
    explicit RecognizerListener(std::weak_ptr<Recognizer> owner);

    /// Called by Start before the core starts; the recognizer it now keeps.
    std::shared_ptr<Recognizer> beginSession();
    /// How many sessions have had their final event.
    uint64_t finals() const { return _finals; }

    void onRecordingBegin(const Sender& recognizer) override;
    void onSpeechDetected(const Sender& recognizer) override;
    void onSpeechEnds(const Sender& recognizer) override;
    void onRecordingDone(const Sender& recognizer) override;
    void onSoundDataRecorded(const Sender& recognizer, const std::vector<uint8_t>& data) override;
    void onPowerUpdated(const Sender& recognizer, float power) override;
    void onPartialResults(const Sender& recognizer, const ::Parlotune::Hypotheses& hypotheses,
                          bool endOfUtterance, const std::string& sessionId) override;
    void onRecognitionDone(const Sender& recognizer, const ::Parlotune::Hypotheses& hypotheses,
                           const std::string& sessionId) override;
    void onRecognizerError(const Sender& recognizer, const ::Parlotune::Error& error) override;

private:
    /// The recognizer while a session is under way; none outside one, so that a report that
    /// trails the final event (a finish that crossed the end, say) raises nothing.
    std::shared_ptr<Recognizer> inSession() const;
    /// A report that moves the status: StatusChanged, then the report's own event.
    void changeStatus(RecognizerStatus status, const char* event,
                      Event<const RecognizerSender&> Recognizer::* follow);
    /// Sets the status of a report, unless the session ended since `finals` was read.
    bool setStatus(Recognizer& recognizer, uint64_t finals, RecognizerStatus status);
    /// Raises one event of a report unless the session ended since `finals` was read.
    template <typename Raise> void raise(const char* event, uint64_t finals, Raise&& raise) const;
    /// Sets the status and raises StatusChanged and the final event once.
    template <typename Raise> void finish(const char* event, Raise&& raise);

    const std::weak_ptr<Recognizer> _owner;
    mutable std::mutex _mutex;
    std::shared_ptr<Recognizer> _session;
    std::atomic<uint64_t> _finals = 0;
};

/// Statics of "Tovrin.Parlotune.Recognizer".
class RecognizerStatics final : public IRecognizerStatics
{
public:
    std::shared_ptr<void> ActivateInstance() override;
    std::shared_ptr<IRecognizer> Create(const std::string& language, LanguageModel model) override;
};

} // namespace Tovrin::Parlotune
