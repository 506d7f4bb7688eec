#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "analytics/Protobuf/Key.h"
#include "analytics/Protobuf/Streams.h"

// The primitives of the wire format with the limits and error texts that the records rely on.
// Malformed input is ProtocolBufferException; input that ends inside a value is
// EndOfStreamException("Stream ended too early"); wire types 3, 4, 6 and 7 cannot be skipped
// (NotSupportedException "Unknown wire type: N").
namespace Tovrin::Tessavo::Protobuf::ProtocolParser {

std::uint32_t ReadUInt32(InputStream& stream);
std::uint64_t ReadUInt64(InputStream& stream);
inline std::int64_t ReadInt64(InputStream& stream)
{
    return static_cast<std::int64_t>(ReadUInt64(stream));
}
/// The low 32 bits of a 64-bit varint: negative values arrive sign-extended in ten bytes.
inline std::int32_t ReadInt32(InputStream& stream)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadUInt64(stream)));
}
std::int32_t ReadZInt32(InputStream& stream);
bool ReadBool(InputStream& stream);
void ReadSkipVarInt(InputStream& stream);
QByteArray ReadVarIntBytes(InputStream& stream);

void WriteUInt32(OutputStream& stream, std::uint32_t value);
void WriteUInt64(OutputStream& stream, std::uint64_t value);
inline void WriteInt64(OutputStream& stream, std::int64_t value)
{
    WriteUInt64(stream, static_cast<std::uint64_t>(value));
}
inline void WriteInt32(OutputStream& stream, std::int32_t value)
{
    WriteUInt64(stream, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}
void WriteZInt32(OutputStream& stream, std::int32_t value);
void WriteZInt64(OutputStream& stream, std::int64_t value);
inline void WriteBool(OutputStream& stream, bool value)
{
    stream.WriteByte(value ? 1 : 0);
}

/// A varint length, then that many bytes. A length beyond the input fails before anything is
/// set aside for it.
QByteArray ReadBytes(InputStream& stream);
void WriteBytes(OutputStream& stream, const QByteArray& value);
/// Invalid UTF-8 becomes replacement characters.
QString ReadString(InputStream& stream);
void WriteString(OutputStream& stream, const QString& value);
void SkipBytes(InputStream& stream);

std::uint32_t ReadFixed32(InputStream& stream);
std::int32_t ReadSFixed32(InputStream& stream);
float ReadFloat(InputStream& stream);
std::uint64_t ReadFixed64(InputStream& stream);
std::int64_t ReadSFixed64(InputStream& stream);
double ReadDouble(InputStream& stream);
void WriteFixed32(OutputStream& stream, std::uint32_t value);
void WriteSFixed32(OutputStream& stream, std::int32_t value);
void WriteFloat(OutputStream& stream, float value);
void WriteFixed64(OutputStream& stream, std::uint64_t value);
void WriteSFixed64(OutputStream& stream, std::int64_t value);
void WriteDouble(OutputStream& stream, double value);

/// Completes a key whose first byte the caller has read: 0x82 0x01 is field 16, LengthDelimited.
Key ReadKey(std::uint8_t firstByte, InputStream& stream);
void WriteKey(OutputStream& stream, Key key);
void SkipKey(InputStream& stream, Key key);
/// The raw encoding of one value; a length-delimited one keeps its length prefix.
QByteArray ReadValueBytes(InputStream& stream, Key key);

} // namespace Tovrin::Tessavo::Protobuf::ProtocolParser
