#include "backend/converter/ConverterAdapter.h"

#include <gtest/gtest.h>

#include "base/Globalization/Culture.h"
#include "platform/Errors.h"

namespace Tovrin::Search::Converter {
namespace {

using Globalization::Decimal;

Models::ConverterModel Convert(std::string_view json)
{
    return ConverterAdapter::Convert(Serialization::ReadJson<Dto::ConverterResponse>(json));
}

TEST(ConverterAdapterTest, RatesGoOneWayBetweenTheFirstUnitsOfACode)
{
    const auto model = Convert(R"({"uv":[{"i":1,"sn1":"AAA"},{"i":2,"sn1":"BBB"},{"i":3,"sn1":"AAA"}],
        "rel":{"f1t2":{"v":"0.93"},"f3t2":{"v":"7"},"f2t3":{"v":"5"}}})");

    ASSERT_EQ(model.Units.size(), 3u);
    EXPECT_EQ(model.Units[2].Id, 3);
    EXPECT_EQ(model.GetRate(u"AAA"_qs, u"BBB"_qs), Decimal::Parse("0.93"));
    // No inverse is derived, and of two units coded AAA the first one counts.
    EXPECT_FALSE(model.GetRate(u"BBB"_qs, u"AAA"_qs));
    EXPECT_FALSE(model.GetRate(u"aaa"_qs, u"BBB"_qs));
    EXPECT_FALSE(model.GetRate(u"AAA"_qs, u"CCC"_qs));
}

TEST(ConverterAdapterTest, UnreadableOrNullEntriesAreLeftOut)
{
    const auto model = Convert(R"({"uv":[null,{"i":1,"sn1":"AAA"},{"i":2,"sn1":"BBB"}],
        "rel":{"f1t2":{"v":"abc"},"f2t1":null,"f1t1":{"v":null},"f2t2":{"v":"1"}}})");

    ASSERT_EQ(model.Units.size(), 2u);
    EXPECT_EQ(model.Units[0].Code, u"AAA");
    // A rate that cannot be read is unknown, not a rate of 0.
    EXPECT_FALSE(model.GetRate(u"AAA"_qs, u"BBB"_qs));
    EXPECT_FALSE(model.GetRate(u"BBB"_qs, u"AAA"_qs));
    EXPECT_EQ(model.Rates.size(), 1u);
    EXPECT_EQ(model.GetRate(u"BBB"_qs, u"BBB"_qs), Decimal(1));

    const auto empty = Convert("{}");
    EXPECT_TRUE(empty.Units.empty());
    EXPECT_TRUE(empty.Rates.empty());
    // A null answer is no rates document at all.
    try {
        Convert("null");
        ADD_FAILURE() << "a null answer was converted";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "dto");
    }
}

TEST(ConverterAdapterTest, ParseIsInvariant)
{
    // Under an interface culture with a decimal comma the point still is the decimal separator.
    const auto& previous = Globalization::Culture::Current();
    Globalization::Culture::SetCurrent(Globalization::Culture::ForName(u"ru-RU"));
    const std::pair<QString, Decimal> cases[] = {
        {u"1,234.5"_qs, Decimal::Parse("1234.5")},
        {u"1.5e2"_qs, Decimal(150)},
        {u" -0.25 "_qs, Decimal::Parse("-0.25")},
        {u"3-"_qs, Decimal(-3)},
        {u"abc"_qs, Decimal()},
        {u""_qs, Decimal()},
        {QString(), Decimal()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ConverterAdapter::Parse(text), expected) << text.toStdString();
    EXPECT_FALSE(ConverterAdapter::TryParse(u"abc"));
    Globalization::Culture::SetCurrent(previous);
}

} // namespace
} // namespace Tovrin::Search::Converter
