#pragma once

#include <cstdint>

namespace Parlotune {

/// An 8-bit PCM sample is a signed value, -128 to 127 in two's complement, read from its byte the
/// same way whatever the sign of the platform's char. Widened to 16 bits it is that value times
/// 256, which has the same 16 bits as the byte's unsigned value times 256.
constexpr int16_t pcm8Sample(uint8_t byte)
{
    return static_cast<int16_t>(byte < 0x80 ? byte : byte - 0x100);
}
constexpr int16_t pcm8SampleAs16(uint8_t byte)
{
    return static_cast<int16_t>(pcm8Sample(byte) * 256);
}

/// A 16-bit PCM sample: signed, little-endian (low byte first).
constexpr int16_t pcm16Sample(const uint8_t* bytes)
{
    const int value = bytes[0] | (bytes[1] << 8);
    return static_cast<int16_t>(value < 0x8000 ? value : value - 0x10000);
}

} // namespace Parlotune
