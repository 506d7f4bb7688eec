#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "backend/legacy/LegacyTypes.h"

namespace Tovrin::Legacy {

/// A forward-only cursor over the bytes of a file. Every read is checked against the bytes left:
/// running past the end is a LegacyFormatException.
class ByteReader
{
public:
    explicit ByteReader(QByteArray bytes = {})
        : _bytes(std::move(bytes))
    {}

    qsizetype Remaining() const { return _bytes.size() - _position; }
    std::uint8_t ReadByte();
    QByteArray ReadBytes(qsizetype count);

    /// The next sizeof(T) bytes as a little-endian number, whatever the machine's byte order.
    template <class T> T ReadLittleEndian()
    {
        const QByteArray raw = ReadBytes(sizeof(T));
        return qFromLittleEndian<T>(raw.constData());
    }

private:
    QByteArray _bytes;
    qsizetype _position = 0;
};

/// The primitive encodings of the format: numbers, strings and simple values.
class BinaryReaderTools
{
public:
    BinaryReaderTools() = delete;

    /// A size byte (0, 1, 2, else 4), then the number.
    static std::int32_t ReadNumber(ByteReader& reader);
    /// A number that counts what follows: never negative, and never more than the bytes left,
    /// since every counted thing takes at least one byte.
    static std::int32_t ReadCount(ByteReader& reader);
    static std::vector<std::int32_t> ReadNumbers(ByteReader& reader);
    /// A flag byte (0: no string), then the string.
    static std::optional<QString> ReadString(ByteReader& reader);
    /// A length in 7-bit groups, then that many bytes of UTF-8.
    static QString ReadText(ByteReader& reader);
    /// A flag byte (0: none), then the value in the encoding of its type. Any failure is
    /// "Invalid type: {0}..." with the cause nested.
    static Value ReadValue(ByteReader& reader, const TypeRef& type);
};

} // namespace Tovrin::Legacy
