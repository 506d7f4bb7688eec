#include "base/Common/Crc32.h"

#include <zlib.h>

namespace Tovrin::Common {

std::uint32_t Crc32::GetValue(QByteArrayView buffer)
{
    // zlib takes the length as uInt: feed large buffers in pieces.
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(buffer.data());
    qsizetype left = buffer.size();
    while (left > 0) {
        const auto piece = static_cast<uInt>(std::min<qsizetype>(left, 1 << 30));
        crc = crc32(crc, bytes, piece);
        bytes += piece;
        left -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t Crc32::GetValue(const QString& text)
{
    return GetValue(QByteArrayView(text.toUtf8()));
}

} // namespace Tovrin::Common
