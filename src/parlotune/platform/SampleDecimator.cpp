#include "parlotune/platform/SampleDecimator.h"

namespace Tovrin::Parlotune {

void SampleDecimator::take(uint8_t low, uint8_t high, std::vector<uint8_t>& out)
{
    if (_phase == 0) {
        out.push_back(low);
        out.push_back(high);
    }
    _phase = (_phase + 1) % Step;
}

void SampleDecimator::append(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& out)
{
    std::size_t i = 0;
    if (_lowByte && size > 0) {
        take(*_lowByte, bytes[0], out);
        _lowByte.reset();
        i = 1;
    }
    out.reserve(out.size() + (size - i) / (2 * Step) * 2 + 2);
    for (; i + 1 < size; i += 2)
        take(bytes[i], bytes[i + 1], out);
    if (i < size)
        _lowByte = bytes[i];
}

void SampleDecimator::appendSilence(std::size_t size, std::vector<uint8_t>& out)
{
    std::size_t i = 0;
    if (_lowByte && size > 0) {
        take(*_lowByte, 0, out);
        _lowByte.reset();
        i = 1;
    }
    for (; i + 1 < size; i += 2)
        take(0, 0, out);
    if (i < size)
        _lowByte = 0;
}

void SampleDecimator::reset()
{
    _phase = 0;
    _lowByte.reset();
}

} // namespace Tovrin::Parlotune
