/*
 * Fixes the behaviour of a decimal number with a 96-bit coefficient and at most 28 places:
 * reading, printing, arithmetic and rounding. Results are mostly compared as printed text, because
 * == ignores trailing zeros and would miss a wrong scale. Parse throws on bad text, while TryParse
 * gives an empty optional.
 */
#include "base/Globalization/Decimal.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

TEST(Decimal, ParsesAndPrintsInvariantTextExactly)
{
    // Trailing zeros survive, as in -0.50, since the scale is part of the value. The 29th place of
    // 0.12345678901234567890123456789 is a 9, so the 28th goes up from 8 to 9.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0.50", "-0.50"},
        {"123.456789", "123.456789"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"1e3", "1000"},
        {"1.5E-3", "0.0015"},
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"}, // rounded to 28 places
        {"1e-40", "0.0000000000000000000000000000"},
        // Exponents at the ends of 64 bits: far below the smallest step, not an overflow.
        {"1e-9223372036854775808", "0.0000000000000000000000000000"},
        {"0e-9223372036854775808", "0.0000000000000000000000000000"},
        {"0e9223372036854775807", "0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(D(text).ToString(), expected) << text;
    for (const char* bad : {"", "-", "1.", ".", "1,5", "1e", "0x10", " 1", "1 "})
        EXPECT_FALSE(Decimal::TryParse(std::string_view(bad))) << bad;
    // One above the largest value, 2^96 - 1.
    EXPECT_THROW(D("79228162514264337593543950336"), OverflowException);
    EXPECT_THROW(D("1e9223372036854775807"), OverflowException);
    EXPECT_THROW(D("abc"), FormatException);
}

TEST(Decimal, ParsesCultureTextWithTheStylesAsked)
{
    NumberSymbols comma;
    comma.decimalSeparator = u","_qs;
    comma.groupSeparator = u"\u00A0"_qs;
    EXPECT_EQ(Decimal::TryParse(u" -1,5 ", NumberStyles::Amount, comma)->ToString(), "-1.5");
    EXPECT_FALSE(Decimal::TryParse(u"1.5", NumberStyles::Amount, comma));
    EXPECT_FALSE(Decimal::TryParse(u"1\u00A0000,5", NumberStyles::Amount, comma)) << "no group separators";
    EXPECT_EQ(Decimal::TryParse(u"1\u00A0000,5", NumberStyles::Number, comma)->ToString(), "1000.5");
    // The exponent makes 1,234.5e2 into 123450 and the minus at the end turns it negative. With no
    // symbols passed, the comma groups and the dot is the decimal separator.
    EXPECT_EQ(Decimal::TryParse(u"  1,234.5e2- ", NumberStyles::Any)->ToString(), "-123450");
    EXPECT_FALSE(Decimal::TryParse(u"1e2", NumberStyles::Number));
    EXPECT_FALSE(Decimal::TryParse(u"", NumberStyles::Any));
    EXPECT_FALSE(Decimal::TryParse(u"99999999999999999999999999999999", NumberStyles::Any)) << "too large";
}

TEST(Decimal, ArithmeticIsExactWithinTheScaleBound)
{
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("1.50") - D("0.5")).ToString(), "1.00");
    EXPECT_EQ((D("1.5") * D("1.5")).ToString(), "2.25");
    EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666666666666666666666667");
    // A result holds as many places as the coefficient can bear: 27 here, since a 28th would need
    // 30 digits.
    EXPECT_EQ((D("100") / D("3")).ToString(), "33.333333333333333333333333333");
    EXPECT_EQ((D("10") / D("4")).ToString(), "2.5");
    EXPECT_EQ((D("1.000") / D("1")).ToString(), "1.000");
    EXPECT_EQ((D("2.50") / D("1.0000000000000000000000000000")).ToString(), "2.5") << "strips trailing zeros";
    // The exact product is 1e-32, below the smallest step of 1e-28, so it becomes 0 with all 28
    // places.
    EXPECT_EQ((D("0.0000000000000001") * D("0.0000000000000001")).ToString(),
              "0.0000000000000000000000000000");
    EXPECT_EQ((D("-7") / D("2")).ToString(), "-3.5");
    EXPECT_THROW(D("1") / D("0"), DivideByZeroException);
    EXPECT_THROW(D("79228162514264337593543950335") + D("1"), OverflowException);
    EXPECT_THROW(D("79228162514264337593543950335") * D("10"), OverflowException);
    // The exact product ends in 167.5; the place after the point doesn't fit 96 bits, so the
    // midpoint goes to the even 168.
    EXPECT_EQ((D("79228162514264337593543950335") * D("0.5")).ToString(), "39614081257132168796771975168");
    EXPECT_TRUE(D("2.50") == D("2.5"));
    EXPECT_LT(D("-0.01"), D("0"));
    EXPECT_GT(D("10.5"), D("9.99999"));
}

TEST(Decimal, RoundsMidpointsToEvenUnlessAskedOtherwise)
{
    // Columns are the text, the places kept, the result to even and the result away from zero.
    // 1.25 is a midpoint where the two differ; 1.35 gives 1.4 either way.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"2.5", 0, "2", "3"},
        {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-2", "-3"},
        {"1.25", 1, "1.2", "1.3"},
        {"1.35", 1, "1.4", "1.4"},
        {"123.456789", 3, "123.457", "123.457"},
        {"0.00123456", 5, "0.00123", "0.00123"},
        {"7", 2, "7", "7"},
    };
    for (const auto& [text, places, even, away] : cases) {
        EXPECT_EQ(D(text).Round(places).ToString(), even) << text;
        EXPECT_EQ(D(text).Round(places, MidpointRounding::AwayFromZero).ToString(), away) << text;
    }
    EXPECT_THROW(D("1").Round(29), ArgumentOutOfRangeException);
    EXPECT_EQ(D("12.3400").Normalized().ToString(), "12.34");
    EXPECT_EQ(D("-12.9").Truncated().ToString(), "-12");
    EXPECT_EQ(D("1500.75").ToInt64(), 1500);
    EXPECT_EQ(Decimal::FromDouble(999.5).ToString(), "999.5");
    // The double nearest to 0.1 is slightly above it; the conversion gives the short text, not the
    // long binary expansion.
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
}

} // namespace
} // namespace Tovrin::Globalization
