#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "parlotune/core/Error.h"
#include "parlotune/core/Hypothesis.h"

namespace Parlotune {

/// One recognition session. A recognizer that has ended stays ended; a new session needs a new one.
class Recognizer : public std::enable_shared_from_this<Recognizer>
{
public:
    /// Every notification passes the reporting recognizer first. Notifications run on the engine's
    /// threads; after the session's one final notification (done or error) none follows.
    class RecognizerListener
    {
    public:
        using Sender = std::shared_ptr<Recognizer>;

        virtual ~RecognizerListener() = default;
        virtual void onRecordingBegin(const Sender& recognizer) = 0;
        virtual void onSpeechDetected(const Sender& recognizer) = 0;
        virtual void onSpeechEnds(const Sender& recognizer) = 0;
        virtual void onRecordingDone(const Sender& recognizer) = 0;
        virtual void onSoundDataRecorded(const Sender& recognizer, const std::vector<uint8_t>& data) = 0;
        virtual void onPowerUpdated(const Sender& recognizer, float power) = 0;
        virtual void onPartialResults(const Sender& recognizer, const Hypotheses& hypotheses,
                                      bool endOfUtterance, const std::string& sessionId) = 0;
        virtual void onRecognitionDone(const Sender& recognizer, const Hypotheses& hypotheses,
                                       const std::string& sessionId) = 0;
        virtual void onRecognizerError(const Sender& recognizer, const Error& error) = 0;
    };

    /// A listener that also takes the answers of music sessions.
    class MusicRecognizerListener : public RecognizerListener
    {
    public:
        virtual void onMusicResults(const Sender& recognizer, const std::string& text) = 0;
    };

    /// A recognizer built from the current settings once the start-up settings are in place;
    /// before that, one that runs the start-up first.
    static std::shared_ptr<Recognizer> create(const std::string& language, const std::string& model,
                                              std::weak_ptr<RecognizerListener> listener, bool longSession,
                                              bool music);

    virtual ~Recognizer() = default;
    virtual void start() = 0;
    /// mute, then start.
    virtual void startMuted() = 0;
    /// Stops recording; the results follow.
    virtual void finishRecording() = 0;
    virtual void cancel() = 0;
    virtual std::string getLanguage() const = 0;
    virtual std::string getModel() const = 0;
    /// Takes effect at the next start.
    virtual void setVadEnabled(bool enabled) = 0;
    virtual bool isVadEnabled() const = 0;
    /// Captured audio is replaced by buffers of the same format without samples.
    virtual void mute() = 0;
    virtual void unmute() = 0;
    virtual bool isMuted() const = 0;
};

} // namespace Parlotune
