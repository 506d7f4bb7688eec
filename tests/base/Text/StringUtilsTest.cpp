/*
 * Runs small text helpers through one table of inputs and results, then checks that null stays
 * null and empty stays empty. A second test switches the process-wide default locale to show that
 * the first letter is raised by that locale's rules.
 */
#include "base/Text/StringUtils.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace Tovrin::Text {
namespace {

TEST(StringUtilsTest, TouchUps)
{
    using Function = QString (*)(const QString&);
    struct Case
    {
        Function function;
        QString input;
        QString expected;
    };
    // Two rows start with a character outside the 16-bit range, stored as two QChars, so raising
    // just the first QChar would miss it. Runs of plain spaces shrink to one, but tabs stay and
    // also break a run. AppendWhiteSpace trims both ends and adds one space, unless nothing is
    // left.
    const Case cases[] = {
        {StringUtils::UppercaseFirst, u"комедия, драма"_qs, u"Комедия, драма"_qs},
        {StringUtils::UppercaseFirst, u"video"_qs, u"Video"_qs},
        {StringUtils::UppercaseFirst, u"1st"_qs, u"1st"_qs},
        {StringUtils::UppercaseFirst, u"\U0001D51Eb"_qs, u"\U0001D51Eb"_qs}, // no upper case
        {StringUtils::UppercaseFirst, u"\U00010428x"_qs, u"\U00010400x"_qs}, // Deseret, two halves
        {StringUtils::ReplaceSequentialSpaces, u"a     b  c d"_qs, u"a b c d"_qs},
        {StringUtils::ReplaceSequentialSpaces, u" \t  x\t\t"_qs, u" \t x\t\t"_qs},
        {StringUtils::ReplaceHyphenWithMinus, u"-5 - 3"_qs, u"\u22125 \u2212 3"_qs},
        {StringUtils::AppendWhiteSpace, u"  word \t"_qs, u"word "_qs},
        {StringUtils::AppendWhiteSpace, u" \t "_qs, u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.function(c.input), c.expected) << c.input.toStdString();
    for (const Function function : {StringUtils::UppercaseFirst, StringUtils::ReplaceSequentialSpaces,
                                    StringUtils::ReplaceHyphenWithMinus, StringUtils::AppendWhiteSpace}) {
        // Qt compares a null string equal to an empty one, so isNull is needed to tell them apart.
        EXPECT_TRUE(function(QString()).isNull());
        EXPECT_EQ(function(u""_qs), u""_qs);
    }
    // Blank input is trimmed to an empty string, not turned into a null one.
    EXPECT_FALSE(StringUtils::AppendWhiteSpace(u"  "_qs).isNull());
}

TEST(StringUtilsTest, UppercaseFirstFollowsTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Turkish raises i to the dotted İ; English gives I.
    EXPECT_EQ(StringUtils::UppercaseFirst(u"istanbul"_qs), u"İstanbul"_qs);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(StringUtils::UppercaseFirst(u"istanbul"_qs), u"Istanbul"_qs);
    // Later tests in the process would inherit the locale otherwise. The checks above are EXPECTs,
    // so this line runs even when one fails.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace Tovrin::Text
