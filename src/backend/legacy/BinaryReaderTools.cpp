/*
 * Decodes the primitive values of the legacy settings format from a byte cursor. The position
 * moves in ReadByte and ReadBytes alone, and both check the bytes left first, so a truncated file
 * ends in a LegacyFormatException wherever it stops. ReadValue reads a presence flag and hands
 * over to ReadTypedValue, which picks the encoding by a type that the caller must supply. Fields
 * have to be read in file order, since nothing rewinds the cursor, not even a failure.
 */
#include "backend/legacy/BinaryReaderTools.h"

#include <bit>
#include <exception>

namespace Tovrin::Legacy {

namespace {

/// The last tick of 9999-12-31.
constexpr std::int64_t MaxDateTimeTicks = 3155378975999999999;

[[noreturn]] void EndOfData()
{
    throw LegacyFormatException("Unexpected end of the legacy settings data");
}

// Decodes one UTF-8 sequence into a single UTF-16 unit. E2 82 AC starts with code 0x02, grows to
// 0x82 and ends as 0x20AC.
char16_t ReadChar(ByteReader& reader)
{
    const std::uint8_t lead = reader.ReadByte();
    int more = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return char16_t(lead);
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // C0 and C1 are left out of this range because they could only start an overlong form of
        // an ASCII character.
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
    } else {
        // Stray continuation bytes end here, and so do leads from F0 up: their characters need two
        // UTF-16 units and do not fit the result.
        throw LegacyFormatException("A character is not one to three bytes of UTF-8");
    }
    for (int i = 0; i < more; ++i) {
        const std::uint8_t next = reader.ReadByte();
        if ((next & 0xC0) != 0x80)
            throw LegacyFormatException("A character is not one to three bytes of UTF-8");
        code = (code << 6) | (next & 0x3F);
    }
    // Three bytes for a code below 0x800 are an overlong form, and D800 to DFFF are surrogate
    // halves, which are no characters of their own.
    if ((more == 2 && code < 0x800) || (code >= 0xD800 && code <= 0xDFFF))
        throw LegacyFormatException("A character is not one to three bytes of UTF-8");
    return char16_t(code);
}

// Four 32-bit words: the 96-bit mantissa from its lowest word up, then the flags. Bits 16 to 23 of
// the flags are the scale and bit 31 is the sign; any other bit set is refused. Words 12345, 0, 0
// and 0x80020000 give mantissa -12345 with scale 2.
Globalization::Decimal ReadDecimal(ByteReader& reader)
{
    const auto low = reader.ReadLittleEndian<std::uint32_t>();
    const auto middle = reader.ReadLittleEndian<std::uint32_t>();
    const auto high = reader.ReadLittleEndian<std::uint32_t>();
    const auto flags = reader.ReadLittleEndian<std::uint32_t>();
    const int scale = int((flags >> 16) & 0xFF);
    if ((flags & 0x7F00FFFF) != 0 || scale > Globalization::Decimal::MaxScale)
        throw LegacyFormatException("The decimal's flags are invalid");
    Globalization::Decimal::Integer mantissa = high;
    mantissa = (mantissa << 32) | middle;
    mantissa = (mantissa << 32) | low;
    if ((flags & 0x80000000U) != 0)
        mantissa = -mantissa;
    return Globalization::Decimal::FromParts(std::move(mantissa), scale);
}

Value ReadTypedValue(ByteReader& reader, const LegacyType& type)
{
    if (type.IsByteArray()) {
        const std::int32_t length = BinaryReaderTools::ReadCount(reader);
        // An empty array comes back as no value, just as if the flag byte had been 0.
        if (length == 0)
            return std::monostate{};
        return reader.ReadBytes(length);
    }
    switch (type.Kind) {
    case TypeKind::String:
        return BinaryReaderTools::ReadText(reader);
    case TypeKind::Boolean:
        return reader.ReadByte() != 0;
    case TypeKind::Byte:
        return reader.ReadByte();
    case TypeKind::SByte:
        return std::int8_t(reader.ReadByte());
    case TypeKind::Char:
        return ReadChar(reader);
    case TypeKind::Int16:
        return reader.ReadLittleEndian<std::int16_t>();
    case TypeKind::UInt16:
        return reader.ReadLittleEndian<std::uint16_t>();
    case TypeKind::Int32:
        return reader.ReadLittleEndian<std::int32_t>();
    case TypeKind::UInt32:
        return reader.ReadLittleEndian<std::uint32_t>();
    case TypeKind::Int64:
        return reader.ReadLittleEndian<std::int64_t>();
    case TypeKind::UInt64:
        return reader.ReadLittleEndian<std::uint64_t>();
    case TypeKind::Single:
        // The bits are read as an integer of the same width, which settles the byte order, and are
        // then reinterpreted without a numeric conversion.
        return std::bit_cast<float>(reader.ReadLittleEndian<std::uint32_t>());
    case TypeKind::Double:
        return std::bit_cast<double>(reader.ReadLittleEndian<std::uint64_t>());
    case TypeKind::Decimal:
        return ReadDecimal(reader);
    case TypeKind::DateTime: {
        const auto ticks = reader.ReadLittleEndian<std::int64_t>();
        if (ticks < 0 || ticks > MaxDateTimeTicks)
            throw LegacyFormatException("The date lies outside the years 1 to 9999");
        return DateTimeValue{ticks};
    }
    case TypeKind::TimeSpan:
        return TimeSpanValue{reader.ReadLittleEndian<std::int64_t>()};
    case TypeKind::Guid: {
        // The first three fields are little-endian numbers, while the last eight bytes keep their
        // file order. Bytes 33 22 11 00 at the start make data1 0x00112233.
        const auto data1 = reader.ReadLittleEndian<std::uint32_t>();
        const auto data2 = reader.ReadLittleEndian<std::uint16_t>();
        const auto data3 = reader.ReadLittleEndian<std::uint16_t>();
        const QByteArray last = reader.ReadBytes(8);
        const auto b = [&last](int i) { return uchar(last[i]); };
        return QUuid(data1, data2, data3, b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(7));
    }
    case TypeKind::Type: {
        const QString name = BinaryReaderTools::ReadText(reader);
        // An empty name maps to null and yields no value; a name the mapping does not know throws
        // instead.
        if (auto mapped = TypeMapping::GetType(std::optional(name)))
            return mapped;
        return std::monostate{};
    }
    default:
        // No enumeration can be named in a file (the mapping knows none), so none is read here.
        throw LegacyFormatException("Unknown simple type: " + type.Name());
    }
}

} // namespace

std::uint8_t ByteReader::ReadByte()
{
    if (Remaining() < 1)
        EndOfData();
    return std::uint8_t(_bytes[_position++]);
}

QByteArray ByteReader::ReadBytes(qsizetype count)
{
    // Comparing with the bytes left avoids a sum that could overflow. A negative count must be
    // stopped here, because mid() takes one as "up to the end".
    if (count < 0 || count > Remaining())
        EndOfData();
    QByteArray part = _bytes.mid(_position, count);
    _position += count;
    return part;
}

std::int32_t BinaryReaderTools::ReadNumber(ByteReader& reader)
{
    // The one-byte form is unsigned and the longer ones are signed: 01 FF is 255, 02 FF FF is -1,
    // and 02 2C 01 is 300.
    switch (reader.ReadByte()) {
    case 0:
        return 0;
    case 1:
        return reader.ReadByte();
    case 2:
        return reader.ReadLittleEndian<std::int16_t>();
    default:
        return reader.ReadLittleEndian<std::int32_t>();
    }
}

std::int32_t BinaryReaderTools::ReadCount(ByteReader& reader)
{
    const std::int32_t count = ReadNumber(reader);
    if (count < 0 || count > reader.Remaining())
        throw LegacyFormatException("A count of " + std::to_string(count) + " does not fit the " +
                                    std::to_string(reader.Remaining()) + " bytes left");
    return count;
}

std::vector<std::int32_t> BinaryReaderTools::ReadNumbers(ByteReader& reader)
{
    const std::int32_t count = ReadCount(reader);
    std::vector<std::int32_t> numbers;
    // ReadCount has capped the count at the bytes left, so a damaged count cannot ask for a huge
    // allocation.
    numbers.reserve(std::size_t(count));
    for (std::int32_t i = 0; i < count; ++i)
        numbers.push_back(ReadNumber(reader));
    return numbers;
}

std::optional<QString> BinaryReaderTools::ReadString(ByteReader& reader)
{
    // Keeps an absent string apart from an empty one, which has a nonzero flag and length 0.
    if (reader.ReadByte() == 0)
        return std::nullopt;
    return ReadText(reader);
}

QString BinaryReaderTools::ReadText(ByteReader& reader)
{
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t part = reader.ReadByte();
        // Four groups have filled 28 bits, so the fifth may add four more. The test also refuses a
        // fifth byte with its continuation bit set, which ends the loop after five bytes at most.
        // AC 02 decodes as 0x2C + (2 << 7) = 300.
        if (shift == 28 && part > 0x0F)
            throw LegacyFormatException("A string's length does not fit 32 bits");
        length |= std::uint32_t(part & 0x7F) << shift;
        if ((part & 0x80) == 0)
            break;
    }
    if (length > std::uint32_t(reader.Remaining()))
        throw LegacyFormatException("A string of " + std::to_string(length) + " bytes does not fit the " +
                                    std::to_string(reader.Remaining()) + " bytes left");
    return QString::fromUtf8(reader.ReadBytes(qsizetype(length)));
}

Value BinaryReaderTools::ReadValue(ByteReader& reader, const TypeRef& type)
{
    try {
        if (reader.ReadByte() == 0)
            return std::monostate{};
        if (!type)
            throw LegacyFormatException("Unknown simple type: null");
        return ReadTypedValue(reader, *type);
    } catch (...) {
        // The type may be null here too, when the flag announces a value but no type is known,
        // hence the test before Name().
        std::throw_with_nested(
            LegacyFormatException("Invalid type: " + (type ? type->Name() : std::string("null")) +
                                  ". See details in the inner exception."));
    }
}

} // namespace Tovrin::Legacy
