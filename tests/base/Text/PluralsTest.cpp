/*
 * Checks how a number picks one form out of a text such as "day|days", for Russian with three
 * forms and for English and Turkish with two. The sign plays no part in the choice. A form that is
 * not there falls back to the first one, while a wholly empty text is refused with an exception.
 */
#include <climits>
#include <gtest/gtest.h>

#include "base/Text/EnglishPlurals.h"
#include "base/Text/RussianPlurals.h"
#include "base/Text/TurkishPlurals.h"
#include "platform/Errors.h"

namespace Tovrin::Text {
namespace {

// The forms stand in the order one, few, many. The last two digits are looked at before the last:
// 21 takes the first form and 22 the second, but 11 and 112 take the third.
TEST(PluralsTest, RussianChoosesOneFewOrMany)
{
    const RussianPlurals plurals;
    const QString forms = u"год|года|лет"_qs;
    struct Case
    {
        int number;
        QString form;
    };
    // INT_MIN needs care in the code under test, as its absolute value does not fit in an int.
    const Case cases[] = {
        {1, u"год"_qs},       {21, u"год"_qs},  {101, u"год"_qs}, {-1, u"год"_qs},  {1001, u"год"_qs},
        {2, u"года"_qs},      {3, u"года"_qs},  {4, u"года"_qs},  {22, u"года"_qs}, {-24, u"года"_qs},
        {104, u"года"_qs},    {0, u"лет"_qs},   {5, u"лет"_qs},   {11, u"лет"_qs},  {12, u"лет"_qs},
        {14, u"лет"_qs},      {111, u"лет"_qs}, {112, u"лет"_qs}, {-11, u"лет"_qs}, {20, u"лет"_qs},
        {INT_MAX, u"лет"_qs}, // 2147483647 ends in 47
        {INT_MIN, u"лет"_qs}, // 2147483648 ends in 48
    };
    for (const auto& c : cases)
        EXPECT_EQ(plurals.GetPluralForm(forms, c.number), c.form) << c.number;
}

TEST(PluralsTest, EnglishAndTurkishChooseOneOrOther)
{
    const EnglishPlurals english;
    const TurkishPlurals turkish;
    // The casts give both list entries one type, without which the loop's braced list would not
    // compile.
    for (const IPlurals* plurals :
         {static_cast<const IPlurals*>(&english), static_cast<const IPlurals*>(&turkish)}) {
        EXPECT_EQ(plurals->GetPluralForm(u"day|days"_qs, 1), u"day"_qs);
        EXPECT_EQ(plurals->GetPluralForm(u"day|days"_qs, -1), u"day"_qs);
        EXPECT_EQ(plurals->GetPluralForm(u"day|days"_qs, 0), u"days"_qs);
        // Here 21 counts as "other", where Russian would take the first form.
        EXPECT_EQ(plurals->GetPluralForm(u"day|days"_qs, 21), u"days"_qs);
        // A missing form falls back to the first.
        EXPECT_EQ(plurals->GetPluralForm(u"day"_qs, 2), u"day"_qs);
    }
}

TEST(PluralsTest, MissingFormsFallBackAndEmptyFormsAreRefused)
{
    const RussianPlurals plurals;
    EXPECT_EQ(plurals.GetPluralForm(u"год|года"_qs, 5), u"год"_qs);
    EXPECT_EQ(plurals.GetPluralForm(u"год|года"_qs, 3), u"года"_qs);
    // An empty piece is a valid form and comes back empty; the refusal below concerns a text with
    // nothing in it at all.
    EXPECT_EQ(plurals.GetPluralForm(u"|года|"_qs, 5), u""_qs);
    // Written as try and catch because the message is checked too: it must be the parameter's
    // name.
    try {
        plurals.GetPluralForm(QString(), 1);
        FAIL() << "empty forms must be refused";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "forms");
    }
}

} // namespace
} // namespace Tovrin::Text
