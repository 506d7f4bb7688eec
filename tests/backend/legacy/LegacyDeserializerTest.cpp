/*
 * Checks the reader of old binary settings files by writing such files byte by byte and reading
 * them back. A file holds a table of names, a table of types and one root element that refers to
 * both by index; FileOf writes the tables and the caller adds the element. Read returns the
 * resulting value, while FailureOf returns the messages of a refused file, inner errors included.
 * From single numbers and strings the tests move to element kinds, shared objects, damaged input,
 * limits and type names. The last test calls the object factory directly.
 */
#include "backend/legacy/LegacyDeserializer.h"

#include <functional>
#include <gtest/gtest.h>

#include <QBuffer>

#include "backend/legacy/ObjectFactory.h"
#include "platform/Errors.h"
#include "support/LegacyFileWriter.h"

namespace Tovrin::Legacy {
namespace {

using Testing::LegacyFileWriter;
using Testing::LegacyMainModelFile;

// Makes a new deserializer for each read, because the ids defined by one read stay known to the
// instance and would clash in the next.
Value Read(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LegacyDeserializer().Deserialize(buffer);
}

/// The message of the error and of every error nested inside it, outermost first.
std::string Messages(const std::exception& error)
{
    // Walks down the chain of nested errors by rethrowing the inner one and calling itself on it.
    // When nothing is nested, rethrow_if_nested returns and the recursion ends.
    std::string text = error.what();
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        text += " / " + Messages(inner);
    }
    return text;
}

/// The read's failure, as the caller sees it; empty when the read succeeds.
std::string FailureOf(const QByteArray& bytes)
{
    // Catches the format error alone. Any other exception leaves this function and fails the test,
    // so the checks on damaged files also pin the kind of the error.
    try {
        Read(bytes);
    } catch (const LegacyFormatException& error) {
        return Messages(error);
    }
    return {};
}

using TypeNames = std::vector<std::optional<QString>>;

/// A file of one root element: the names (0) none and (1) "Capacity", the types (0) none and
/// (1...) the given ones, then the element, which the caller writes.
LegacyFileWriter FileOf(const TypeNames& types)
{
    LegacyFileWriter file;
    // Index 0 stands for no name and index 1 for "Capacity". In the calls to Element below, the
    // second argument is an index into this table and the third one an index into the types.
    file.Table({std::nullopt, u"Capacity"_qs});
    // The count includes the leading entry for no type, so the first given type has index 1.
    file.Number(std::int32_t(types.size()) + 1).OptionalText(std::nullopt);
    for (const auto& type : types)
        file.OptionalText(type);
    return file;
}

// Throws when the value holds another kind. The reference belongs to an object that the value
// owns, so the value must outlive it.
template <class T> const T& As(const Value& value)
{
    return *std::get<std::shared_ptr<T>>(value);
}

TEST(LegacyPrimitivesTest, NumbersAndStringLengthsReadAsTheFormatEncodesThem)
{
    // The first byte tells how many bytes follow, 0, 1, 2 or 4, lowest first: 02 2C 01 is 0x012C,
    // 300. One byte is unsigned, so 01 FF is 255, while two bytes are signed, so 02 FFFF is -1.
    const struct
    {
        QByteArray bytes;
        std::int32_t number;
    } numbers[] = {
        {QByteArray::fromHex("00"), 0},       {QByteArray::fromHex("0107"), 7},
        {QByteArray::fromHex("022C01"), 300}, {QByteArray::fromHex("042C010000"), 300},
        {QByteArray::fromHex("02FFFF"), -1},  {QByteArray::fromHex("01FF"), 255},
    };
    for (const auto& c : numbers) {
        ByteReader reader(c.bytes);
        EXPECT_EQ(BinaryReaderTools::ReadNumber(reader), c.number) << c.bytes.toHex().toStdString();
        // A reader that stops early or late would put everything after the number out of step, so
        // the position is checked along with the value.
        EXPECT_EQ(reader.Remaining(), 0);
    }

    const QString text(200, u'x');
    LegacyFileWriter written;
    written.Text(text);
    // A string length is written in groups of seven bits, lowest first, with the top bit marking
    // that more follow. 200 is 0x48 plus 1 times 128, which gives C8 and then 01.
    EXPECT_EQ(written.bytes.left(2), QByteArray::fromHex("C801"));
    ByteReader reader(written.bytes);
    EXPECT_EQ(BinaryReaderTools::ReadText(reader), text);
}

TEST(LegacyPrimitivesTest, EverySimpleTypeReadsItsEncoding)
{
    using Globalization::Decimal;
    // Numbers stand lowest byte first. A character is stored as UTF-8, so it takes one to three
    // bytes here. The first three groups of a GUID are byte-reversed, so 5BAD8F0F reads as
    // 0f8fad5b. A byte array has its own leading number, and a count of 0 gives none and not an
    // empty array.
    const struct
    {
        const char* type;
        QByteArray bytes; // after the flag byte
        Value value;
    } cases[] = {
        {"System.Boolean", QByteArray::fromHex("02"), true},
        {"System.Byte", QByteArray::fromHex("FE"), std::uint8_t(254)},
        {"System.SByte", QByteArray::fromHex("FE"), std::int8_t(-2)},
        {"System.Char", QByteArray::fromHex("41"), u'A'},
        {"System.Char", QByteArray::fromHex("C3A9"), u'é'},
        {"System.Char", QByteArray::fromHex("E282AC"), u'€'},
        {"System.Int16", QByteArray::fromHex("FEFF"), std::int16_t(-2)},
        {"System.UInt16", QByteArray::fromHex("FEFF"), std::uint16_t(65534)},
        {"System.Int32", QByteArray::fromHex("FEFFFFFF"), std::int32_t(-2)},
        {"System.UInt32", QByteArray::fromHex("FEFFFFFF"), std::uint32_t(4294967294U)},
        {"System.Int64", QByteArray::fromHex("FEFFFFFFFFFFFFFF"), std::int64_t(-2)},
        {"System.UInt64", QByteArray::fromHex("0100000000000080"), std::uint64_t(0x8000000000000001ULL)},
        {"System.Single", QByteArray::fromHex("0000C03F"), 1.5F},
        {"System.Double", QByteArray::fromHex("000000000000F83F"), 1.5},
        // -1.5: the integer 15, scale 1, the sign bit set.
        {"System.Decimal",
         QByteArray::fromHex("0F000000"
                             "00000000"
                             "00000000"
                             "00000180"),
         Decimal::Parse("-1.5")},
        {"System.DateTime", QByteArray::fromHex("00C0A5E1E6D1D508"), DateTimeValue{0x08D5D1E6E1A5C000}},
        {"System.TimeSpan", QByteArray::fromHex("00E1F50500000000"), TimeSpanValue{100000000}},
        {"System.Guid", QByteArray::fromHex("5BAD8F0FCBD99F46A16570867728950E"),
         QUuid(u"0f8fad5b-d9cb-469f-a165-70867728950e"_qs)},
        {"System.String", QByteArray::fromHex("03") + "abc", u"abc"_qs},
        {"System.Byte[]", QByteArray::fromHex("0103") + "xyz", QByteArray("xyz")},
        {"System.Byte[]", QByteArray::fromHex("00"), std::monostate{}},
        {"System.Type", QByteArray::fromHex("0D") + "System.Double", MakeType(TypeKind::Double)},
    };
    for (const auto& c : cases) {
        LegacyFileWriter file = FileOf({QString::fromLatin1(c.type)});
        // Code 6 is a simple value, here without a name and of type 1. The byte 1 after it says
        // that a value follows.
        file.Element(6, 0, 1).Byte(1).Raw(c.bytes);
        const Value value = Read(file.bytes);
        // Types are compared by what they describe, through SameType; the other values have a
        // usable equality of their own.
        if (const auto* type = std::get_if<TypeRef>(&value))
            EXPECT_TRUE(SameType(*type, std::get<TypeRef>(c.value))) << c.type;
        else
            EXPECT_EQ(value, c.value) << c.type << " " << c.bytes.toHex().toStdString();
    }

    // A flag byte of 0 is none, whatever the type.
    LegacyFileWriter none = FileOf({u"System.Int32"_qs});
    // No bytes follow the flag. A reader that still expected the four bytes of an Int32 would run
    // past the end of the file.
    none.Element(6, 0, 1).Byte(0);
    EXPECT_EQ(Read(none.bytes), Value(std::monostate{}));
}

TEST(LegacyDeserializerTest, AMainModelFileGivesItsSettingsAndOneObjectForARegionUsedTwice)
{
    // Keeps the value in a variable, since the model below is a reference into it.
    const Value value = Read(LegacyMainModelFile().Bytes());
    const auto& model = As<MainModel>(value);
    EXPECT_EQ(model.Uuid, u"0f8fad5b-d9cb-469f-a165-70867728950e"_qs);
    EXPECT_FALSE(model.UseLocation);
    EXPECT_TRUE(model.UseLocationSelected);
    EXPECT_EQ(model.CountryInit, u"AT"_qs);
    EXPECT_TRUE(model.CountryInitReliable);
    EXPECT_FALSE(model.IsRegionDetectionEnabled);
    ASSERT_TRUE(model.Region);
    EXPECT_EQ(model.Region->Id, 213);
    EXPECT_EQ(model.Region->Name, u"Vienna"_qs);
    EXPECT_EQ(model.Region->ParentName, u"Austria"_qs);
    ASSERT_TRUE(model.RegionsHistory);
    ASSERT_EQ(model.RegionsHistory->Items.size(), 1U);
    // Compares the pointers and not the contents: the file defines the region once and refers to
    // it the second time, so a change made through one is seen through the other.
    EXPECT_EQ(std::get<std::shared_ptr<RegionModel>>(model.RegionsHistory->Items[0]), model.Region)
        << "the region and the history's entry are one object";
}

TEST(LegacyDeserializerTest, MembersLeftOutKeepTheirDefaultsAndUnknownOnesAreSkippedWithTheirBodies)
{
    LegacyMainModelFile source;
    // The full file sets this flag to false, as the test above shows, so true can only come from
    // the default of the model.
    source.useLocation.reset();
    source.uuid.reset();
    EXPECT_TRUE(As<MainModel>(Read(source.Bytes())).UseLocation);

    // A member of another version, with a nested object, before a known one.
    LegacyFileWriter file = source.Header();
    // Announces two members: the unknown Extra, whose value is an object with a member of its own,
    // and the Uuid.
    file.Element(2, LegacyMainModelFile::NoName, LegacyMainModelFile::MainModelType).Number(2);
    // The unknown member has to be read through to its end and cannot just be left: otherwise the
    // next element would be looked for in the middle of its body.
    file.Element(2, LegacyMainModelFile::Extra, LegacyMainModelFile::RegionModelType).Number(1);
    file.Element(6, LegacyMainModelFile::RegionName, LegacyMainModelFile::StringType)
        .Byte(1)
        .Text(u"skipped"_qs);
    // Names no type, so the declared type of the member decides how the value is read.
    file.Element(6, LegacyMainModelFile::Uuid, LegacyMainModelFile::NoType).Byte(1).Text(u"kept"_qs);
    const Value read = Read(file.bytes);
    const auto& model = As<MainModel>(read);
    EXPECT_EQ(model.Uuid, u"kept"_qs);
    EXPECT_FALSE(model.Region);
    EXPECT_TRUE(model.IsRegionDetectionEnabled);
}

TEST(LegacyDeserializerTest, EachElementCodeBuildsItsKind)
{
    // One case for each of the codes 1 to 7. The element function writes the body after the
    // tables, and check looks at the value that is read.
    struct Case
    {
        const char* name;
        TypeNames types;
        std::function<void(LegacyFileWriter&)> element;
        std::function<void(const Value&)> check;
    };
    const Case cases[] = {
        {"1 collection: its capacity is taken, and none becomes a value type's zero",
         {u"System.Collections.Generic.List`1[[System.Int32, mscorlib]], mscorlib"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // After the header come the item type, the number of members and the members, here a
             // Capacity of 8. It does not affect the length of the list, which has two items.
             f.Element(1, 0, 1).Number(2).Number(1).Element(6, 1, 2).Byte(1).LittleEndian(std::int32_t(8));
             // The items name no type and take the list's item type. The second is a null element,
             // and since an Int32 cannot be null it becomes 0.
             f.Number(2).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(5)).Element(5, 0, 0);
         },
         [](const Value& v) {
             EXPECT_EQ(As<ListObject>(v).Items, (std::vector<Value>{std::int32_t(5), std::int32_t(0)}));
         }},
        {"2 complex object: a member it does not declare is skipped",
         {u"Tovrin.Serp.Common.Models.RegionModel, Tovrin.Serp.Common"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // The member's name is "Capacity", which a region does not have, so the object is
             // built with its default Id.
             f.Element(2, 0, 1).Number(1).Element(6, 1, 2).Byte(1).LittleEndian(std::int32_t(8));
         },
         [](const Value& v) { EXPECT_EQ(As<RegionModel>(v).Id, 0); }},
        {"3 dictionary",
         {u"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]"_qs,
          u"System.String"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // The key type is 2 and the value type 3; then come no members and two pairs.
             f.Element(3, 0, 1).Number(2).Number(3).Number(0).Number(2);
             f.Element(6, 0, 0).Byte(1).Text(u"a"_qs).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(1));
             // The value of "b" is a null element and becomes 0 like a list item, because the
             // value type is Int32.
             f.Element(6, 0, 0).Byte(1).Text(u"b"_qs).Element(5, 0, 0);
         },
         [](const Value& v) {
             const auto& items = As<DictionaryObject>(v).Items;
             ASSERT_EQ(items.size(), 2U);
             EXPECT_EQ(items[0], (std::pair<Value, Value>(u"a"_qs, std::int32_t(1))));
             EXPECT_EQ(items[1], (std::pair<Value, Value>(u"b"_qs, std::int32_t(0))));
         }},
        {"4 multi-dimensional array with lower bounds",
         {u"System.Int32[,]"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // Item type 2 and rank 2, then a length and a lower bound for each dimension: two
             // rows counted from 1, three columns counted from 0.
             f.Element(4, 0, 1).Number(2).Number(2).Number(2).Number(1).Number(3).Number(0);
             f.Number(2);
             // Each item is preceded by its indices. The lower bounds are taken off and the rows
             // laid one after another: (1,1) is 0 * 3 + 1, place 1, and (2,2) is 1 * 3 + 2, place
             // 5. The places not named hold 0.
             f.Number(2).Number(1).Number(1).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(7));
             f.Number(2).Number(2).Number(2).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(9));
         },
         [](const Value& v) {
             const auto& array = As<ArrayObject>(v);
             EXPECT_EQ(array.Lengths, (std::vector<std::int32_t>{2, 3}));
             EXPECT_EQ(array.LowerBounds, (std::vector<std::int32_t>{1, 0}));
             std::vector<Value> expected(6, std::int32_t(0));
             expected[1] = std::int32_t(7);
             expected[5] = std::int32_t(9);
             EXPECT_EQ(array.Items, expected);
         }},
        {"5 null",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(5, 0, 1); },
         [](const Value& v) { EXPECT_EQ(v, Value(std::monostate{})); }},
        {"6 simple value",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).Text(u"hi"_qs); },
         [](const Value& v) { EXPECT_EQ(v, Value(u"hi"_qs)); }},
        {"7 single-dimensional array",
         {u"System.String[]"_qs, u"System.String"_qs},
         [](LegacyFileWriter& f) {
             // After the item type come the lower bound 1 and the length 2. The null item stays
             // none here, because a string can be null where an Int32 becomes 0.
             f.Element(7, 0, 1).Number(2).Number(1).Number(2);
             f.Element(6, 0, 0).Byte(1).Text(u"a"_qs).Element(5, 0, 0);
         },
         [](const Value& v) {
             const auto& array = As<ArrayObject>(v);
             EXPECT_EQ(array.LowerBounds, std::vector<std::int32_t>{1});
             EXPECT_EQ(array.Items, (std::vector<Value>{u"a"_qs, std::monostate{}}));
         }},
    };
    for (const auto& c : cases) {
        // Adds the case's name to each failure, including those reported inside the check
        // function.
        SCOPED_TRACE(c.name);
        LegacyFileWriter file = FileOf(c.types);
        c.element(file);
        c.check(Read(file.bytes));
    }
}

TEST(LegacyDeserializerTest, AnElementDefinedUnderAnIdAndReferredToLaterIsOneObject)
{
    // A list of two items: one of the code (8, 10, 11, 12 or 13) with id 1, then code 9 with id 1.
    // Types: (1) the list, (2) its item, (3) System.Int32.
    const struct
    {
        const char* itemType;
        std::uint8_t code;
        std::function<void(LegacyFileWriter&)> body;
    } cases[] = {
        {"Tovrin.Serp.Common.Models.RegionModel, Tovrin.Serp.Common", 8,
         [](LegacyFileWriter& f) { f.Number(0); }},
        {"System.Collections.Generic.List`1[[System.Int32]]", 10,
         [](LegacyFileWriter& f) { f.Number(3).Number(0).Number(0); }},
        {"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]", 11,
         [](LegacyFileWriter& f) { f.Number(3).Number(3).Number(0).Number(0); }},
        {"System.Int32[]", 12, [](LegacyFileWriter& f) { f.Number(3).Number(0).Number(0); }},
        {"System.Int32[,]", 13,
         [](LegacyFileWriter& f) {
             // Item type 3 and rank 2, two dimensions of length 1 from 0, and no items, so the
             // array holds a single default value.
             f.Number(3).Number(2).Number(1).Number(0).Number(1).Number(0).Number(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemType);
        const QString itemType = QString::fromLatin1(c.itemType);
        LegacyFileWriter file = FileOf(
            {u"System.Collections.Generic.List`1[[%1]]"_qs.arg(itemType), itemType, u"System.Int32"_qs});
        // The outer list uses code 1, which has no id, so id 1 is free for its first item.
        file.Element(1, 0, 1).Number(2).Number(0).Number(2);
        // The codes with an id carry it directly after the element's header, before the body that
        // the plain codes share.
        file.Element(c.code, 0, 0).Number(1);
        c.body(file);
        file.Element(9, 0, 0).Number(1);
        const Value read = Read(file.bytes);
        const auto& items = As<ListObject>(read).Items;
        ASSERT_EQ(items.size(), 2U);
        // Without this check two failed items, both none, would pass as equal below.
        EXPECT_NE(items[0], Value(std::monostate{}));
        // Both values hold pointers, so equality means one object and not two alike.
        EXPECT_EQ(items[0], items[1]);
    }
}

TEST(LegacyDeserializerTest, DamagedFilesFailTheReadWithTheirReason)
{
    const QString list = u"System.Collections.Generic.List`1[[System.Int32]]"_qs;
    struct Case
    {
        const char* name;
        TypeNames types;
        std::function<void(LegacyFileWriter&)> element;
        const char* reason;
    };
    // Each case damages one thing and expects the part of the message that names it. The string
    // with the length bytes FF 7F, for example, claims 127 + 127 * 128 = 16383 bytes where two are
    // left.
    const Case cases[] = {
        {"a type that is not the reader's",
         {u"System.IO.File, mscorlib"_qs},
         [](LegacyFileWriter&) {},
         "Unknown type: System.IO.File"},
        {"root code 14",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(14, 0, 1); },
         "Unknown element code 14"},
        {"root code 0",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(0, 0, 1); },
         "Unknown element code 0"},
        {"a reference to an undefined id",
         {list},
         [](LegacyFileWriter& f) { f.Element(9, 0, 1).Number(3); },
         "undefined id 3"},
        {"an id defined twice",
         {u"System.Collections.Generic.List`1[[System.Int32[]]]"_qs},
         [](LegacyFileWriter& f) {
             // The outer list takes id 1, and its one item, the array written next, claims the
             // same id.
             f.Element(10, 0, 1).Number(1).Number(0).Number(0).Number(1);
             f.Element(12, 0, 0).Number(1).Number(0).Number(0).Number(0);
         },
         "id 1 is defined twice"},
        {"a name index past the table",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Byte(5).Number(2); },
         "name index 2"},
        {"a negative type index",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Byte(5).Number(0).Number(-1); },
         "type index -1"},
        {"a count past the bytes left",
         {list},
         [](LegacyFileWriter& f) { f.Element(1, 0, 1).Number(0).Number(0x7FFFFFFF); },
         "A count of 2147483647"},
        {"a negative count",
         {list},
         [](LegacyFileWriter& f) { f.Element(1, 0, 1).Number(0).Number(-2); },
         "A count of -2"},
        {"a string past the bytes left",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).Byte(0xFF).Byte(0x7F).Raw("ab"); },
         "does not fit the 2 bytes left"},
        {"a string length past 32 bits",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).Raw(QByteArray(6, char(0x80))); },
         "32 bits"},
        {"a byte array past the bytes left",
         {u"System.Byte[]"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).Number(1000).Raw("ab"); },
         "A count of 1000"},
        {"array dimensions past the bytes left",
         {u"System.Int32[,]"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // 30000 by 30000 is 900 million elements. That still fits a 32-bit count, so the
             // refusal has to come from comparing the product with the bytes left, before any
             // memory is taken for it.
             f.Element(4, 0, 1).Number(2).Number(2).Number(30000).Number(0).Number(30000).Number(0).Number(0);
         },
         "dimensions do not fit"},
        {"arrays that together claim more elements than the file has bytes",
         {u"System.Collections.Generic.List`1[[System.Int32[,]]]"_qs, u"System.Int32[,]"_qs,
          u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             f.Element(1, 0, 1).Number(2).Number(0).Number(3);
             // Each array is 300 by 1 and would fit the 400 bytes that follow. Together they claim
             // 900, so the limit has to be counted over the whole file and not for each array
             // alone.
             for (int i = 0; i < 3; ++i)
                 f.Element(4, 0, 0).Number(3).Number(2).Number(300).Number(0).Number(1).Number(0).Number(0);
             f.Raw(QByteArray(400, 0));
         },
         "dimensions do not fit"},
        {"an array index outside its dimension",
         {u"System.Int32[,]"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             f.Element(4, 0, 1).Number(2).Number(2).Number(1).Number(0).Number(1).Number(0).Number(1);
             // Both dimensions have length 1 and start at 0, so the second index, 1, lies one past
             // the end.
             f.Number(2).Number(0).Number(1).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(7));
         },
         "index lies outside the array"},
        {"an index list of the wrong rank",
         {u"System.Int32[,]"_qs, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             f.Element(4, 0, 1).Number(2).Number(2).Number(1).Number(0).Number(1).Number(0).Number(1);
             // Gives one index for an array of rank 2.
             f.Number(1).Number(0).Element(6, 0, 0).Byte(1).LittleEndian(std::int32_t(7));
         },
         "does not match the array's rank"},
        {"a record as a simple value",
         {u"Tovrin.Serp.App.Models.MainModel"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).Byte(0); },
         "Invalid type: Tovrin.Serp.App.Models.MainModel. See details in the inner exception. / Unknown "
         "simple "
         "type: Tovrin.Serp.App.Models.MainModel"},
        {"a decimal with a scale of 29",
         {u"System.Decimal"_qs},
         [](LegacyFileWriter& f) {
             // The scale is held in bits 16 to 23 of the last word, and a decimal allows at most
             // 28 there.
             f.Element(6, 0, 1).Byte(1).Raw(QByteArray(12, 0)).LittleEndian(std::uint32_t(29) << 16);
         },
         "Invalid type: System.Decimal"},
        {"a date before the year 1",
         {u"System.DateTime"_qs},
         [](LegacyFileWriter& f) { f.Element(6, 0, 1).Byte(1).LittleEndian(std::int64_t(-1)); },
         "outside the years"},
        {"an object without a type",
         {},
         [](LegacyFileWriter& f) { f.Element(2, 0, 0).Number(0); },
         "Property type is not defined. Property: \"\""},
        {"a list item of the wrong type",
         {list, u"System.String"_qs},
         [](LegacyFileWriter& f) {
             // The item itself is a sound string. It is refused because the list holds Int32
             // values.
             f.Element(1, 0, 1).Number(0).Number(0).Number(1).Element(6, 0, 2).Byte(1).Text(u"x"_qs);
         },
         "a list item is not a System.Int32"},
        {"a negative capacity",
         {list, u"System.Int32"_qs},
         [](LegacyFileWriter& f) {
             // A number that reads well but makes no sense as a capacity is refused at this point,
             // and not used to reserve room.
             f.Element(1, 0, 1).Number(0).Number(1).Element(6, 1, 2).Byte(1).LittleEndian(std::int32_t(-1));
             f.Number(0);
         },
         "capacity"},
        {"a dictionary key twice",
         {u"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"_qs},
         [](LegacyFileWriter& f) {
             f.Element(3, 0, 1).Number(0).Number(0).Number(0).Number(2);
             // Two pairs of null elements. A null key of type Int32 becomes 0, so both pairs have
             // the key 0.
             f.Element(5, 0, 0).Element(5, 0, 0).Element(5, 0, 0).Element(5, 0, 0);
         },
         "key comes twice"},
        {"an object of a type without a constructor",
         {u"System.String"_qs},
         [](LegacyFileWriter& f) { f.Element(2, 0, 1).Number(0); },
         "Error during creating an object. Please check if the type \"System.String\" has public "
         "parameterless "
         "constructor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyFileWriter file = FileOf(c.types);
        c.element(file);
        // Takes the messages of the nested errors too, since the reason may stand in an inner one,
        // as for the record given as a simple value.
        const std::string failure = FailureOf(file.bytes);
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    }
}

TEST(LegacyDeserializerTest, AValueOfTheWrongTypeForAMemberFailsTheRead)
{
    LegacyMainModelFile source;
    LegacyFileWriter file = source.Header();
    file.Element(2, LegacyMainModelFile::NoName, LegacyMainModelFile::MainModelType).Number(1);
    // The element is complete and its string can be read; the error comes when the string is to be
    // set as the region. The message must therefore name the member.
    file.Element(6, LegacyMainModelFile::Region, LegacyMainModelFile::StringType).Byte(1).Text(u"Vienna"_qs);
    EXPECT_NE(FailureOf(file.bytes).find("\"Region\" cannot be used"), std::string::npos)
        << FailureOf(file.bytes);
}

TEST(LegacyDeserializerTest, EveryCutOfASoundFileFailsAndNeverReadsPastItsEnd)
{
    const QByteArray whole = LegacyMainModelFile().Bytes();
    // The uncut file has to be readable first, or the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(FailureOf(whole).empty());
    // Starts from the empty file and goes up to one byte short of the whole. Each cut must end in
    // the format error, because FailureOf lets other exceptions through.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(FailureOf(whole.left(length)).empty()) << "cut at " << length;
}

TEST(LegacyDeserializerTest, NestingIsBoundedAndAnInstanceServesOneRead)
{
    // An object inside an object, a hundred deep, all under an unknown member name.
    LegacyFileWriter deep = FileOf({u"Tovrin.Serp.Common.Models.RegionModel"_qs});
    // Each round opens an object with one member, and the next round is that member. No region has
    // a "Capacity", so all of it is skipped content, and the depth limit has to hold while
    // skipping too: 100 levels against 64.
    for (int i = 0; i < 100; ++i)
        deep.Element(2, 1, 1).Number(1);
    // Ends the chain with a null element, so the file is complete and depth is the one thing wrong
    // with it.
    deep.Element(5, 0, 1);
    EXPECT_NE(FailureOf(deep.bytes).find("nest deeper than 64"), std::string::npos) << FailureOf(deep.bytes);

    const QByteArray bytes = LegacyMainModelFile().Bytes();
    LegacyDeserializer deserializer;
    // The same bytes are read twice by one instance. The ids of the first round are kept, so the
    // second one finds id 1 already taken.
    for (const bool second : {false, true}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        if (second)
            EXPECT_THROW(deserializer.Deserialize(buffer), LegacyFormatException)
                << "id 1 was defined by the first read";
        else
            EXPECT_NO_THROW(deserializer.Deserialize(buffer));
    }
}

TEST(LegacyDeserializerTest, TypeNamesMapToTheLegacyRecordsAndBasicTypesOnly)
{
    // The assembly and version after the type name are ignored, at the top and inside type
    // arguments. Arguments may stand in single or double brackets. The commas in [,,] give rank 3,
    // and a [] after a list makes an array of lists.
    const struct
    {
        const char* name;
        TypeRef type;
    } cases[] = {
        {"Tovrin.Serp.App.Models.MainModel, Tovrin.Serp.App, Version=1.0.0.0", MakeType(TypeKind::MainModel)},
        {"Tovrin.Serp.Common.Models.RegionModel", MakeType(TypeKind::RegionModel)},
        {"Tovrin.Legacy.RegionModel", MakeType(TypeKind::RegionModel)},
        {"System.Int32, mscorlib, Version=4.0.0.0", MakeType(TypeKind::Int32)},
        {"System.Collections.Generic.List`1[System.String]", MakeListType(MakeType(TypeKind::String))},
        {"System.Collections.Generic.Dictionary`2[[System.String, "
         "mscorlib],[System.Collections.Generic.List`1[["
         "System.Int64, mscorlib]], mscorlib]], mscorlib",
         MakeDictionaryType(MakeType(TypeKind::String), MakeListType(MakeType(TypeKind::Int64)))},
        {"System.Double[,,]", MakeArrayType(MakeType(TypeKind::Double), 3)},
        {"System.Collections.Generic.List`1[[System.Guid]][]",
         MakeArrayType(MakeListType(MakeType(TypeKind::Guid)), 1)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameType(TypeMapping::GetType(std::string_view(c.name)), c.type)) << c.name;

    // An empty name means that no type was given, which is not an error at this point. An unknown
    // name is.
    EXPECT_EQ(TypeMapping::GetType(std::optional<QString>(u""_qs)), nullptr);
    // One unknown argument refuses the whole list type, and "[]" has no item type. Being close to
    // a known name is no help: a Tovrin.Legacy prefix is accepted for RegionModel above but not
    // for Property.
    for (const char* refused :
         {"System.Object", "System.Collections.Generic.List`1[[System.IO.File]]",
          "System.Collections.Generic.HashSet`1[[System.Int32]]", "[]", "Tovrin.Legacy.Property"})
        EXPECT_THROW(TypeMapping::GetType(std::string_view(refused)), LegacyFormatException) << refused;
}

TEST(LegacyObjectFactoryTest, AMissingRecordIsAnArgumentErrorAndANullRecordNoObject)
{
    ObjectFactory factory;
    // No record at all is a mistake of the caller. A record that says null is valid and gives
    // none.
    EXPECT_THROW(factory.CreateObject(nullptr), ArgumentNullException);
    const NullProperty null(u"x"_qs, nullptr);
    EXPECT_EQ(factory.CreateObject(&null), Value(std::monostate{}));

    // A reference whose object was never built.
    ComplexProperty reference(u"Region"_qs, MakeType(TypeKind::RegionModel));
    // Refers to id 4 with nothing built for it, as IsProcessed says. The factory must throw and
    // not hand out an empty region.
    reference.Reference = ReferenceInfo{.Count = 1, .Id = 4, .IsProcessed = false};
    EXPECT_THROW(factory.CreateObject(&reference), LegacyFormatException);

    // A flat copy between records of different kinds.
    CollectionProperty collection(u"a"_qs, nullptr);
    SingleDimensionalArrayProperty array(u"b"_qs, nullptr);
    try {
        // A flat copy needs two records of the same kind, since the fields of one have no
        // counterpart in the other. The message names the expected kind first and then the given
        // one.
        collection.MakeFlatCopyFrom(array);
        ADD_FAILURE();
    } catch (const LegacyFormatException& error) {
        EXPECT_STREQ(error.what(),
                     "Invalid property type to make a flat copy. Expected CollectionProperty, current "
                     "SingleDimensionalArrayProperty");
    }
}

} // namespace
} // namespace Tovrin::Legacy
