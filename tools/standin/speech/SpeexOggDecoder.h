#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovrin::Standin::Speech {

/// Decodes a Speex stream carried in Ogg pages, fed in pieces of any size. The first packet must be
/// a Speex header and the second its comment; every later packet holds whole frames.
class SpeexOggDecoder
{
public:
    SpeexOggDecoder();
    ~SpeexOggDecoder();
    SpeexOggDecoder(const SpeexOggDecoder&) = delete;
    SpeexOggDecoder& operator=(const SpeexOggDecoder&) = delete;

    /// Appends the decoded samples to `pcm`; false once the stream is found broken (then for good).
    bool Feed(const std::string& bytes, std::vector<int16_t>& pcm);

    bool HeaderSeen() const { return _packets > 0; }
    int SampleRate() const { return _sampleRate; }
    const std::string& Error() const { return _error; }

private:
    bool HandlePacket(unsigned char* data, long size, std::vector<int16_t>& pcm);
    bool Fail(std::string error);

    struct State;
    State* _state;
    long _packets = 0;
    int _sampleRate = 0;
    int _frameSize = 0;
    int _framesPerPacket = 1;
    std::string _error;
};

} // namespace Tovrin::Standin::Speech
