#pragma once

#include <cstdint>

#include <QByteArrayView>
#include <QString>

namespace Tovrin::Common {

/// The standard CRC-32 (IEEE 802.3, as in zlib and gzip); no bytes give 0.
class Crc32
{
public:
    Crc32() = delete;

    static std::uint32_t GetValue(QByteArrayView buffer);
    /// The checksum of the text's UTF-8 bytes.
    static std::uint32_t GetValue(const QString& text);
};

} // namespace Tovrin::Common
