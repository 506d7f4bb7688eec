/*
 * Encodes and decodes single wire values over the in-memory streams. Varints and fixed-width
 * numbers pull their bytes through NextByte, so a short input becomes an exception instead of a -1
 * mixed into the value. Lengths and the later bytes of a key are read as 32-bit varints, on which
 * the byte, string and skip functions build. Nothing is held between calls except the stream
 * position, so each key must be followed by reading or skipping its value.
 */
#include "analytics/Protobuf/ProtocolParser.h"

#include <bit>
#include <string>

#include "analytics/Protobuf/ProtocolBufferException.h"
#include "platform/Errors.h"

namespace Tovrin::Tessavo::Protobuf {

QString WireName(Wire wire)
{
    switch (wire) {
    case Wire::Varint:
        return QStringLiteral("Varint");
    case Wire::Fixed64:
        return QStringLiteral("Fixed64");
    case Wire::LengthDelimited:
        return QStringLiteral("LengthDelimited");
    case Wire::Fixed32:
        return QStringLiteral("Fixed32");
    }
    // Reached by numbers without an enumerator, which the three type bits of a key can hold: 3
    // prints as "3".
    return QString::number(static_cast<std::uint32_t>(wire));
}

QString Key::ToString() const
{
    return QStringLiteral("[Key: %1, %2]").arg(Field).arg(WireName(WireType));
}

QString KeyValue::ToString() const
{
    return QStringLiteral("[KeyValue: %1, %2, %3 bytes]")
        .arg(Key.Field)
        .arg(WireName(Key.WireType))
        .arg(Value.size());
}

namespace ProtocolParser {
namespace {

int NextByte(InputStream& stream)
{
    const int b = stream.ReadByte();
    if (b < 0)
        throw EndOfStreamException("Stream ended too early");
    return b;
}

[[noreturn]] void UnknownWireType(Wire wire)
{
    throw NotSupportedException("Unknown wire type: " + std::to_string(static_cast<std::uint32_t>(wire)));
}

// Collects the bytes lowest first, whatever the byte order of the host: 01 02 00 00 gives 0x201,
// or 513. The 64-bit accumulator keeps shifts of up to 56 bits defined.
template <typename T> T ReadLittleEndian(InputStream& stream)
{
    std::uint64_t value = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::uint64_t>(NextByte(stream)) << (8 * i);
    return static_cast<T>(value);
}

// T fixes the number of bytes, so the parameter types of the callers below decide the width on the
// wire. A negative 32-bit value is widened with its sign, but only its low four bytes go out: -2
// becomes FE FF FF FF.
template <typename T> void WriteLittleEndian(OutputStream& stream, T value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (unsigned i = 0; i < sizeof(T); ++i)
        stream.WriteByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

} // namespace

std::uint32_t ReadUInt32(InputStream& stream)
{
    std::uint32_t value = 0;
    // Four bytes carry 28 bits, seven each, lowest group first: AC 02 gives 0x2C | 2 << 7, which
    // is 300.
    for (int i = 0; i < 4; ++i) {
        const int b = NextByte(stream);
        value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0)
            return value;
    }
    const int last = NextByte(stream);
    // The fifth byte has room for bits 28 to 31 only. The mask also catches a set continuation
    // bit, so a sixth byte is never read.
    if ((last & 0xF0) != 0)
        throw ProtocolBufferException("Got larger VarInt than 32bit unsigned");
    return value | (static_cast<std::uint32_t>(last) << 28);
}

std::uint64_t ReadUInt64(InputStream& stream)
{
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        const int b = NextByte(stream);
        value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0)
            return value;
    }
    const int last = NextByte(stream);
    // Nine bytes hold 63 bits, which leaves one for the tenth; anything above 1 means an overflow
    // or a further byte.
    if (last > 1)
        throw ProtocolBufferException("Got larger VarInt than 64 bit unsigned");
    return value | (static_cast<std::uint64_t>(last) << 63);
}

std::int32_t ReadZInt32(InputStream& stream)
{
    const std::uint32_t v = ReadUInt32(stream);
    // Undoes the zigzag: the low bit is the sign, and subtracting it from zero gives a mask of all
    // zeros or all ones. 3 becomes 1 ^ 0xFFFFFFFF, which is -2.
    return static_cast<std::int32_t>((v >> 1) ^ (0u - (v & 1u)));
}

bool ReadBool(InputStream& stream)
{
    // Takes exactly one byte, so a longer varint for 0 or 1, such as 80 00, is refused as well.
    switch (NextByte(stream)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        throw ProtocolBufferException("Invalid boolean value");
    }
}

void ReadSkipVarInt(InputStream& stream)
{
    while ((NextByte(stream) & 0x80) != 0) {
    }
}

// Keeps the bytes as they came, continuation bits included, and checks only how many there are,
// not whether the value fits 64 bits.
QByteArray ReadVarIntBytes(InputStream& stream)
{
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) {
        const int b = NextByte(stream);
        bytes.append(static_cast<char>(b));
        if ((b & 0x80) == 0)
            return bytes;
    }
    throw ProtocolBufferException("VarInt too long, more than 10 bytes");
}

void WriteUInt64(OutputStream& stream, std::uint64_t value)
{
    while (value >= 0x80) {
        // The cast keeps the low eight bits, the top one marking that more follow: 300 is written
        // as AC, then 02. Zero skips the loop and still takes one byte.
        stream.WriteByte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    stream.WriteByte(static_cast<std::uint8_t>(value));
}

void WriteUInt32(OutputStream& stream, std::uint32_t value)
{
    WriteUInt64(stream, value);
}

void WriteZInt32(OutputStream& stream, std::int32_t value)
{
    // The arithmetic shift yields 0 or -1, so small magnitudes stay short: -2 becomes 3 and 2
    // becomes 4.
    WriteUInt32(stream, (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void WriteZInt64(OutputStream& stream, std::int64_t value)
{
    WriteUInt64(stream, (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

QByteArray ReadBytes(InputStream& stream)
{
    const std::uint32_t length = ReadUInt32(stream);
    const auto remaining = static_cast<std::uint64_t>(stream.Remaining());
    // A length that is too long is a ProtocolBufferException here but an EndOfStreamException in
    // ReadValueBytes. Passing the test also means that Read fills the whole uninitialised array.
    if (length > remaining)
        throw ProtocolBufferException("Expected " + std::to_string(length - remaining) + " got " +
                                      std::to_string(remaining));
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    stream.Read(bytes.data(), bytes.size());
    return bytes;
}

void WriteBytes(OutputStream& stream, const QByteArray& value)
{
    WriteUInt32(stream, static_cast<std::uint32_t>(value.size()));
    stream.Write(value);
}

QString ReadString(InputStream& stream)
{
    return QString::fromUtf8(ReadBytes(stream));
}

void WriteString(OutputStream& stream, const QString& value)
{
    WriteBytes(stream, value.toUtf8());
}

void SkipBytes(InputStream& stream)
{
    stream.Skip(ReadUInt32(stream));
}

std::uint32_t ReadFixed32(InputStream& stream)
{
    return ReadLittleEndian<std::uint32_t>(stream);
}
std::int32_t ReadSFixed32(InputStream& stream)
{
    return static_cast<std::int32_t>(ReadFixed32(stream));
}
// bit_cast carries over the bit pattern, not the numeric value: 0x3F800000 reads as 1.0.
float ReadFloat(InputStream& stream)
{
    return std::bit_cast<float>(ReadFixed32(stream));
}
std::uint64_t ReadFixed64(InputStream& stream)
{
    return ReadLittleEndian<std::uint64_t>(stream);
}
std::int64_t ReadSFixed64(InputStream& stream)
{
    return static_cast<std::int64_t>(ReadFixed64(stream));
}
double ReadDouble(InputStream& stream)
{
    return std::bit_cast<double>(ReadFixed64(stream));
}
void WriteFixed32(OutputStream& stream, std::uint32_t value)
{
    WriteLittleEndian(stream, value);
}
void WriteSFixed32(OutputStream& stream, std::int32_t value)
{
    WriteLittleEndian(stream, value);
}
void WriteFloat(OutputStream& stream, float value)
{
    WriteFixed32(stream, std::bit_cast<std::uint32_t>(value));
}
void WriteFixed64(OutputStream& stream, std::uint64_t value)
{
    WriteLittleEndian(stream, value);
}
void WriteSFixed64(OutputStream& stream, std::int64_t value)
{
    WriteLittleEndian(stream, value);
}
void WriteDouble(OutputStream& stream, double value)
{
    WriteFixed64(stream, std::bit_cast<std::uint64_t>(value));
}

Key ReadKey(std::uint8_t firstByte, InputStream& stream)
{
    const auto wire = static_cast<Wire>(firstByte & 0x07u);
    if (firstByte < 0x80)
        return Key{static_cast<std::uint32_t>(firstByte >> 3), wire};
    // The first byte holds the wire type and the low four bits of the field; the varint after it
    // holds the rest. A2 06 gives type 2 and 6 << 4 | 4, which is field 100. Field 0 passes here
    // and is refused by ReadField.
    const std::uint32_t rest = ReadUInt32(stream);
    return Key{(rest << 4) | ((static_cast<std::uint32_t>(firstByte) >> 3) & 0x0Fu), wire};
}

void WriteKey(OutputStream& stream, Key key)
{
    WriteUInt32(stream, (key.Field << 3) | static_cast<std::uint32_t>(key.WireType));
}

void SkipKey(InputStream& stream, Key key)
{
    switch (key.WireType) {
    case Wire::Varint:
        ReadSkipVarInt(stream);
        return;
    case Wire::Fixed64:
        stream.Skip(8);
        return;
    case Wire::LengthDelimited:
        stream.Skip(ReadUInt32(stream));
        return;
    case Wire::Fixed32:
        stream.Skip(4);
        return;
    }
    UnknownWireType(key.WireType);
}

QByteArray ReadValueBytes(InputStream& stream, Key key)
{
    // Read returns a short count instead of failing, so the size is tested first; otherwise the
    // tail of the array would stay uninitialised.
    const auto readFixed = [&stream](qsizetype count) {
        if (count > stream.Remaining())
            throw EndOfStreamException("Stream ended too early");
        QByteArray bytes(count, Qt::Uninitialized);
        stream.Read(bytes.data(), count);
        return bytes;
    };
    switch (key.WireType) {
    case Wire::Fixed32:
        return readFixed(4);
    case Wire::Fixed64:
        return readFixed(8);
    case Wire::Varint:
        return ReadVarIntBytes(stream);
    case Wire::LengthDelimited: {
        const std::uint32_t length = ReadUInt32(stream);
        if (length > static_cast<std::uint64_t>(stream.Remaining()))
            throw EndOfStreamException("Stream ended too early");
        OutputStream out;
        // The prefix is encoded anew in its shortest form, so it can differ from the input: 83 00
        // comes back as 03.
        WriteUInt32(out, length);
        out.Write(readFixed(static_cast<qsizetype>(length)));
        return std::move(out).Bytes();
    }
    }
    UnknownWireType(key.WireType);
}

} // namespace ProtocolParser
} // namespace Tovrin::Tessavo::Protobuf
