#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tovrin::Parlotune {

/// Keeps every third 16-bit little-endian sample of a stream that arrives in fragments of any
/// size: the phase, and a byte split between two fragments, carry over to the next fragment, so
/// the output is the same however the stream was cut. No filtering is applied.
class SampleDecimator
{
public:
    static constexpr std::size_t Step = 3;

    /// Appends the kept samples of `size` bytes of audio to `out`.
    void append(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& out);
    /// Appends the kept samples of `size` bytes of silence to `out`.
    void appendSilence(std::size_t size, std::vector<uint8_t>& out);
    /// Starts a new stream.
    void reset();

private:
    void take(uint8_t low, uint8_t high, std::vector<uint8_t>& out);

    std::size_t _phase = 0;          // samples to drop before the next kept one
    std::optional<uint8_t> _lowByte; // first byte of a sample whose second is still to come
};

} // namespace Tovrin::Parlotune
