/*
 * Reads VML cells from JSON and checks what Converter makes of cells and meta lists. Missing data
 * comes back as a null string or an empty optional; a null meta name throws instead.
 */
#include <gtest/gtest.h>

#include "backend/common/Vml/Converter.h"
#include "base/Serialization/JsonMapping.h"

namespace Tovrin::Search::Common::Vml {
namespace {

using Serialization::ReadJson;

TEST(VmlConverterTest, CellsReadTheirWireNames)
{
    const auto image = ReadJson<ImageCell>(R"({"@id":"i1","src":"//pics.example/a.png","type":"bkn_d"})");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->id, u"i1");
    EXPECT_EQ(Converter::GetUrl(image), u"https://pics.example/a.png");
    EXPECT_EQ(image->type, u"bkn_d");

    const auto quantity = ReadJson<QuantityCell>(R"({"@id":"q","unit":"EUR","value":1234.567890123})");
    ASSERT_TRUE(quantity);
    // The value keeps all its decimals, which matters for amounts.
    EXPECT_EQ(Converter::GetValue(quantity)->ToString(), "1234.567890123");

    const auto duration = ReadJson<DurationCell>(R"({"unit":"SECONDS","value":90})");
    ASSERT_TRUE(duration);
    EXPECT_EQ(duration->value, 90);
}

TEST(VmlConverterTest, AbsentCellsGiveAbsentValues)
{
    // A missing cell and a cell without content give the same result, so callers need not tell
    // them apart.
    EXPECT_TRUE(Converter::GetText(std::nullopt).isNull());
    EXPECT_TRUE(Converter::GetUrl(std::nullopt).isNull());
    EXPECT_TRUE(Converter::GetUrl(ImageCell{}).isNull());
    EXPECT_FALSE(Converter::GetDate(std::nullopt));
    EXPECT_FALSE(Converter::GetDate(DateCell{}));
    EXPECT_FALSE(Converter::GetValue(std::nullopt));
    EXPECT_EQ(Converter::GetUrl(ImageCell{{}, u"http://a.example/b"_qs, {}}), u"http://a.example/b");
}

TEST(VmlConverterTest, DatesDropMillisecondsTowardZeroWithoutTimeZone)
{
    const struct
    {
        // The negative case shows the direction: -1999 ms is cut to -1 s, so 23:59:59, where
        // rounding down would give 23:59:58.
        std::int64_t milliseconds;
        QDate date;
        QTime time;
    } cases[] = {
        {1999, {1970, 1, 1}, {0, 0, 1}},
        {0, {1970, 1, 1}, {0, 0, 0}},
        {-1999, {1969, 12, 31}, {23, 59, 59}},
        {1700000000123, {2023, 11, 14}, {22, 13, 20}},
    };
    for (const auto& c : cases) {
        const auto date = Converter::GetDate(DateCell{{}, c.milliseconds});
        ASSERT_TRUE(date) << c.milliseconds;
        EXPECT_EQ(date->date(), c.date) << c.milliseconds;
        EXPECT_EQ(date->time(), c.time) << c.milliseconds;
        // The clock reading is that of UTC but is labelled local time without a shift, so the
        // expected values hold in every time zone.
        EXPECT_EQ(date->timeSpec(), Qt::LocalTime);
    }
}

TEST(VmlConverterTest, MetaLookupIsExactAndParsesPlainIntegers)
{
    // An empty entry is skipped, and of two entries with the same name the first wins: "geo" gives
    // 42, not 7.
    const std::vector<std::optional<Meta>> metas{
        std::nullopt,
        Meta{u"geo"_qs, u" 42 "_qs},
        Meta{u"geo"_qs, u"7"_qs},
        Meta{u"bad"_qs, u"21x"_qs},
        Meta{u"neg"_qs, u"-2147483648"_qs},
        Meta{u"big"_qs, u"2147483648"_qs},
        Meta{u"sign"_qs, u"+"_qs},
    };
    // The text comes back with its blanks, while GetInt below accepts them around the number.
    EXPECT_EQ(Converter::GetString(metas, u"geo"_qs), u" 42 ");
    EXPECT_TRUE(Converter::GetString(metas, u"Geo"_qs).isNull());
    EXPECT_EQ(Converter::GetInt(metas, u"geo"_qs), 42);
    // The lowest 32-bit value is still read; 2147483648 is one above the highest, so "big" gives
    // no value rather than a wrapped one.
    EXPECT_EQ(Converter::GetInt(metas, u"neg"_qs), std::numeric_limits<std::int32_t>::min());
    for (const auto* name : {u"bad", u"big", u"sign", u"none"})
        EXPECT_FALSE(Converter::GetInt(metas, QString::fromUtf16(name)))
            << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(Converter::GetString({}, u"geo"_qs).isNull());
    // An unknown name is an ordinary miss, but a null name is a caller's error.
    EXPECT_THROW(Converter::GetString(metas, QString()), ArgumentNullException);
}

} // namespace
} // namespace Tovrin::Search::Common::Vml
