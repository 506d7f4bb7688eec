#pragma once

#include <cstdint>
#include <memory>

#include "parlotune/core/SoundBuffer.h"

namespace Parlotune::Platform {

/// Compresses captured sound. Call order: initialize, start, encode for each captured buffer in
/// capture order with the end marker last, and stop when the session is released.
class SoundEncoder : public std::enable_shared_from_this<SoundEncoder>
{
public:
    class SoundEncoderListener
    {
    public:
        virtual ~SoundEncoderListener() = default;
        using Encoder = std::shared_ptr<SoundEncoder>;

        /// Once per encoded buffer, in encode order, on the encoder's thread; `encoded` may hold
        /// no data. For the end marker both buffers are empty references, and the thread ends.
        virtual void handleEncodedBuffer(const Encoder& encoder, const SoundBufferPtr& captured,
                                         const SoundBufferPtr& encoded) = 0;
        /// The encoder's thread has ended.
        virtual void onSoundEncoderStopped(const Encoder& encoder) = 0;
        /// initialize failed, or encode reached an encoder that was never initialized.
        virtual void onSoundEncoderError(const Encoder& encoder) = 0;
    };

    SoundEncoder(std::weak_ptr<SoundEncoderListener> listener, const SoundInfo& input, int32_t quality)
        : _listener(std::move(listener))
        , _input(input)
        , _quality(quality)
    {}
    virtual ~SoundEncoder() = default;

    /// Prepares the stream and its header.
    virtual void initialize() {}
    /// Begins accepting work.
    virtual void start() {}
    /// Ends the encoder's thread; queued input is dropped.
    virtual void stop() {}
    /// Encodes one captured buffer, or ends the stream when given the end marker.
    virtual void encode(const SoundBufferPtr& buffer) = 0;
    /// The stream header, which a receiver needs before any encoded buffer.
    virtual SoundBufferPtr getHeader() = 0;
    /// The format of the header and the encoded buffers.
    virtual SoundInfo getSoundInfo() = 0;
    /// True when no input waits to be encoded.
    virtual bool isQueueEmpty() = 0;

    const SoundInfo& inputInfo() const { return _input; }
    int32_t quality() const { return _quality; }

protected:
    std::shared_ptr<SoundEncoderListener> listener() const { return _listener.lock(); }
    const std::weak_ptr<SoundEncoderListener>& weakListener() const { return _listener; }

private:
    std::weak_ptr<SoundEncoderListener> _listener;
    SoundInfo _input;
    int32_t _quality;
};

} // namespace Parlotune::Platform
