#include "SpeexOggDecoder.h"

#include <algorithm>
#include <cstring>
#include <ogg/ogg.h>
#include <speex/speex.h>
#include <speex/speex_header.h>

namespace Tovrin::Standin::Speech {

struct SpeexOggDecoder::State
{
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool streamOpen = false;
    void* decoder = nullptr;
    SpeexBits bits{};
};

SpeexOggDecoder::SpeexOggDecoder()
    : _state(new State)
{
    ogg_sync_init(&_state->sync);
    speex_bits_init(&_state->bits);
}

SpeexOggDecoder::~SpeexOggDecoder()
{
    if (_state->decoder)
        speex_decoder_destroy(_state->decoder);
    speex_bits_destroy(&_state->bits);
    if (_state->streamOpen)
        ogg_stream_clear(&_state->stream);
    ogg_sync_clear(&_state->sync);
    delete _state;
}

bool SpeexOggDecoder::Fail(std::string error)
{
    if (_error.empty())
        _error = std::move(error);
    return false;
}

bool SpeexOggDecoder::Feed(const std::string& bytes, std::vector<int16_t>& pcm)
{
    if (!_error.empty())
        return false;
    if (bytes.empty())
        return true;
    char* buffer = ogg_sync_buffer(&_state->sync, static_cast<long>(bytes.size()));
    if (!buffer)
        return Fail("ogg buffer");
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&_state->sync, static_cast<long>(bytes.size()));

    ogg_page page;
    for (;;) {
        const int got = ogg_sync_pageout(&_state->sync, &page);
        if (got == 0)
            return true;
        if (got < 0)
            return Fail("bytes outside an Ogg page");
        if (!_state->streamOpen) {
            if (!ogg_page_bos(&page))
                return Fail("stream does not begin with a first page");
            ogg_stream_init(&_state->stream, ogg_page_serialno(&page));
            _state->streamOpen = true;
        }
        if (ogg_stream_pagein(&_state->stream, &page) != 0)
            return Fail("page of another stream");
        ogg_packet packet;
        int packetResult;
        while ((packetResult = ogg_stream_packetout(&_state->stream, &packet)) != 0) {
            if (packetResult < 0)
                return Fail("gap in the Ogg stream");
            if (!HandlePacket(packet.packet, packet.bytes, pcm))
                return false;
        }
    }
}

bool SpeexOggDecoder::HandlePacket(unsigned char* data, long size, std::vector<int16_t>& pcm)
{
    const long index = _packets++;
    if (index == 0) {
        SpeexHeader* header = speex_packet_to_header(reinterpret_cast<char*>(data), static_cast<int>(size));
        if (!header)
            return Fail("first packet is not a Speex header");
        const int modeId = header->mode;
        _sampleRate = header->rate;
        _framesPerPacket = header->frames_per_packet > 0 ? header->frames_per_packet : 1;
        const int channels = header->nb_channels;
        speex_header_free(header);
        if (modeId < 0 || modeId >= SPEEX_NB_MODES || channels != 1)
            return Fail("unsupported Speex mode or channel count");
        _state->decoder = speex_decoder_init(speex_lib_get_mode(modeId));
        if (!_state->decoder)
            return Fail("Speex decoder");
        speex_decoder_ctl(_state->decoder, SPEEX_GET_FRAME_SIZE, &_frameSize);
        return true;
    }
    if (index == 1)
        return true; // the comment packet

    speex_bits_read_from(&_state->bits, reinterpret_cast<char*>(data), static_cast<int>(size));
    std::vector<spx_int16_t> frame(static_cast<size_t>(_frameSize));
    for (int i = 0; i < _framesPerPacket; ++i) {
        const int result = speex_decode_int(_state->decoder, &_state->bits, frame.data());
        if (result == -1)
            break; // end of the packet's frames
        if (result == -2)
            return Fail("corrupt Speex frame");
        pcm.insert(pcm.end(), frame.begin(), frame.end());
        if (speex_bits_remaining(&_state->bits) < 5)
            break;
    }
    return true;
}

} // namespace Tovrin::Standin::Speech
