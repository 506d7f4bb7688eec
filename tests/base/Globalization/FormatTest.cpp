/*
 * Compares formatted text with fixed strings for numbers and dates in four named cultures and the
 * invariant one. The tables call Format while they are being built, so an unexpected
 * FormatException ends the test before a row is compared.
 */
#include "base/Globalization/Format.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

// Bound during static initialization, so these lookups can't rely on anything that a test sets up.
const Culture& En = Culture::ForName(u"en");
const Culture& Ru = Culture::ForName(u"ru");
const Culture& Uk = Culture::ForName(u"uk");
const Culture& Tr = Culture::ForName(u"tr");
const Culture& Inv = Culture::Invariant();

TEST(Format, NumbersByStandardAndCustomFormats)
{
    const Decimal amount = Decimal::Parse("1234567.891");
    // The culture pointer only names the row in a failure message. Midpoints go away from zero, so
    // 2.5 with F0 is 3 and the Decimal 0.05 with 0.0 is 0.1, whereas Decimal::Round goes to even
    // by default. A value that rounds to zero loses its minus, as -0.001 with F2 does.
    const std::tuple<const Culture*, QString, QString> cases[] = {
        {&Inv, Format(Inv, u"{0:n6}", 55.75), u"55.750000"_qs},
        {&Inv, Format(Inv, u"{0:N6}", -0.1234567), u"-0.123457"_qs},
        {&Inv, Format(Inv, u"{0:n6}", 1500), u"1,500.000000"_qs},
        {&Inv, Format(Inv, u"{0:N2}", 2.675), u"2.67"_qs}, // the double is just below 2.675
        {&Inv, Format(Inv, u"{0:F0}", 2.5), u"3"_qs},
        {&Inv, Format(Inv, u"{0:F2}", -0.001), u"0.00"_qs},
        {&Inv, Format(Inv, u"{0}{1:00}", 2, 5), u"205"_qs},
        {&Inv, Format(Inv, u"{0}{1:00}", 3, 123), u"3123"_qs},
        {&Inv, Format(Inv, u"{0:D4}|{1:X}|{2}", 42, 255, -7), u"0042|FF|-7"_qs},
        {&Inv, Format(Inv, u"{0}|{1}", 0.1, 1e21), u"0.1|1e+21"_qs},
        {&Ru, Format(Ru, u"{0:N2}", amount), u"1\u00A0234\u00A0567,89"_qs},
        {&Uk, Format(Uk, u"{0}", Decimal::Parse("2.50")), u"2,50"_qs},
        {&Tr, Format(Tr, u"{0:N1}", amount), u"1.234.567,9"_qs},
        {&En, Format(En, u"{0:#,##0.############}", Decimal::Parse("1234.5000")), u"1,234.5"_qs},
        {&Ru, Format(Ru, u"{0:#,##0.############}", Decimal::Parse("0.000123456789012345")),
         u"0,000123456789"_qs},
        {&En, Format(En, u"{0:0.0} km", Decimal::Parse("0.05")), u"0.1 km"_qs},
        {&En, Format(En, u"{0:#.##}", 0.0), u""_qs},
        {&En, Format(En, u"{0:N0}", Decimal::Parse("-0.4")), u"0"_qs},
        {&En, Format(En, u"[{0,5}|{1,-3}]", u"ab", 7), u"[   ab|7  ]"_qs},
        {&En, Format(En, u"{{{0}}} }}", u"x"), u"{x} }"_qs},
    };
    for (const auto& [culture, actual, expected] : cases)
        EXPECT_EQ(actual, expected) << culture->Name().toStdString();
}

TEST(Format, DatesWithCulturePatternsAndGenitiveMonths)
{
    // A fixed offset of three hours keeps the expected texts free of the machine's time zone.
    const QDateTime saturday(QDate(2015, 12, 19), QTime(14, 5, 9, 120), Qt::OffsetFromUTC, 3 * 3600);
    // Russian and Ukrainian months take the genitive when the pattern also has the day: d MMMM
    // gives 19 декабря, MMMM yyyy gives декабрь 2015.
    const std::pair<QString, QString> cases[] = {
        {Format(En, u"{0:d MMMM, }", saturday) + Format(En, u"{0:ddd}", saturday).toUpper(),
         u"19 December, SAT"_qs},
        {Format(Ru, u"{0:d MMMM}", saturday), u"19 декабря"_qs},
        {Format(Ru, u"{0:MMMM yyyy}", saturday), u"декабрь 2015"_qs},
        {Format(Uk, u"{0:dd MMMM}", saturday), u"19 грудня"_qs},
        {Format(Uk, u"{0:MMMM}", saturday), u"грудень"_qs},
        {Format(Tr, u"{0:d MMMM dddd}", saturday), u"19 Aralık Cumartesi"_qs},
        {Format(En, u"{0:t} \u2014 {1:t}", saturday, saturday.addSecs(3600)), u"2:05 PM \u2014 3:05 PM"_qs},
        {Format(Ru, u"{0:t}", saturday), u"14:05"_qs},
        {Format(Inv, u"{0:yyyy-MM-dd HH:mm:ss.fff zzz}", saturday), u"2015-12-19 14:05:09.120 +03:00"_qs},
        {Format(Ru, u"{0:d}", saturday), u"19.12.2015"_qs},
        {Format(En, u"{0:'at' h:mm tt}", saturday), u"at 2:05 PM"_qs},
        {Format(En, u"{0:M/d/yy}", saturday), u"12/19/15"_qs},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, MalformedFormatsAreFormatErrors)
{
    // The bad patterns cover an open brace and quote, a stray closing brace, an unknown specifier,
    // and indexes that are no number, negative or past the single argument.
    const char16_t* patterns[] = {u"{0", u"{x}", u"}", u"{1}", u"{0:Q}", u"{0:'open}", u"{-1}"};
    for (const auto* pattern : patterns)
        EXPECT_THROW(Format(En, pattern, 1.5), FormatException) << QString::fromUtf16(pattern).toStdString();
    // D pads whole numbers, as 42 to 0042 with D4, and is refused for a double.
    EXPECT_THROW(Format(En, u"{0:D}", 1.5), FormatException);
    EXPECT_THROW(Format(En, u"{0:q}", QDateTime::currentDateTimeUtc()), FormatException);
}

} // namespace
} // namespace Tovrin::Globalization
