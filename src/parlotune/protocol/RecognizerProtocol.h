#pragma once

#include <memory>
#include <string>
#include <vector>

#include "parlotune/core/Error.h"
#include "parlotune/core/Hypothesis.h"
#include "parlotune/core/RecognizerSettings.h"
#include "parlotune/core/SoundBuffer.h"

namespace Parlotune {

/// One recognition session's conversation with the recognition server, over one connection at a
/// time. It owns no thread: the recognizer's threads call it, the connection's threads call back.
class RecognizerProtocol
{
public:
    /// Every report passes the protocol first; reports arrive on the connection's thread.
    class RecognizerProtocolListener
    {
    public:
        using Protocol = std::shared_ptr<RecognizerProtocol>;

        /// The server accepted the session; chunks may follow.
        virtual void onConnectionEstablished(const Protocol& protocol, const std::string& sessionId) = 0;
        /// The server closed after the last chunk.
        virtual void onConnectionFinished(const Protocol& protocol) = 0;
        /// One accepted answer: its hypotheses (maybe none), whether the utterance ended, and how many
        /// sent messages it acknowledges.
        virtual void onServerResult(const Protocol& protocol, const Hypotheses& hypotheses,
                                    bool endOfUtterance, int32_t messagesCount) = 0;
        /// A music answer, just before the result that carried it (music sessions only).
        virtual void onMusicProxyResponse(const Protocol& protocol, const std::string& text) = 0;
        /// Part of the contract; this protocol does not raise it.
        virtual void onServerError(const Protocol& protocol, const Error& error) = 0;
        virtual void onNetworkError(const Protocol& protocol, const Error& error) = 0;
        /// The handshake or an answer was unacceptable, or the server closed early (code 7).
        virtual void onRecognizerProtocolError(const Protocol& protocol, const Error& error) = 0;
        virtual ~RecognizerProtocolListener() = default;
    };

    RecognizerProtocol(std::weak_ptr<RecognizerProtocolListener> listener, RecognizerSettings settings)
        : _listener(std::move(listener))
        , _settings(std::move(settings))
    {}
    virtual ~RecognizerProtocol() = default;

    /// Opens a new connection and announces the format of the sound that follows.
    virtual void connect(const SoundInfo& format) = 0;
    /// Drops the current connection and its unsent messages, then connects again.
    virtual void reconnect(const SoundInfo& format) = 0;
    virtual void sendSoundBuffers(const std::vector<SoundBufferPtr>& buffers) = 0;
    /// One chunk of audio; an empty reference sends the last chunk instead.
    virtual void sendSoundBuffer(const SoundBufferPtr& buffer) = 0;
    /// Ends the audio; sent at most once per connection.
    virtual void sendLastChunk() = 0;
    /// Drops the current connection at once: the session is over, and the answers that a close
    /// after the last chunk waits for would reach nobody.
    virtual void cancel() = 0;

    const RecognizerSettings& settings() const { return _settings; }

protected:
    std::shared_ptr<RecognizerProtocolListener> listener() const { return _listener.lock(); }

private:
    std::weak_ptr<RecognizerProtocolListener> _listener;
    RecognizerSettings _settings;
};

} // namespace Parlotune
