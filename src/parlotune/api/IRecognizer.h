#pragma once

#include <functional>
#include <memory>
#include <string>

#include "parlotune/api/Event.h"
#include "parlotune/api/IActivationFactory.h"
#include "parlotune/api/Types.h"

namespace Tovrin::Parlotune {

class IRecognizer;

using RecognizerSender = std::shared_ptr<IRecognizer>;
using RecognizerEventHandler = std::function<void(const RecognizerSender& sender)>;
using PowerUpdatedEventHandler = std::function<void(const RecognizerSender& sender, float power)>;
using PartialResultsEventHandler =
    std::function<void(const RecognizerSender& sender, const std::shared_ptr<Recognition>& recognition,
                       bool endOfUtterance, const std::string& requestId)>;
using RecognitionDoneEventHandler =
    std::function<void(const RecognizerSender& sender, const std::shared_ptr<Recognition>& recognition,
                       const std::string& requestId)>;
using RecognitionErrorEventHandler =
    std::function<void(const RecognizerSender& sender, const std::shared_ptr<Error>& error)>;

/// One recognition session at a time. Events are raised synchronously on the thread that produced
/// them (the caller of Start, Cancel or FinishRecording, the capture thread, the engine's sound
/// thread, the host's callback threads); the app moves them to its own thread. A session ends
/// with exactly one final event: StatusChanged to Idle, then RecognitionDone or RecognitionError.
class IRecognizer
{
public:
    virtual ~IRecognizer() = default;

    /// Takes effect at the next start; true for a new recognizer.
    virtual bool IsVadEnabled() = 0;
    virtual void SetIsVadEnabled(bool value) = 0;
    virtual std::string Language() = 0;
    virtual LanguageModel Model() = 0;

    /// Only while Idle: the status becomes Starting and the session starts; otherwise nothing.
    virtual void Start() = 0;
    /// Only while Starting, Recording or Processing; confirmed by RecognitionError with code 8.
    virtual void Cancel() = 0;
    /// Only while Recording: stops recording, the results follow.
    virtual void FinishRecording() = 0;
    virtual RecognizerStatus Status() = 0;

    virtual EventSource<const RecognizerSender&>& StatusChanged() = 0;
    virtual EventSource<const RecognizerSender&>& RecordingStarted() = 0;
    virtual EventSource<const RecognizerSender&>& SpeechDetected() = 0;
    virtual EventSource<const RecognizerSender&>& SpeechEnds() = 0;
    virtual EventSource<const RecognizerSender&>& RecordingFinished() = 0;
    /// Only while Recording.
    virtual EventSource<const RecognizerSender&, float>& PowerUpdated() = 0;
    virtual EventSource<const RecognizerSender&, const std::shared_ptr<Recognition>&, bool,
                        const std::string&>&
    PartialResults() = 0;
    virtual EventSource<const RecognizerSender&, const std::shared_ptr<Recognition>&, const std::string&>&
    RecognitionDone() = 0;
    virtual EventSource<const RecognizerSender&, const std::shared_ptr<Error>&>& RecognitionError() = 0;
};

/// Statics of the runtime class "Tovrin.Parlotune.Recognizer".
class IRecognizerStatics : public IActivationFactory
{
public:
    /// A recognizer for a language ("en-US") and a language model; the maps model recognizes
    /// with the maps topic, every other value with the general one. Throws std::runtime_error
    /// "Parlotune is not configured. Call Parlotune::Configure() method first." before Configure.
    virtual std::shared_ptr<IRecognizer> Create(const std::string& language, LanguageModel model) = 0;
};

} // namespace Tovrin::Parlotune
