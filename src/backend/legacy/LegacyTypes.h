#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QUuid>

#include "backend/legacy/LegacyModels.h"
#include "base/Globalization/Decimal.h"

// The types and values that the legacy settings file can describe: the two legacy model records,
// the basic values, and lists, dictionaries and arrays of these. Nothing else can be named in a
// file, so reading it can only ever make these objects.
namespace Tovrin::Legacy {

/// A legacy settings file that cannot be read; nested exceptions keep the cause.
class LegacyFormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class TypeKind
{
    Boolean,
    Byte,
    SByte,
    Char,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    DateTime,
    TimeSpan,
    Guid,
    String,
    /// A type itself, as a value.
    Type,
    List,
    Dictionary,
    Array,
    MainModel,
    RegionModel,
};

struct LegacyType;
using TypeRef = std::shared_ptr<const LegacyType>;

/// A type that a file names. Lists have an element type, dictionaries a key and a value type,
/// arrays an element type and a rank.
struct LegacyType
{
    TypeKind Kind{};
    TypeRef Element;
    TypeRef Key;
    TypeRef Value;
    int Rank = 0;

    /// The platform's name of the type, for messages.
    std::string Name() const;
    /// Numbers, booleans, characters, dates, times and identifiers: never absent, default zero.
    bool IsValueType() const;
    /// A byte array: read as one simple value.
    bool IsByteArray() const;

    friend bool operator==(const LegacyType& a, const LegacyType& b);
};

/// The type of an element's own description (for reference records), or of what it expects.
TypeRef MakeType(TypeKind kind);
TypeRef MakeListType(TypeRef element);
TypeRef MakeDictionaryType(TypeRef key, TypeRef value);
TypeRef MakeArrayType(TypeRef element, int rank);
bool SameType(const TypeRef& a, const TypeRef& b);

struct DateTimeValue
{
    /// 100-nanosecond ticks since 0001-01-01.
    std::int64_t Ticks = 0;
    friend bool operator==(const DateTimeValue&, const DateTimeValue&) = default;
};

struct TimeSpanValue
{
    std::int64_t Ticks = 0;
    friend bool operator==(const TimeSpanValue&, const TimeSpanValue&) = default;
};

struct DictionaryObject;
struct ArrayObject;

/// An object built from the file; std::monostate is none. Records, lists, dictionaries and arrays
/// are shared, so that an element that the file refers to twice is one object.
using Value =
    std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t, std::uint16_t,
                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                 Globalization::Decimal, DateTimeValue, TimeSpanValue, QUuid, QString, QByteArray, TypeRef,
                 std::shared_ptr<MainModel>, std::shared_ptr<RegionModel>, std::shared_ptr<ListObject>,
                 std::shared_ptr<DictionaryObject>, std::shared_ptr<ArrayObject>>;

struct ListObject
{
    TypeRef Type;
    std::vector<Value> Items;
};

struct DictionaryObject
{
    TypeRef Type;
    std::vector<std::pair<Value, Value>> Items;
};

/// An array of any rank; items are kept in row-major order.
struct ArrayObject
{
    TypeRef Type;
    std::vector<std::int32_t> Lengths;
    std::vector<std::int32_t> LowerBounds;
    std::vector<Value> Items;
};

/// The type of a built object; none for none.
TypeRef TypeOf(const Value& value);

/// The default value of a type: zero for value types, none for the others.
Value DefaultOf(const LegacyType& type);

/// Whether a value may be stored where the type is declared (none only where none is allowed).
bool IsAssignable(const LegacyType& type, const Value& value);

/// Turns a type name of the file into a type: the legacy model records by their old names or
/// their own, the basic types, and lists, dictionaries and arrays of these. None for an empty
/// name; any other name is a LegacyFormatException.
class TypeMapping
{
public:
    static TypeRef GetType(const std::optional<QString>& name);
    static TypeRef GetType(std::string_view name);
};

/// The properties that a type declares itself: the name's declared type, or none.
TypeRef DeclaredPropertyType(const LegacyType& type, const QString& name);

} // namespace Tovrin::Legacy
