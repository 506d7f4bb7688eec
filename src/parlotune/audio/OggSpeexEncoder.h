#pragma once

#include <cstdint>
#include <ogg/ogg.h>
#include <speex/speex_bits.h>
#include <speex/speex_header.h>
#include <vector>

#include "parlotune/platform/SoundEncoder.h"

namespace Parlotune::Platform {

/// Turns 16-bit (or 8-bit) PCM into a Speex stream framed as Ogg pages: a header packet, a comment
/// packet, then one packet per frame. Works synchronously on the calling thread; not thread-safe.
class OggSpeexEncoder : public SoundEncoder
{
public:
    /// The version text that the header and the comment carry; receivers know the stream by it.
    static constexpr const char* VersionText = "speex-1.2beta3";

    OggSpeexEncoder(std::weak_ptr<SoundEncoderListener> listener, const SoundInfo& input, int32_t quality);
    ~OggSpeexEncoder() override;
    OggSpeexEncoder(const OggSpeexEncoder&) = delete;
    OggSpeexEncoder& operator=(const OggSpeexEncoder&) = delete;

    /// Starts a new stream and makes its header pages; failure is reported as onSoundEncoderError.
    void initialize() override;
    /// Encodes the buffer's whole frames and reports the finished pages with handleEncodedBuffer;
    /// what does not fill a frame waits for the next call.
    void encode(const SoundBufferPtr& buffer) override;
    /// The header and comment pages; empty before initialize.
    SoundBufferPtr getHeader() override { return _header; }
    SoundInfo getSoundInfo() override;
    bool isQueueEmpty() override { return true; }

    int32_t frameSize() const { return _frameSize; }
    int32_t lookahead() const { return _lookahead; }

protected:
    void encodeFrames(const SoundBuffer& buffer);
    /// A new buffer with every finished page not yet taken.
    SoundBufferPtr takeEncodedData();
    void flush() { writePages(true); }

private:
    static constexpr std::size_t MaxPacketBytes = 2000;
    /// Ultra-wideband frames, two channels.
    static constexpr std::size_t MaxFrameSamples = std::size_t{640} * 2;

    void reset();
    void reportError();
    void writeHeaderPacket();
    void writeCommentPacket();
    void writePacket(const unsigned char* bytes, long size, ogg_int64_t granule, bool beginning);
    void writePages(bool forced);
    void readSamples(const uint8_t* bytes, int16_t* samples, std::size_t count) const;

    void* _state = nullptr;
    int32_t _frameSize = -1;
    int32_t _lookahead = -1;
    bool _initialized = false;
    bool _streamOpen = false;
    bool _bitsOpen = false;
    ogg_stream_state _stream{};
    SpeexHeader _speexHeader{};
    SpeexBits _bits{};
    int32_t _framesEncoded = 0;
    int32_t _samplesEncoded = 0;
    ogg_int64_t _packetNumber = 0;
    SoundBufferPtr _header;
    std::vector<uint8_t> _pendingOutput;
    std::vector<uint8_t> _pendingInput;
};

} // namespace Parlotune::Platform
