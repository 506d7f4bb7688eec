/*
 * Stores the session map as back-to-back binary entries and rebuilds it by reading until too few
 * bytes remain. A truncated tail ends the reading quietly, while a negative length or a repeated
 * identifier discards the whole result by throwing.
 */
#include "analytics/DTO/UlongToStringDictSerializer.h"

#include "analytics/Protobuf/ProtocolBufferException.h"
#include "analytics/Protobuf/ProtocolParser.h"

namespace Tovrin::Tessavo::DTO {

namespace P = Protobuf::ProtocolParser;

void UlongToStringDictSerializer::Serialize(Protobuf::OutputStream& stream, const SessionIdMap& map) const
{
    for (const auto& [id, text] : map) {
        P::WriteFixed64(stream, id);
        const QByteArray bytes = text.toUtf8();
        // Counts UTF-8 bytes, not characters: "é" is stored with length 2.
        P::WriteSFixed32(stream, static_cast<std::int32_t>(bytes.size()));
        stream.Write(bytes);
    }
}

SessionIdMap UlongToStringDictSerializer::Deserialize(Protobuf::InputStream& stream) const
{
    SessionIdMap map;
    // 12 is the fixed part, 8 bytes of identifier plus 4 of length. With exactly 12 left and
    // length 0, the entry is kept with an empty text.
    while (stream.Remaining() >= 12) {
        const std::uint64_t id = P::ReadFixed64(stream);
        const std::int32_t length = P::ReadSFixed32(stream);
        // Must come before the comparison below, which a negative length would pass.
        if (length < 0)
            throw Protobuf::ProtocolBufferException("Negative text length in the map file");
        if (length > stream.Remaining())
            break; // cut short: the complete entries before it are kept
        QByteArray bytes(length, Qt::Uninitialized);
        stream.Read(bytes.data(), length);
        if (!map.emplace(id, QString::fromUtf8(bytes)).second)
            throw Protobuf::ProtocolBufferException("Repeated session identifier in the map file");
    }
    return map;
}

} // namespace Tovrin::Tessavo::DTO
