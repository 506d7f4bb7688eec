/*
 * Models the types that a legacy file can name and ties them to the values held in memory.
 * TypeMapping::GetType hands a name to Parse, which works recursively through arrays and generic
 * arguments and builds the result with the Make functions; LegacyType::Name goes the other way.
 * Types are small trees, created anew on each request, so they have to be compared with SameType
 * or == and not by pointer. TypeOf, DefaultOf and IsAssignable link types to values, and
 * DeclaredPropertyType supplies the types of known members when an element states none.
 */
#include "backend/legacy/LegacyTypes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tovrin::Legacy {

namespace {

/// Type names nest through generic arguments and array elements; a real file nests two levels.
constexpr int MaxTypeNesting = 16;

// One row per accepted spelling. Several rows may share a kind; BasicNameOf then writes the first,
// so "System.RuntimeType" is understood but Type is named "System.Type".
struct BasicName
{
    std::string_view name;
    TypeKind kind;
};

constexpr std::array BasicNames{
    BasicName{"System.Boolean", TypeKind::Boolean},
    BasicName{"System.Byte", TypeKind::Byte},
    BasicName{"System.SByte", TypeKind::SByte},
    BasicName{"System.Char", TypeKind::Char},
    BasicName{"System.Int16", TypeKind::Int16},
    BasicName{"System.UInt16", TypeKind::UInt16},
    BasicName{"System.Int32", TypeKind::Int32},
    BasicName{"System.UInt32", TypeKind::UInt32},
    BasicName{"System.Int64", TypeKind::Int64},
    BasicName{"System.UInt64", TypeKind::UInt64},
    BasicName{"System.Single", TypeKind::Single},
    BasicName{"System.Double", TypeKind::Double},
    BasicName{"System.Decimal", TypeKind::Decimal},
    BasicName{"System.DateTime", TypeKind::DateTime},
    BasicName{"System.TimeSpan", TypeKind::TimeSpan},
    BasicName{"System.Guid", TypeKind::Guid},
    BasicName{"System.String", TypeKind::String},
    BasicName{"System.Type", TypeKind::Type},
    BasicName{"System.RuntimeType", TypeKind::Type},
    BasicName{"Tovrin.Legacy.MainModel", TypeKind::MainModel},
    BasicName{"Tovrin.Legacy.RegionModel", TypeKind::RegionModel},
};

// The number after the backtick is the count of generic arguments, which Parse checks against the
// arguments it finds.
constexpr std::string_view ListName = "System.Collections.Generic.List`1";
constexpr std::string_view DictionaryName = "System.Collections.Generic.Dictionary`2";
// The model names that older versions wrote. They are missing from BasicNames, so Parse and
// BasicNameOf handle them separately.
constexpr std::string_view OldMainModelName = "Tovrin.Serp.App.Models.MainModel";
constexpr std::string_view OldRegionModelName = "Tovrin.Serp.Common.Models.RegionModel";

// Strips spaces and no other white space. The result is a view into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

/// The parts of a list separated by commas outside brackets.
std::vector<std::string_view> SplitTopLevel(std::string_view text)
{
    // "[A, x],[B, y]" gives two parts, as the commas inside the brackets are at depth 1. The parts
    // are views into the text.
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']')
            --depth;
        else if (text[i] == ',' && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part is added even if empty, so the result has at least one element and front() is
    // valid for any input.
    parts.push_back(text.substr(start));
    return parts;
}

// Being [[noreturn]], it lets Parse end in a call to it without a return value.
[[noreturn]] void Unknown(std::string_view text)
{
    throw LegacyFormatException("Unknown type: " + std::string(text));
}

TypeRef Parse(std::string_view text, int depth)
{
    // Each generic argument and each array element adds one level, so a damaged name cannot drive
    // the recursion arbitrarily deep.
    if (depth > MaxTypeNesting)
        throw LegacyFormatException("The type name nests too deeply: " + std::string(text));
    text = Trimmed(text);
    // Matched by prefix, so an assembly after the name plays no part. This has to precede the
    // table lookup, which knows just the newer names and would end in Unknown.
    if (text.starts_with(OldMainModelName))
        return MakeType(TypeKind::MainModel);
    if (text.starts_with(OldRegionModelName))
        return MakeType(TypeKind::RegionModel);

    // The assembly that follows the first comma outside brackets plays no part.
    const std::string_view name = Trimmed(SplitTopLevel(text).front());
    if (name.empty())
        Unknown(text);

    // Nothing but commas between the last pair of brackets means an array, with one dimension more
    // than commas: "System.Byte[]" has rank 1 and "System.Int32[,]" rank 2. For a generic such as
    // "List`1[[X]]" the last '[' encloses "X]", so it falls through to the generic case.
    if (name.back() == ']') {
        const auto open = name.rfind('[');
        const auto inside = name.substr(open + 1, name.size() - open - 2);
        if (std::all_of(inside.begin(), inside.end(), [](char c) { return c == ','; }))
            return MakeArrayType(Parse(name.substr(0, open), depth + 1), int(inside.size()) + 1);
    }

    if (const auto open = name.find('['); open != std::string_view::npos) {
        const auto base = name.substr(0, open);
        if (name.back() != ']')
            Unknown(text);
        std::vector<TypeRef> arguments;
        // Takes what lies between the outermost brackets. For "[System.String, a],[System.Int32,
        // a]" the split gives two arguments; each loses its own brackets here and its assembly in
        // the nested Parse. Arguments without brackets of their own are accepted too.
        for (auto argument : SplitTopLevel(name.substr(open + 1, name.size() - open - 2))) {
            argument = Trimmed(argument);
            if (argument.size() >= 2 && argument.front() == '[' && argument.back() == ']')
                argument = argument.substr(1, argument.size() - 2);
            arguments.push_back(Parse(argument, depth + 1));
        }
        // Lists and dictionaries are the only generics understood; another base name or a wrong
        // number of arguments is an unknown type.
        if (base == ListName && arguments.size() == 1)
            return MakeListType(std::move(arguments[0]));
        if (base == DictionaryName && arguments.size() == 2)
            return MakeDictionaryType(std::move(arguments[0]), std::move(arguments[1]));
        Unknown(text);
    }

    // The comparison is exact, including upper and lower case.
    for (const auto& basic : BasicNames) {
        if (basic.name == name)
            return MakeType(basic.kind);
    }
    Unknown(text);
}

std::string BasicNameOf(TypeKind kind)
{
    // Has to come before the table, where the same kinds stand under their newer names.
    if (kind == TypeKind::MainModel)
        return std::string(OldMainModelName);
    if (kind == TypeKind::RegionModel)
        return std::string(OldRegionModelName);
    for (const auto& basic : BasicNames) {
        if (basic.kind == kind)
            return std::string(basic.name);
    }
    return "?";
}

} // namespace

std::string LegacyType::Name() const
{
    // Needs a complete type: Element for lists and arrays, Key and Value for dictionaries, and a
    // Rank of at least 1. Rank 3 writes two commas, "[,,]".
    switch (Kind) {
    case TypeKind::List:
        return std::string(ListName) + "[[" + Element->Name() + "]]";
    case TypeKind::Dictionary:
        return std::string(DictionaryName) + "[[" + Key->Name() + "],[" + Value->Name() + "]]";
    case TypeKind::Array:
        return Element->Name() + "[" + std::string(std::size_t(Rank - 1), ',') + "]";
    default:
        return BasicNameOf(Kind);
    }
}

bool LegacyType::IsValueType() const
{
    // Lists the kinds that may be absent. A new kind counts as a value type until it is added
    // here, and IsAssignable would then refuse it an absent value.
    switch (Kind) {
    case TypeKind::String:
    case TypeKind::Type:
    case TypeKind::List:
    case TypeKind::Dictionary:
    case TypeKind::Array:
    case TypeKind::MainModel:
    case TypeKind::RegionModel:
        return false;
    default:
        return true;
    }
}

bool LegacyType::IsByteArray() const
{
    // Such arrays are read as one block of bytes instead of element by element. The test of Kind
    // comes first because other kinds may have no Element.
    return Kind == TypeKind::Array && Rank == 1 && Element->Kind == TypeKind::Byte;
}

bool operator==(const LegacyType& a, const LegacyType& b)
{
    // Compares by structure down through the parts, so two separately built List types of
    // RegionModel are equal.
    return a.Kind == b.Kind && a.Rank == b.Rank && SameType(a.Element, b.Element) && SameType(a.Key, b.Key) &&
           SameType(a.Value, b.Value);
}

bool SameType(const TypeRef& a, const TypeRef& b)
{
    // Two absent types are the same and an absent one differs from any other. This also ends the
    // recursion, since simple kinds have no parts.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

// Meant for kinds without parts. A list, dictionary or array made this way would lack the element
// types that Name() dereferences.
TypeRef MakeType(TypeKind kind)
{
    auto type = std::make_shared<LegacyType>();
    type->Kind = kind;
    return type;
}

TypeRef MakeListType(TypeRef element)
{
    auto type = std::make_shared<LegacyType>();
    type->Kind = TypeKind::List;
    type->Element = std::move(element);
    return type;
}

TypeRef MakeDictionaryType(TypeRef key, TypeRef value)
{
    auto type = std::make_shared<LegacyType>();
    type->Kind = TypeKind::Dictionary;
    type->Key = std::move(key);
    type->Value = std::move(value);
    return type;
}

TypeRef MakeArrayType(TypeRef element, int rank)
{
    auto type = std::make_shared<LegacyType>();
    type->Kind = TypeKind::Array;
    type->Element = std::move(element);
    type->Rank = rank;
    return type;
}

TypeRef TypeOf(const Value& value)
{
    // Maps the alternative held by the variant to its kind. Separate overloads keep the integer
    // widths apart, which matters because IsAssignable compares types exactly.
    struct Visitor
    {
        TypeRef operator()(std::monostate) const { return nullptr; }
        TypeRef operator()(bool) const { return MakeType(TypeKind::Boolean); }
        TypeRef operator()(std::uint8_t) const { return MakeType(TypeKind::Byte); }
        TypeRef operator()(std::int8_t) const { return MakeType(TypeKind::SByte); }
        TypeRef operator()(char16_t) const { return MakeType(TypeKind::Char); }
        TypeRef operator()(std::int16_t) const { return MakeType(TypeKind::Int16); }
        TypeRef operator()(std::uint16_t) const { return MakeType(TypeKind::UInt16); }
        TypeRef operator()(std::int32_t) const { return MakeType(TypeKind::Int32); }
        TypeRef operator()(std::uint32_t) const { return MakeType(TypeKind::UInt32); }
        TypeRef operator()(std::int64_t) const { return MakeType(TypeKind::Int64); }
        TypeRef operator()(std::uint64_t) const { return MakeType(TypeKind::UInt64); }
        TypeRef operator()(float) const { return MakeType(TypeKind::Single); }
        TypeRef operator()(double) const { return MakeType(TypeKind::Double); }
        TypeRef operator()(const Globalization::Decimal&) const { return MakeType(TypeKind::Decimal); }
        TypeRef operator()(DateTimeValue) const { return MakeType(TypeKind::DateTime); }
        TypeRef operator()(TimeSpanValue) const { return MakeType(TypeKind::TimeSpan); }
        TypeRef operator()(const QUuid&) const { return MakeType(TypeKind::Guid); }
        TypeRef operator()(const QString&) const { return MakeType(TypeKind::String); }
        // Must describe the same type that IsByteArray recognises, a one-dimensional array of
        // Byte.
        TypeRef operator()(const QByteArray&) const { return MakeArrayType(MakeType(TypeKind::Byte), 1); }
        // A value that is itself a type has the kind Type, not the type it refers to.
        TypeRef operator()(const TypeRef&) const { return MakeType(TypeKind::Type); }
        TypeRef operator()(const std::shared_ptr<MainModel>&) const { return MakeType(TypeKind::MainModel); }
        TypeRef operator()(const std::shared_ptr<RegionModel>&) const
        {
            return MakeType(TypeKind::RegionModel);
        }
        // Containers carry their full type with them, as it could not be told from the items of an
        // empty one. The pointer is dereferenced, so it must not be null.
        TypeRef operator()(const std::shared_ptr<ListObject>& list) const { return list->Type; }
        TypeRef operator()(const std::shared_ptr<DictionaryObject>& map) const { return map->Type; }
        TypeRef operator()(const std::shared_ptr<ArrayObject>& array) const { return array->Type; }
    };
    return std::visit(Visitor{}, value);
}

Value DefaultOf(const LegacyType& type)
{
    // Each result is spelled with its exact C++ type, because that selects the alternative of the
    // variant: a plain 0 would be stored as an Int32 and fail to match an Int16 member.
    switch (type.Kind) {
    case TypeKind::Boolean:
        return false;
    case TypeKind::Byte:
        return std::uint8_t{};
    case TypeKind::SByte:
        return std::int8_t{};
    case TypeKind::Char:
        return char16_t{};
    case TypeKind::Int16:
        return std::int16_t{};
    case TypeKind::UInt16:
        return std::uint16_t{};
    case TypeKind::Int32:
        return std::int32_t{};
    case TypeKind::UInt32:
        return std::uint32_t{};
    case TypeKind::Int64:
        return std::int64_t{};
    case TypeKind::UInt64:
        return std::uint64_t{};
    case TypeKind::Single:
        return 0.0F;
    case TypeKind::Double:
        return 0.0;
    case TypeKind::Decimal:
        return Globalization::Decimal();
    case TypeKind::DateTime:
        return DateTimeValue{};
    case TypeKind::TimeSpan:
        return TimeSpanValue{};
    case TypeKind::Guid:
        return QUuid();
    // Kinds that can be absent, the lists and models among them, start out as no value.
    default:
        return std::monostate{};
    }
}

bool IsAssignable(const LegacyType& type, const Value& value)
{
    // An absent value fits every kind that is not a value type: a String accepts it, an Int32 does
    // not.
    if (std::holds_alternative<std::monostate>(value))
        return !type.IsValueType();
    // No conversion is considered, so an Int16 value does not fit an Int32. The copy is made
    // because SameType compares shared pointers; its parts are shared with the original.
    return SameType(TypeOf(value), std::make_shared<const LegacyType>(type));
}

TypeRef TypeMapping::GetType(const std::optional<QString>& name)
{
    // A missing or empty name means that no type is stated and gives null, unlike an unknown name,
    // which throws.
    if (!name || name->isEmpty())
        return nullptr;
    // The temporary string lives until the call returns, and the finished type keeps no view into
    // it.
    return GetType(name->toStdString());
}

TypeRef TypeMapping::GetType(std::string_view name)
{
    if (name.empty())
        return nullptr;
    return Parse(name, 0);
}

TypeRef DeclaredPropertyType(const LegacyType& type, const QString& name)
{
    // The names must match the members of MainModel and RegionModel, case included. Null means
    // that nothing is known of the name, and the element then has to state its own type.
    switch (type.Kind) {
    case TypeKind::MainModel:
        if (name == u"Uuid"_qs || name == u"CountryInit"_qs)
            return MakeType(TypeKind::String);
        if (name == u"UseLocation"_qs || name == u"UseLocationSelected"_qs ||
            name == u"CountryInitReliable"_qs || name == u"IsRegionDetectionEnabled"_qs)
            return MakeType(TypeKind::Boolean);
        if (name == u"Region"_qs)
            return MakeType(TypeKind::RegionModel);
        // Expecting the complete list type also fixes the kind of the items: RegionModel.
        if (name == u"RegionsHistory"_qs)
            return MakeListType(MakeType(TypeKind::RegionModel));
        return nullptr;
    case TypeKind::RegionModel:
        if (name == u"Id"_qs)
            return MakeType(TypeKind::Int32);
        if (name == u"Name"_qs || name == u"ParentName"_qs)
            return MakeType(TypeKind::String);
        return nullptr;
    case TypeKind::List:
        // What a writer records of a list besides its items.
        if (name == u"Capacity"_qs)
            return MakeType(TypeKind::Int32);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace Tovrin::Legacy
