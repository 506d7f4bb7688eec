/*
 * Copies or skips bytes while keeping the position within the buffer: Read shortens a request that
 * is too long, whereas Skip refuses it.
 */
#include "analytics/Protobuf/Streams.h"

#include <cstring>

#include "analytics/Protobuf/ProtocolBufferException.h"

namespace Tovrin::Tessavo::Protobuf {

qsizetype InputStream::Read(char* destination, qsizetype count) noexcept
{
    const auto n = std::min(count, Remaining());
    if (n > 0)
        std::memcpy(destination, _bytes.constData() + _position, static_cast<std::size_t>(n));
    _position += std::max<qsizetype>(n, 0);
    return std::max<qsizetype>(n, 0);
}

void InputStream::Skip(std::uint64_t count)
{
    // Compared as unsigned before the cast, so a huge count cannot turn negative and move the
    // position back.
    if (count > static_cast<std::uint64_t>(Remaining()))
        throw EndOfStreamException("Stream ended too early");
    _position += static_cast<qsizetype>(count);
}

} // namespace Tovrin::Tessavo::Protobuf
