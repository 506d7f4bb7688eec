#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

namespace Tovrin::Tessavo::Protobuf {

/// The wire types that have values; a key may still carry 3, 4, 6 or 7.
enum class Wire : std::uint32_t
{
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    Fixed32 = 5,
};

/// A field number and the wire type of its value.
struct Key
{
    std::uint32_t Field = 0;
    Wire WireType = Wire::Varint;

    bool operator==(const Key&) const = default;
    /// "[Key: 3, LengthDelimited]"; a wire type without a name shows its number.
    QString ToString() const;
};

/// One key with the raw encoding of its value.
struct KeyValue
{
    Protobuf::Key Key;
    QByteArray Value;

    /// "[KeyValue: 3, LengthDelimited, 5 bytes]".
    QString ToString() const;
};

QString WireName(Wire wire);

} // namespace Tovrin::Tessavo::Protobuf
