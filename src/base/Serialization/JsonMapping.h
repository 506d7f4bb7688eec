#pragma once

// One member table per record drives both reading and writing of its JSON.
//
//     struct Unit { int Id = 0; QString Code; };
//     TOVRIN_RECORD(Unit, Id, Code)                       // JSON names = member names
//
//     inline auto DescribeRecord(RecordTag<Rate>)         // or names of their own
//     {
//         return Record<Rate>(Field("v", &Rate::Value), Field("card", &Rate::Card, SafeObjectConverter{}));
//     }
//
// Members are written in table order and read by name: an exact match first, else one that ignores
// case; unknown JSON members are skipped and missing ones keep their initial values. A null QString
// is an absent text (JSON null), std::optional holds any other absent value, a std::shared_ptr of a
// record is polymorphic: its base lists its derived records with Derived<...>() and each of those
// spells out its "$type" name with Named(...). See docs/architecture.md.

#include <algorithm>
#include <chrono>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QList>
#include <QString>

#include "base/Globalization/Decimal.h"
#include "base/Serialization/JsonReader.h"
#include "base/Serialization/JsonWriter.h"
#include "platform/Errors.h"

namespace Tovrin::Serialization {

template <class T> struct RecordTag
{};
template <class T> struct EnumTag
{};

/// Member option: the member is read on its own; when it cannot be read, the error is logged and
/// the member stays absent, and the enclosing record is still read.
struct SafeObjectConverter
{};
/// Member option: enumerations inside the member are written by name, not by number.
struct EnumByName
{};

template <class T> struct JsonCodec; // specialised per type below; add your own for other types

template <class T>
concept JsonRecord = requires { DescribeRecord(RecordTag<T>{}); };
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { DescribeEnum(EnumTag<T>{}); };

namespace Detail {

template <class T> void ReadThunk(void* target, const JsonToken& token, JsonReader& reader)
{
    JsonCodec<T>::Read(*static_cast<T*>(target), token, reader);
}
template <class T> void ResetThunk(void* target)
{
    *static_cast<T*>(target) = T{};
}
template <class T> void WriteThunk(const void* value, JsonWriter& writer)
{
    JsonCodec<T>::Write(*static_cast<const T*>(value), writer);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
[[noreturn]] void Mismatch(const JsonReader& reader, const char* expected, const JsonToken& token);

} // namespace Detail

template <class T> inline constexpr JsonTypeOps TypeOpsFor{&Detail::ReadThunk<T>, &Detail::ResetThunk<T>};

/// Reads and writes one member inside a record of unknown type.
class MemberInfo
{
public:
    MemberInfo(std::string name, const JsonTypeOps& ops, void (*write)(const void*, JsonWriter&), bool safe,
               bool enumsByName)
        : name(std::move(name))
        , ops(&ops)
        , write(write)
        , safe(safe)
        , enumsByName(enumsByName)
    {}
    virtual ~MemberInfo() = default;
    virtual void* Address(void* record) const = 0;
    virtual const void* Address(const void* record) const = 0;

    std::string name;
    const JsonTypeOps* ops;
    void (*write)(const void*, JsonWriter&);
    bool safe;
    bool enumsByName;
};

/// The member table of one record, without its C++ type.
class RecordInfo
{
public:
    static constexpr std::size_t NotFound = std::size_t(-1);

    std::size_t Find(std::string_view key, std::size_t hint) const;
    void Write(const void* record, JsonWriter& writer, std::string_view typeName = {}) const;

    std::vector<std::unique_ptr<MemberInfo>> members;
    std::string typeName; ///< the "$type" name; empty when the record has none
    std::string cppName;  ///< for messages only
};

template <class R, class C, class M> class FieldMember final : public MemberInfo
{
public:
    FieldMember(std::string name, M C::* pointer, bool safe, bool enumsByName)
        : MemberInfo(std::move(name), TypeOpsFor<M>, &Detail::WriteThunk<M>, safe, enumsByName)
        , _pointer(pointer)
    {}
    void* Address(void* record) const override { return &(static_cast<R*>(record)->*_pointer); }
    const void* Address(const void* record) const override
    {
        return &(static_cast<const R*>(record)->*_pointer);
    }

private:
    M C::* _pointer;
};

/// A member of base record B seen from derived record R.
template <class R, class B> class BaseMember final : public MemberInfo
{
public:
    explicit BaseMember(const MemberInfo& inner)
        : MemberInfo(inner.name, *inner.ops, inner.write, inner.safe, inner.enumsByName)
        , _inner(inner)
    {}
    void* Address(void* record) const override
    {
        return _inner.Address(static_cast<B*>(static_cast<R*>(record)));
    }
    const void* Address(const void* record) const override
    {
        return _inner.Address(static_cast<const B*>(static_cast<const R*>(record)));
    }

private:
    const MemberInfo& _inner;
};

template <class C, class M> struct FieldSpec
{
    std::string name;
    M C::* pointer;
    bool safe = false;
    bool enumsByName = false;
};

/// A member with its JSON name and options (SafeObjectConverter, EnumByName).
template <class C, class M, class... Options>
FieldSpec<C, M> Field(std::string name, M C::* pointer, Options...)
{
    return {std::move(name), pointer, (std::is_same_v<Options, SafeObjectConverter> || ...),
            (std::is_same_v<Options, EnumByName> || ...)};
}

template <class B> struct BaseSpec
{};
/// The members of base record B, first.
template <class B> BaseSpec<B> Base()
{
    return {};
}

template <class B> struct PolymorphicTable
{
    struct Entry
    {
        std::type_index type;
        const RecordInfo* info;
        void* (*create)(std::shared_ptr<B>& target);
    };
    std::vector<Entry> entries;
};

template <class R> const RecordInfo& RecordOf();

/// The description of record R: its members in order, its "$type" name, and, for a base, the closed
/// list of derived records that a member typed by it may hold.
template <class R> class Record
{
public:
    template <class... Specs> explicit Record(Specs... specs) { (Add(std::move(specs)), ...); }

    /// The "$type" name: full type name, a comma, a blank, and the module name.
    Record Named(std::string typeName) &&
    {
        _info.typeName = std::move(typeName);
        return std::move(*this);
    }

    template <class... D> Record Derived() &&
    {
        static_assert((std::is_base_of_v<R, D> && ...), "Derived<...>() lists records derived from this one");
        _fill = [](PolymorphicTable<R>& table) { (table.entries.push_back(EntryOf<D>()), ...); };
        return std::move(*this);
    }

    RecordInfo& Info() { return _info; }
    void (*Fill() const)(PolymorphicTable<R>&) { return _fill; }

private:
    template <class D> static typename PolymorphicTable<R>::Entry EntryOf()
    {
        const RecordInfo& info = RecordOf<D>();
        if (info.typeName.empty())
            throw InvalidOperationException("A derived record needs a $type name: " + info.cppName);
        return {std::type_index(typeid(D)), &info, [](std::shared_ptr<R>& target) -> void* {
                    auto created = std::make_shared<D>();
                    D* raw = created.get();
                    target = std::move(created);
                    return raw;
                }};
    }

    template <class C, class M> void Add(FieldSpec<C, M> spec)
    {
        static_assert(std::is_base_of_v<C, R>, "Field() names a member of this record or of a base");
        _info.members.push_back(std::make_unique<FieldMember<R, C, M>>(std::move(spec.name), spec.pointer,
                                                                       spec.safe, spec.enumsByName));
    }
    template <class B> void Add(BaseSpec<B>)
    {
        static_assert(std::is_base_of_v<B, R> && !std::is_same_v<B, R>,
                      "Base<B>() names a base of this record");
        for (const auto& member : RecordOf<B>().members)
            _info.members.push_back(std::make_unique<BaseMember<R, B>>(*member));
    }

    RecordInfo _info;
    void (*_fill)(PolymorphicTable<R>&) = nullptr;
};

namespace Detail {
template <class R> struct Described
{
    Described()
        : record(DescribeRecord(RecordTag<R>{}))
    {
        record.Info().cppName = typeid(R).name();
    }
    Record<R> record;
};
template <class R> Described<R>& DescriptionOf()
{
    static Described<R> described;
    return described;
}
} // namespace Detail

template <class R> const RecordInfo& RecordOf()
{
    return Detail::DescriptionOf<R>().record.Info();
}

template <class B> const PolymorphicTable<B>& PolymorphicTableOf()
{
    static const PolymorphicTable<B> table = [] {
        PolymorphicTable<B> result;
        if (const auto fill = Detail::DescriptionOf<B>().record.Fill())
            fill(result);
        return result;
    }();
    return table;
}

/// The names of an enumeration's members, for reading and for members marked EnumByName.
template <class E> struct EnumNames
{
    EnumNames(std::initializer_list<std::pair<E, std::string>> entries)
        : entries(entries)
    {}
    std::vector<std::pair<E, std::string>> entries;
};

template <class E> const EnumNames<E>* EnumNamesOf()
{
    if constexpr (NamedEnum<E>) {
        static const EnumNames<E> names = DescribeEnum(EnumTag<E>{});
        return &names;
    } else {
        return nullptr;
    }
}

// ---- Frames of records and containers ----

namespace Detail {

JsonSlot RecordKey(JsonFrame& frame, std::string& key, JsonReader& reader);
void RecordPath(const JsonFrame& frame, std::string& path);
void EndNothing(JsonFrame&, JsonReader&);
void IndexPath(const JsonFrame& frame, std::string& path);
void NoPath(const JsonFrame&, std::string&);
inline constexpr JsonFrameOps RecordFrame{&RecordKey, nullptr, &EndNothing, &RecordPath};

template <class List> JsonSlot ListElement(JsonFrame& frame, JsonReader&)
{
    auto& list = *static_cast<List*>(frame.target);
    list.emplace_back();
    frame.index = std::size_t(list.size());
    return {&TypeOpsFor<typename List::value_type>, &list.back(), false};
}
template <class List>
inline constexpr JsonFrameOps ListFrame{nullptr, &ListElement<List>, &EndNothing, &IndexPath};

template <class B> void SelectType(void* target, const JsonToken& token, JsonReader& reader);
template <class B> inline constexpr JsonTypeOps TypeSelector{&SelectType<B>, [](void*) {}};

template <class B> void* CreateBase(std::shared_ptr<B>& target, const JsonReader& reader)
{
    if constexpr (std::is_abstract_v<B>) {
        reader.Fail("the object needs a \"$type\" member to name its kind");
    } else {
        target = std::make_shared<B>();
        return target.get();
    }
}

template <class B> JsonSlot PolymorphicKey(JsonFrame& frame, std::string& key, JsonReader& reader)
{
    if (key == "$type")
        return {&TypeSelector<B>, &frame, false};
    void* created = CreateBase(*static_cast<std::shared_ptr<B>*>(frame.target), reader);
    frame = {&RecordFrame, created, &RecordOf<B>(), 0};
    return RecordKey(frame, key, reader);
}
template <class B> void PolymorphicEnd(JsonFrame& frame, JsonReader& reader)
{
    CreateBase(*static_cast<std::shared_ptr<B>*>(frame.target), reader);
}
template <class B>
inline constexpr JsonFrameOps PolymorphicFrame{&PolymorphicKey<B>, nullptr, &PolymorphicEnd<B>, &NoPath};

template <class B> void SelectType(void* target, const JsonToken& token, JsonReader& reader)
{
    auto& frame = *static_cast<JsonFrame*>(target);
    auto& pointer = *static_cast<std::shared_ptr<B>*>(frame.target);
    if (token.kind != JsonToken::Kind::String)
        Mismatch(reader, "a type name", token);
    for (const auto& entry : PolymorphicTableOf<B>().entries) {
        if (entry.info->typeName == token.text) {
            frame = {&RecordFrame, entry.create(pointer), entry.info, 0};
            return;
        }
    }
    const RecordInfo& base = RecordOf<B>();
    if (!base.typeName.empty() && base.typeName == token.text) {
        frame = {&RecordFrame, CreateBase(pointer, reader), &base, 0};
        return;
    }
    reader.Fail("the type \"" + std::string(token.text) + "\" is not allowed here");
}

/// A value loaded whole before it is converted.
struct LoadedValue
{
    virtual ~LoadedValue() = default;
    virtual void Complete() = 0;
    Json document;
};
JsonSlot DocumentKey(JsonFrame& frame, std::string& key, JsonReader& reader);
JsonSlot DocumentElement(JsonFrame& frame, JsonReader& reader);
void LoadedEnd(JsonFrame& frame, JsonReader& reader);
inline constexpr JsonFrameOps DocumentObject{&DocumentKey, nullptr, &EndNothing, &NoPath};
inline constexpr JsonFrameOps DocumentArray{nullptr, &DocumentElement, &EndNothing, &IndexPath};
inline constexpr JsonFrameOps LoadedObject{&DocumentKey, nullptr, &LoadedEnd, &NoPath};
inline constexpr JsonFrameOps LoadedArray{nullptr, &DocumentElement, &LoadedEnd, &IndexPath};
void ReadDocument(Json& value, const JsonToken& token, JsonReader& reader);
/// Starts loading a value into `loaded`; a scalar is complete at once.
void StartLoading(std::unique_ptr<LoadedValue> loaded, const JsonToken& token, JsonReader& reader);

} // namespace Detail

// ---- Codecs ----

template <> struct JsonCodec<bool>
{
    static void Read(bool& value, const JsonToken& token, JsonReader& reader);
    static void Write(bool value, JsonWriter& writer) { writer.Boolean(value); }
};

namespace Detail {
std::int64_t ReadSigned(const JsonToken& token, JsonReader& reader, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonToken& token, JsonReader& reader, std::uint64_t max);
double ReadDouble(const JsonToken& token, JsonReader& reader);
} // namespace Detail

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct JsonCodec<T>
{
    static void Read(T& value, const JsonToken& token, JsonReader& reader)
    {
        if constexpr (std::is_signed_v<T>)
            value = T(Detail::ReadSigned(token, reader, std::numeric_limits<T>::min(),
                                         std::numeric_limits<T>::max()));
        else
            value = T(Detail::ReadUnsigned(token, reader, std::numeric_limits<T>::max()));
    }
    static void Write(T value, JsonWriter& writer)
    {
        if constexpr (std::is_signed_v<T>)
            writer.Integer(value);
        else
            writer.Unsigned(value);
    }
};

template <class T>
    requires std::floating_point<T>
struct JsonCodec<T>
{
    static void Read(T& value, const JsonToken& token, JsonReader& reader)
    {
        value = T(Detail::ReadDouble(token, reader));
    }
    static void Write(T value, JsonWriter& writer) { writer.Double(double(value)); }
};

template <> struct JsonCodec<QString>
{
    static void Read(QString& value, const JsonToken& token, JsonReader& reader);
    static void Write(const QString& value, JsonWriter& writer);
};

template <> struct JsonCodec<std::string>
{
    static void Read(std::string& value, const JsonToken& token, JsonReader& reader);
    static void Write(const std::string& value, JsonWriter& writer)
    {
        writer.String(std::string_view(value));
    }
};

template <> struct JsonCodec<Globalization::Decimal>
{
    static void Read(Globalization::Decimal& value, const JsonToken& token, JsonReader& reader);
    static void Write(const Globalization::Decimal& value, JsonWriter& writer);
};

/// ISO 8601 with the kind kept: UTC ends in "Z", a fixed offset or time zone in "+hh:mm", local time
/// has no suffix. An invalid date-time is null.
template <> struct JsonCodec<QDateTime>
{
    static void Read(QDateTime& value, const JsonToken& token, JsonReader& reader);
    static void Write(const QDateTime& value, JsonWriter& writer);
};

namespace Detail {
/// Time spans as "[-][d.]hh:mm:ss[.fffffff]", in 100-nanosecond ticks.
std::int64_t ReadTicks(const JsonToken& token, JsonReader& reader);
void WriteTicks(std::int64_t ticks, JsonWriter& writer);
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
} // namespace Detail

template <class Rep, class Period> struct JsonCodec<std::chrono::duration<Rep, Period>>
{
    using Duration = std::chrono::duration<Rep, Period>;
    static void Read(Duration& value, const JsonToken& token, JsonReader& reader)
    {
        value = std::chrono::duration_cast<Duration>(Detail::Ticks(Detail::ReadTicks(token, reader)));
    }
    static void Write(const Duration& value, JsonWriter& writer)
    {
        Detail::WriteTicks(std::chrono::duration_cast<Detail::Ticks>(value).count(), writer);
    }
};

template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E>
{
    using Underlying = std::underlying_type_t<E>;

    static void Read(E& value, const JsonToken& token, JsonReader& reader)
    {
        if (token.kind == JsonToken::Kind::String) {
            if (const auto* names = EnumNamesOf<E>()) {
                for (const auto& [member, name] : names->entries)
                    if (name == token.text) {
                        value = member;
                        return;
                    }
                for (const auto& [member, name] : names->entries)
                    if (Detail::EqualsIgnoringCase(name, token.text)) {
                        value = member;
                        return;
                    }
            }
        }
        if (token.kind == JsonToken::Kind::Null) {
            value = E{};
            return;
        }
        if (!token.IsNumber() && token.kind != JsonToken::Kind::String)
            Detail::Mismatch(reader, "an enumeration member", token);
        Underlying number{};
        try {
            JsonCodec<Underlying>::Read(number, token, reader);
        } catch (const JsonReadException&) {
            reader.Fail("\"" + std::string(token.text) + "\" is not a member of the enumeration");
        }
        value = E(number);
    }

    static void Write(E value, JsonWriter& writer)
    {
        if (writer.enumsByName)
            if (const auto* names = EnumNamesOf<E>())
                for (const auto& [member, name] : names->entries)
                    if (member == value) {
                        writer.String(std::string_view(name));
                        return;
                    }
        JsonCodec<Underlying>::Write(Underlying(value), writer);
    }
};

template <class T> struct JsonCodec<std::optional<T>>
{
    static void Read(std::optional<T>& value, const JsonToken& token, JsonReader& reader)
    {
        if (token.kind == JsonToken::Kind::Null) {
            value.reset();
            return;
        }
        if (!value)
            value.emplace();
        JsonCodec<T>::Read(*value, token, reader);
    }
    static void Write(const std::optional<T>& value, JsonWriter& writer)
    {
        if (value)
            JsonCodec<T>::Write(*value, writer);
        else
            writer.Null();
    }
};

namespace Detail {
template <class List> struct ListCodec
{
    static_assert(!std::is_same_v<typename List::value_type, bool>, "use a list of another type than bool");
    static void Read(List& value, const JsonToken& token, JsonReader& reader)
    {
        value.clear();
        if (token.kind == JsonToken::Kind::Null)
            return; // an absent list reads as an empty one
        if (token.kind != JsonToken::Kind::Array)
            Mismatch(reader, "an array", token);
        reader.Push(ListFrame<List>, &value, nullptr);
    }
    static void Write(const List& value, JsonWriter& writer)
    {
        writer.BeginArray();
        for (const auto& element : value)
            JsonCodec<typename List::value_type>::Write(element, writer);
        writer.EndArray();
    }
};
} // namespace Detail

template <class T> struct JsonCodec<std::vector<T>> : Detail::ListCodec<std::vector<T>>
{};
template <class T> struct JsonCodec<QList<T>> : Detail::ListCodec<QList<T>>
{};

/// Keys of JSON objects read into maps: texts, integers or enumerations.
template <class K> struct JsonKey;
template <> struct JsonKey<QString>
{
    static QString From(std::string_view key, const JsonReader&)
    {
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    }
    static std::string To(const QString& key) { return key.toStdString(); }
};
template <> struct JsonKey<std::string>
{
    static std::string From(std::string_view key, const JsonReader&) { return std::string(key); }
    static std::string To(const std::string& key) { return key; }
};
template <class K>
    requires(std::integral<K> || std::is_enum_v<K>)
struct JsonKey<K>
{
    static K From(std::string& key, JsonReader& reader)
    {
        JsonToken token;
        token.kind = JsonToken::Kind::String;
        token.text = key;
        token.string = &key;
        K value{};
        JsonCodec<K>::Read(value, token, reader);
        return value;
    }
    static std::string To(K key)
    {
        std::string text;
        JsonWriter writer(text);
        writer.enumsByName = true;
        JsonCodec<K>::Write(key, writer);
        if (!text.empty() && text.front() == '"')
            text = text.substr(1, text.size() - 2);
        return text;
    }
};

template <class K, class V> struct JsonCodec<std::map<K, V>>
{
    using Map = std::map<K, V>;
    static JsonSlot Key(JsonFrame& frame, std::string& key, JsonReader& reader)
    {
        auto& map = *static_cast<Map*>(frame.target);
        auto& slot = map[JsonKey<K>::From(key, reader)];
        slot = V{};
        return {&TypeOpsFor<V>, &slot, false};
    }
    static constexpr JsonFrameOps Frame{&Key, nullptr, &Detail::EndNothing, &Detail::NoPath};

    static void Read(Map& value, const JsonToken& token, JsonReader& reader)
    {
        value.clear();
        if (token.kind == JsonToken::Kind::Null)
            return;
        if (token.kind != JsonToken::Kind::Object)
            Detail::Mismatch(reader, "an object", token);
        reader.Push(Frame, &value, nullptr);
    }
    static void Write(const Map& value, JsonWriter& writer)
    {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            writer.Key(JsonKey<K>::To(key));
            JsonCodec<V>::Write(element, writer);
        }
        writer.EndObject();
    }
};

template <JsonRecord R> struct JsonCodec<R>
{
    static void Read(R& value, const JsonToken& token, JsonReader& reader)
    {
        if (token.kind == JsonToken::Kind::Null) {
            value = R{};
            return;
        }
        if (token.kind != JsonToken::Kind::Object)
            Detail::Mismatch(reader, "an object", token);
        reader.Push(Detail::RecordFrame, &value, &RecordOf<R>());
    }
    static void Write(const R& value, JsonWriter& writer) { RecordOf<R>().Write(&value, writer); }
};

/// A record held by a base type: written with a leading "$type" when it is of a derived kind, read
/// back into the kind that "$type" names, which must be one of those the base lists.
template <JsonRecord B> struct JsonCodec<std::shared_ptr<B>>
{
    static void Read(std::shared_ptr<B>& value, const JsonToken& token, JsonReader& reader)
    {
        value.reset();
        if (token.kind == JsonToken::Kind::Null)
            return;
        if (token.kind != JsonToken::Kind::Object)
            Detail::Mismatch(reader, "an object", token);
        reader.Push(Detail::PolymorphicFrame<B>, &value, nullptr);
    }
    static void Write(const std::shared_ptr<B>& value, JsonWriter& writer)
    {
        if (!value) {
            writer.Null();
            return;
        }
        const std::type_index type(typeid(*value));
        if (type == std::type_index(typeid(B))) {
            RecordOf<B>().Write(value.get(), writer);
            return;
        }
        for (const auto& entry : PolymorphicTableOf<B>().entries) {
            if (entry.type == type) {
                // The derived record's table addresses members from the derived object.
                entry.info->Write(DerivedAddress(value.get(), entry), writer, entry.info->typeName);
                return;
            }
        }
        throw InvalidOperationException("A record of an unlisted kind cannot be written in place of " +
                                        RecordOf<B>().cppName);
    }

private:
    static const void* DerivedAddress(const B* value, const typename PolymorphicTable<B>::Entry&)
    {
        return dynamic_cast<const void*>(value);
    }
};

/// The whole value as a document.
template <> struct JsonCodec<Json>
{
    static void Read(Json& value, const JsonToken& token, JsonReader& reader)
    {
        Detail::ReadDocument(value, token, reader);
    }
    static void Write(const Json& value, JsonWriter& writer) { writer.NumberText(value.dump()); }
};

/// A codec for a type whose reading needs the whole value first (for example, a kind chosen by a
/// member that may come anywhere): Converter::FromJson(const Json&, T&) gets the loaded value and
/// Converter::ToJson(const T&, JsonWriter&) writes it.
template <class T, class Converter> struct LoadedJsonCodec
{
    static void Read(T& value, const JsonToken& token, JsonReader& reader)
    {
        struct Loaded final : Detail::LoadedValue
        {
            explicit Loaded(T& target)
                : target(target)
            {}
            void Complete() override { Converter::FromJson(document, target); }
            T& target;
        };
        Detail::StartLoading(std::make_unique<Loaded>(value), token, reader);
    }
    static void Write(const T& value, JsonWriter& writer) { Converter::ToJson(value, writer); }
};

// ---- Entry points ----

/// Reads a JSON text. JSON null and a blank text give nothing; malformed JSON, too deep a
/// nesting and values that do not fit throw JsonReadException.
template <class T> std::optional<T> ReadJson(std::string_view text)
{
    std::optional<T> result;
    JsonReader reader({&TypeOpsFor<std::optional<T>>, &result, false});
    reader.Parse(text);
    return result;
}

/// Reads an already loaded value into `value`, with the same rules.
template <class T> void ReadJson(const Json& document, T& value)
{
    JsonReader reader({&TypeOpsFor<T>, &value, false});
    reader.Replay(document);
}

template <class T> std::string WriteJson(const T& value)
{
    std::string text;
    JsonWriter writer(text);
    JsonCodec<T>::Write(value, writer);
    return text;
}

} // namespace Tovrin::Serialization

#define TOVRIN_PARENS ()
#define TOVRIN_EXPAND(...) TOVRIN_EXPAND3(TOVRIN_EXPAND3(TOVRIN_EXPAND3(TOVRIN_EXPAND3(__VA_ARGS__))))
#define TOVRIN_EXPAND3(...) TOVRIN_EXPAND2(TOVRIN_EXPAND2(TOVRIN_EXPAND2(TOVRIN_EXPAND2(__VA_ARGS__))))
#define TOVRIN_EXPAND2(...) TOVRIN_EXPAND1(TOVRIN_EXPAND1(TOVRIN_EXPAND1(TOVRIN_EXPAND1(__VA_ARGS__))))
#define TOVRIN_EXPAND1(...) __VA_ARGS__
#define TOVRIN_FOR_EACH(macro, type, ...)                                                                    \
    __VA_OPT__(TOVRIN_EXPAND(TOVRIN_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define TOVRIN_FOR_EACH_STEP(macro, type, first, ...)                                                        \
    macro(type, first) __VA_OPT__(, TOVRIN_FOR_EACH_AGAIN TOVRIN_PARENS(macro, type, __VA_ARGS__))
#define TOVRIN_FOR_EACH_AGAIN() TOVRIN_FOR_EACH_STEP
#define TOVRIN_RECORD_FIELD(type, member) ::Tovrin::Serialization::Field(#member, &type::member)
#define TOVRIN_ENUM_NAME(type, member)                                                                       \
    std::pair                                                                                                \
    {                                                                                                        \
        type::member, std::string(#member)                                                                   \
    }

/// A record whose JSON names are its member names; use it in the record's own namespace.
#define TOVRIN_RECORD(type, ...)                                                                             \
    inline auto DescribeRecord(::Tovrin::Serialization::RecordTag<type>)                                     \
    {                                                                                                        \
        return ::Tovrin::Serialization::Record<type>(                                                        \
            TOVRIN_FOR_EACH(TOVRIN_RECORD_FIELD, type, __VA_ARGS__));                                        \
    }

/// An enumeration whose member names are read, and written where a member asks for names.
#define TOVRIN_ENUM(type, ...)                                                                               \
    inline auto DescribeEnum(::Tovrin::Serialization::EnumTag<type>)                                         \
    {                                                                                                        \
        return ::Tovrin::Serialization::EnumNames<type>{                                                     \
            TOVRIN_FOR_EACH(TOVRIN_ENUM_NAME, type, __VA_ARGS__)};                                           \
    }
