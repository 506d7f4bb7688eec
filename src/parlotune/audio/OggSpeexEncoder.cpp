/*
 * Encodes PCM sound with libspeex and wraps the packets in Ogg pages through libogg. initialize
 * picks the Speex mode from the sample rate, opens the library objects and stores the header and
 * comment pages, which must reach a receiver before any audio. Each later encode call adds its
 * bytes to _pendingInput, turns whole frames into packets, collects the pages in _pendingOutput
 * and hands them to the listener. reset releases whatever is open and is shared by initialize and
 * the destructor.
 */
#include "parlotune/audio/OggSpeexEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <random>
#include <speex/speex.h>
#include <speex/speex_stereo.h>
#include <string_view>

#include "parlotune/audio/PcmSamples.h"
#include "parlotune/core/Log.h"

namespace Parlotune::Platform {

namespace {

constexpr int32_t Complexity = 3;
constexpr int HighpassOn = 1;
constexpr int PageFillTarget = 512;
// The trailing space matters, because writeCommentPacket appends VersionText straight after it.
constexpr std::string_view Vendor = "Encoded with Speex ";
constexpr std::array<std::string_view, 2> Comments = {"author=Parlotune", "title=Speech Record"};

// Writes the lowest byte first whatever the platform's byte order: 33 becomes 21 00 00 00 in
// hexadecimal.
void appendLittleEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void appendText(std::vector<uint8_t>& out, std::string_view text)
{
    out.insert(out.end(), text.begin(), text.end());
}

/// The serial number of a new stream: the first number of a generator seeded with the current
/// second, so that streams started in one second share it.
long streamSerial()
{
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    // minstd_rand yields 1 to 2147483646, so the value fits the int that initialize casts it to.
    return static_cast<long>(generator() & 0x7fffffff);
}

} // namespace

OggSpeexEncoder::OggSpeexEncoder(std::weak_ptr<SoundEncoderListener> listener, const SoundInfo& input,
                                 int32_t quality)
    : SoundEncoder(std::move(listener), input, quality)
{}

OggSpeexEncoder::~OggSpeexEncoder()
{
    reset();
}

// The two open flags and the null test on _state limit the release to library objects that exist,
// so this can run after a partly failed initialize and more than once. Input short of a frame and
// pages not yet taken are dropped.
void OggSpeexEncoder::reset()
{
    if (_bitsOpen)
        speex_bits_destroy(&_bits);
    if (_state != nullptr)
        speex_encoder_destroy(_state);
    if (_streamOpen)
        ogg_stream_clear(&_stream);
    _bitsOpen = false;
    _state = nullptr;
    _streamOpen = false;
    _initialized = false;
    _frameSize = -1;
    _lookahead = -1;
    _stream = {};
    _speexHeader = {};
    _bits = {};
    _framesEncoded = 0;
    _samplesEncoded = 0;
    _packetNumber = 0;
    _header.reset();
    _pendingInput.clear();
    _pendingOutput.clear();
}

// shared_from_this needs a living shared_ptr owner, so this must not be called from the
// constructor or destructor.
void OggSpeexEncoder::reportError()
{
    if (auto target = listener())
        target->onSoundEncoderError(shared_from_this());
}

// Describes the PCM input under the OggSpeex kind. takeEncodedData puts this on each buffer, so
// the sampleCount of -1 there must not be used to compute a size.
SoundInfo OggSpeexEncoder::getSoundInfo()
{
    SoundInfo info;
    info.kind = SoundInfo::OggSpeex;
    info.channels = inputInfo().channels;
    info.sampleRate = inputInfo().sampleRate;
    info.sampleSize = inputInfo().sampleSize;
    info.sampleCount = -1;
    info.trailing = -1;
    return info;
}

// Each failure returns with _initialized still false, which makes encode refuse its buffers.
// Calling this again discards the running stream and begins another.
void OggSpeexEncoder::initialize()
{
    reset();
    const SoundInfo& input = inputInfo();
    int modeId = -1;
    switch (input.sampleRate) {
    case 8000:
        modeId = SPEEX_MODEID_NB;
        break;
    case 16000:
        modeId = SPEEX_MODEID_WB;
        break;
    case 32000:
        modeId = SPEEX_MODEID_UWB;
        break;
    default:
        break;
    }
    // Frames are read as whole samples of one or two bytes; anything else cannot be encoded.
    const bool layoutKnown =
        (input.sampleSize == 1 || input.sampleSize == 2) && input.channels >= 1 && input.channels <= 2;
    if (modeId < 0 || !layoutKnown) {
        logMessage(0, "%s: unsupported input of %d Hz, %d channels, %d bytes a sample",
                   "Parlotune::Platform::OggSpeexEncoder::initialize", input.sampleRate, input.channels,
                   input.sampleSize);
        reportError();
        return;
    }
    const SpeexMode* mode = speex_lib_get_mode(modeId);

    if (ogg_stream_init(&_stream, static_cast<int>(streamSerial())) != 0) {
        reportError();
        return;
    }
    _streamOpen = true;

    speex_init_header(&_speexHeader, input.sampleRate, input.channels, mode);
    // VersionText replaces the version that speex_init_header filled in; zeroing first removes the
    // tail of a longer one.
    std::memset(_speexHeader.speex_version, 0, sizeof(_speexHeader.speex_version));
    std::memcpy(_speexHeader.speex_version, VersionText, std::strlen(VersionText));
    _speexHeader.vbr = 0;
    // Must agree with encodeFrames, which ends a packet after each frame.
    _speexHeader.frames_per_packet = 1;
    _speexHeader.nb_channels = input.channels;
    logMessage(2, "Encoding %d Hz audio using %s mode\n", static_cast<int>(_speexHeader.rate),
               mode->modeName);

    _state = speex_encoder_init(mode);
    if (_state == nullptr) {
        ogg_stream_clear(&_stream);
        _streamOpen = false;
        reportError();
        return;
    }
    int frameSize = 0;
    speex_encoder_ctl(_state, SPEEX_GET_FRAME_SIZE, &frameSize);
    _frameSize = frameSize;
    int complexity = Complexity;
    speex_encoder_ctl(_state, SPEEX_SET_COMPLEXITY, &complexity);
    int rate = input.sampleRate;
    speex_encoder_ctl(_state, SPEEX_SET_SAMPLING_RATE, &rate);
    // A negative quality leaves the library's default in force.
    if (quality() >= 0) {
        int value = quality();
        speex_encoder_ctl(_state, SPEEX_SET_QUALITY, &value);
    }
    int highpass = HighpassOn;
    speex_encoder_ctl(_state, SPEEX_SET_HIGHPASS, &highpass);
    int lookahead = 0;
    speex_encoder_ctl(_state, SPEEX_GET_LOOKAHEAD, &lookahead);
    _lookahead = lookahead;

    speex_bits_init(&_bits);
    _bitsOpen = true;

    // The order is fixed by the stream format. Taking the pages here empties _pendingOutput, so
    // the first encode delivers audio pages only.
    writeHeaderPacket();
    writeCommentPacket();
    _header = takeEncodedData();
    _initialized = true;
}

// Packets are numbered in call order. Since libogg copies the bytes, callers may free or reuse
// them as soon as this returns.
void OggSpeexEncoder::writePacket(const unsigned char* bytes, long size, ogg_int64_t granule, bool beginning)
{
    ogg_packet packet{};
    packet.packet = const_cast<unsigned char*>(bytes); // libogg copies it and never writes
    packet.bytes = size;
    packet.b_o_s = beginning ? 1 : 0;
    packet.e_o_s = 0;
    packet.granulepos = granule;
    packet.packetno = _packetNumber++;
    ogg_stream_packetin(&_stream, &packet);
}

void OggSpeexEncoder::writeHeaderPacket()
{
    int size = 0;
    char* bytes = speex_header_to_packet(&_speexHeader, &size);
    writePacket(reinterpret_cast<unsigned char*>(bytes), size, 0, true);
    speex_header_free(bytes);
    // Forcing the page out keeps the header packet alone on the first page, as the Ogg mapping for
    // Speex requires.
    writePages(true);
}

// Each text is preceded by its length, and the comments by their count. With the present texts the
// vendor takes 19 + 14 = 33 bytes and the packet 4 + 33 + 4 + (4 + 16) + (4 + 19) = 84.
void OggSpeexEncoder::writeCommentPacket()
{
    std::vector<uint8_t> packet;
    appendLittleEndian32(packet, static_cast<uint32_t>(Vendor.size() + std::strlen(VersionText)));
    appendText(packet, Vendor);
    appendText(packet, VersionText);
    appendLittleEndian32(packet, static_cast<uint32_t>(Comments.size()));
    for (std::string_view comment : Comments) {
        appendLittleEndian32(packet, static_cast<uint32_t>(comment.size()));
        appendText(packet, comment);
    }
    writePacket(packet.data(), static_cast<long>(packet.size()), 0, false);
    writePages(true);
}

// When forced, this empties the stream even into a short page; otherwise packets wait until a page
// reaches the fill target. A page points into memory owned by _stream, so its bytes are copied
// before the next libogg call.
void OggSpeexEncoder::writePages(bool forced)
{
    ogg_page page{};
    while ((forced ? ogg_stream_flush(&_stream, &page)
                   : ogg_stream_pageout_fill(&_stream, &page, PageFillTarget)) != 0) {
        _pendingOutput.insert(_pendingOutput.end(), page.header, page.header + page.header_len);
        _pendingOutput.insert(_pendingOutput.end(), page.body, page.body + page.body_len);
    }
}

SoundBufferPtr OggSpeexEncoder::takeEncodedData()
{
    auto buffer = std::make_shared<SoundBuffer>(getSoundInfo(), std::move(_pendingOutput));
    // A moved-from vector has no promised content, so it is emptied explicitly for the next pages.
    _pendingOutput = {};
    return buffer;
}

void OggSpeexEncoder::readSamples(const uint8_t* bytes, int16_t* samples, std::size_t count) const
{
    if (inputInfo().sampleSize == 1) {
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = pcm8SampleAs16(bytes[i]);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = pcm16Sample(bytes + 2 * i);
}

// Needs a successful initialize, which sets _frameSize. At 16000 Hz, mono, 16-bit, a frame is 320
// samples or 640 bytes, so 1500 pending bytes give two packets and leave 220 bytes for the next
// call.
void OggSpeexEncoder::encodeFrames(const SoundBuffer& buffer)
{
    const SoundInfo& own = buffer.info;
    if (own.sampleCount > 0 && own.sampleSize > 0) {
        const auto wanted =
            static_cast<std::size_t>(own.sampleCount) * static_cast<std::size_t>(own.sampleSize);
        const std::size_t taken = std::min(wanted, buffer.data.size());
        _pendingInput.insert(_pendingInput.end(), buffer.data.begin(),
                             buffer.data.begin() + static_cast<std::ptrdiff_t>(taken));
    }

    const SoundInfo& input = inputInfo();
    const auto samplesPerFrame =
        static_cast<std::size_t>(input.channels) * static_cast<std::size_t>(_frameSize);
    const std::size_t frameBytes = samplesPerFrame * static_cast<std::size_t>(input.sampleSize);
    std::array<int16_t, MaxFrameSamples> samples{};
    std::array<char, MaxPacketBytes> packet{};
    std::size_t position = 0;
    while (_pendingInput.size() - position >= frameBytes) {
        readSamples(_pendingInput.data() + position, samples.data(), samplesPerFrame);
        position += frameBytes;
        // This puts the stereo information into _bits and mixes the samples down to mono in place,
        // so it must run before speex_encode_int, which reads a single channel.
        if (input.channels == 2)
            speex_encode_stereo_int(samples.data(), _frameSize, &_bits);
        speex_encode_int(_state, samples.data(), &_bits);
        ++_framesEncoded;
        _samplesEncoded += _frameSize;
        speex_bits_insert_terminator(&_bits);
        const int size = speex_bits_write(&_bits, packet.data(), static_cast<int>(packet.size()));
        // Without the reset the next packet would repeat this frame's bits.
        speex_bits_reset(&_bits);
        // The position is the end of this frame less the encoder's delay: with a frame of 320 and
        // a lookahead of 143, the second packet gets 640 - 143 = 497.
        const ogg_int64_t granule = std::min<ogg_int64_t>(
            static_cast<ogg_int64_t>(_framesEncoded) * _frameSize - _lookahead, _samplesEncoded);
        writePacket(reinterpret_cast<const unsigned char*>(packet.data()), size, granule, false);
        writePages(false);
    }
    // Erasing once after the loop avoids shifting the remaining bytes for each frame.
    _pendingInput.erase(_pendingInput.begin(), _pendingInput.begin() + static_cast<std::ptrdiff_t>(position));
}

void OggSpeexEncoder::encode(const SoundBufferPtr& buffer)
{
    if (!_initialized) {
        logMessage(0, "%s: not initialized", "Parlotune::Platform::OggSpeexEncoder::encode");
        reportError();
        return;
    }
    // A null buffer adds no input, but the listener is still called, as it is when no frame was
    // completed.
    if (buffer)
        encodeFrames(*buffer);
    flush();
    auto encoded = takeEncodedData();
    if (auto target = listener())
        target->handleEncodedBuffer(shared_from_this(), buffer, encoded);
}

} // namespace Parlotune::Platform
