#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QString>

#include "analytics/Protobuf/MemoryStreamStack.h"
#include "analytics/Protobuf/ProtocolBufferException.h"
#include "analytics/Protobuf/ProtocolParser.h"

// One member table per record drives both its writer and its reader. A record is a plain struct
// with a static constexpr `Fields()` returning a tuple of `Field`s in increasing field number:
//
//     static constexpr auto Fields()
//     {
//         return std::tuple{Field<&Time::Timestamp>{1, "Timestamp"},
//                           Field<&Time::TimeZone, Type::SInt32>{2, "TimeZone"}};
//     }
//
// Numbers, enumerations and flags are always written; optional texts, bytes and nested records
// (std::optional) only when present; repeated records (std::vector) once per element, never
// packed. A required field that is absent fails the writer with
// "<name> is required by the proto specification.". Readers stop at the end of the input (or of
// the bounded length), skip fields they do not declare and never test required fields.
namespace Tovrin::Tessavo::Protobuf {

enum class Type
{
    UInt64,
    Int64,
    UInt32,
    Int32, ///< also enumerations: sign-extended to ten bytes when negative
    SInt32,
    Bool,
    Double,
    String,
    Bytes,
    Message,
    Repeated,
};

inline constexpr bool Required = true;

namespace Detail {

template <typename> struct MemberOf;
template <typename C, typename V> struct MemberOf<V C::*>
{
    using Class = C;
    using Value = V;
};

template <typename> inline constexpr bool IsOptional = false;
template <typename T> inline constexpr bool IsOptional<std::optional<T>> = true;
template <typename> inline constexpr bool IsVector = false;
template <typename T> inline constexpr bool IsVector<std::vector<T>> = true;

template <typename V> constexpr Type DeducedType()
{
    if constexpr (std::is_same_v<V, std::uint64_t>)
        return Type::UInt64;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return Type::Int64;
    else if constexpr (std::is_same_v<V, std::uint32_t>)
        return Type::UInt32;
    else if constexpr (std::is_same_v<V, std::int32_t> || std::is_enum_v<V>)
        return Type::Int32;
    else if constexpr (std::is_same_v<V, bool>)
        return Type::Bool;
    else if constexpr (std::is_same_v<V, double>)
        return Type::Double;
    else if constexpr (std::is_same_v<V, std::optional<QString>>)
        return Type::String;
    else if constexpr (std::is_same_v<V, std::optional<QByteArray>>)
        return Type::Bytes;
    else if constexpr (IsOptional<V>)
        return Type::Message;
    else if constexpr (IsVector<V>)
        return Type::Repeated;
    else
        static_assert(sizeof(V) == 0, "no wire type for this member");
}

constexpr Wire WireOf(Type type)
{
    switch (type) {
    case Type::Double:
        return Wire::Fixed64;
    case Type::String:
    case Type::Bytes:
    case Type::Message:
    case Type::Repeated:
        return Wire::LengthDelimited;
    default:
        return Wire::Varint;
    }
}

} // namespace Detail

template <auto Member, Type T = Detail::DeducedType<typename Detail::MemberOf<decltype(Member)>::Value>()>
struct Field
{
    using Record = typename Detail::MemberOf<decltype(Member)>::Class;
    using Value = typename Detail::MemberOf<decltype(Member)>::Value;
    static constexpr auto member = Member;
    static constexpr Type type = T;
    static constexpr Wire wire = Detail::WireOf(T);

    std::uint32_t number;
    const char* name;
    bool required = false;
};

template <typename R>
concept Record = requires { R::Fields(); };

template <Record R> void Serialize(OutputStream& stream, const R& record);
template <Record R> R& DeserializeLengthDelimited(InputStream& stream, R& record);

namespace Detail {

[[noreturn]] inline void MissingRequired(const char* name)
{
    throw ProtocolBufferException(std::string(name) + " is required by the proto specification.");
}

template <Record R> void WriteNested(OutputStream& stream, OutputStream& scratch, const R& nested)
{
    scratch.Clear();
    Protobuf::Serialize(scratch, nested);
    ProtocolParser::WriteUInt32(stream, static_cast<std::uint32_t>(scratch.Length()));
    stream.Write(scratch.Bytes());
}

template <typename F>
void WriteField(OutputStream& stream, OutputStream& scratch, const typename F::Record& record, const F& field)
{
    namespace P = ProtocolParser;
    const auto& value = record.*F::member;
    const auto key = [&] { P::WriteKey(stream, Key{field.number, F::wire}); };
    if constexpr (F::type == Type::String || F::type == Type::Bytes || F::type == Type::Message) {
        if (!value) {
            if (field.required)
                MissingRequired(field.name);
            return;
        }
        key();
        if constexpr (F::type == Type::String)
            P::WriteString(stream, *value);
        else if constexpr (F::type == Type::Bytes)
            P::WriteBytes(stream, *value);
        else
            WriteNested(stream, scratch, *value);
    } else if constexpr (F::type == Type::Repeated) {
        for (const auto& element : value) {
            key();
            WriteNested(stream, scratch, element);
        }
    } else {
        key();
        if constexpr (F::type == Type::UInt64)
            P::WriteUInt64(stream, value);
        else if constexpr (F::type == Type::Int64)
            P::WriteInt64(stream, value);
        else if constexpr (F::type == Type::UInt32)
            P::WriteUInt32(stream, value);
        else if constexpr (F::type == Type::Int32)
            P::WriteInt32(stream, static_cast<std::int32_t>(value));
        else if constexpr (F::type == Type::SInt32)
            P::WriteZInt32(stream, value);
        else if constexpr (F::type == Type::Bool)
            P::WriteBool(stream, value);
        else if constexpr (F::type == Type::Double)
            P::WriteDouble(stream, value);
    }
}

template <typename F>
bool TryReadField(InputStream& stream, typename F::Record& record, const F& field, Key key, bool oneByteKey)
{
    // Fields 1 to 15 are known by their one-byte key, the others by the decoded key; a field in
    // any other form or with another wire type is skipped by the caller.
    if (oneByteKey != (field.number <= 15) || key.Field != field.number || key.WireType != F::wire)
        return false;
    namespace P = ProtocolParser;
    auto& value = record.*F::member;
    if constexpr (F::type == Type::UInt64)
        value = P::ReadUInt64(stream);
    else if constexpr (F::type == Type::Int64)
        value = P::ReadInt64(stream);
    else if constexpr (F::type == Type::UInt32)
        value = P::ReadUInt32(stream);
    else if constexpr (F::type == Type::Int32)
        value = static_cast<typename F::Value>(P::ReadInt32(stream));
    else if constexpr (F::type == Type::SInt32)
        value = P::ReadZInt32(stream);
    else if constexpr (F::type == Type::Bool)
        value = P::ReadBool(stream);
    else if constexpr (F::type == Type::Double)
        value = P::ReadDouble(stream);
    else if constexpr (F::type == Type::String)
        value = P::ReadString(stream);
    else if constexpr (F::type == Type::Bytes)
        value = P::ReadBytes(stream);
    else if constexpr (F::type == Type::Message) {
        // A second occurrence merges into the first.
        if (value) {
            DeserializeLengthDelimited(stream, *value);
        } else {
            typename F::Value::value_type nested{};
            DeserializeLengthDelimited(stream, nested);
            value = std::move(nested);
        }
    } else if constexpr (F::type == Type::Repeated) {
        typename F::Value::value_type element{};
        DeserializeLengthDelimited(stream, element);
        value.push_back(std::move(element));
    }
    return true;
}

template <Record R> void ReadField(InputStream& stream, R& record, int firstByte)
{
    const auto first = static_cast<std::uint8_t>(firstByte);
    const Key key = ProtocolParser::ReadKey(first, stream);
    if (key.Field == 0)
        throw ProtocolBufferException("Invalid field id: 0, something went wrong in the stream");
    const bool oneByteKey = first < 0x80;
    const bool read = std::apply(
        [&](const auto&... fields) { return (TryReadField(stream, record, fields, key, oneByteKey) || ...); },
        R::Fields());
    if (!read)
        ProtocolParser::SkipKey(stream, key);
}

} // namespace Detail

/// Writes the record's fields without a length prefix.
template <Record R> void Serialize(OutputStream& stream, const R& record)
{
    auto scratch = ScratchStack().Pop();
    std::apply([&](const auto&... fields) { (Detail::WriteField(stream, *scratch, record, fields), ...); },
               R::Fields());
    ScratchStack().Push(std::move(scratch));
}

template <Record R> QByteArray SerializeToBytes(const R& record)
{
    OutputStream stream;
    Serialize(stream, record);
    return std::move(stream).Bytes();
}

template <Record R> void SerializeLengthDelimited(OutputStream& stream, const R& record)
{
    const QByteArray bytes = SerializeToBytes(record);
    ProtocolParser::WriteUInt32(stream, static_cast<std::uint32_t>(bytes.size()));
    stream.Write(bytes);
}

/// Reads fields into the record until the input ends.
template <Record R> R& Deserialize(InputStream& stream, R& record)
{
    for (int b = stream.ReadByte(); b >= 0; b = stream.ReadByte())
        Detail::ReadField(stream, record, b);
    return record;
}

template <Record R> R Deserialize(InputStream& stream)
{
    R record{};
    Deserialize(stream, record);
    return record;
}

template <Record R> R Deserialize(const QByteArray& bytes)
{
    InputStream stream(bytes);
    return Deserialize<R>(stream);
}

/// Reads fields that fill exactly `length` bytes from the current position: the input ending
/// first is EndOfStreamException, a field running past the end "Read past max limit".
template <Record R> R& DeserializeLength(InputStream& stream, std::int64_t length, R& record)
{
    const std::int64_t limit = stream.Position() + length;
    while (stream.Position() < limit) {
        const int b = stream.ReadByte();
        if (b < 0)
            throw EndOfStreamException();
        Detail::ReadField(stream, record, b);
    }
    if (stream.Position() != limit)
        throw ProtocolBufferException("Read past max limit");
    return record;
}

template <Record R> R DeserializeLength(InputStream& stream, std::int64_t length)
{
    R record{};
    DeserializeLength(stream, length, record);
    return record;
}

template <Record R> R& DeserializeLengthDelimited(InputStream& stream, R& record)
{
    return DeserializeLength(stream, ProtocolParser::ReadUInt32(stream), record);
}

template <Record R> R DeserializeLengthDelimited(InputStream& stream)
{
    R record{};
    DeserializeLengthDelimited(stream, record);
    return record;
}

} // namespace Tovrin::Tessavo::Protobuf
