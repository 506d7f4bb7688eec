/*
 * Checks the two ways to make a colour, from hexadecimal text and from a packed number. They
 * differ on a zero alpha: the text form turns it into full opacity, the number form keeps it.
 */
#include "base/UI/ColorUtils.h"

#include <gtest/gtest.h>

namespace Tovrin::UI {
namespace {

TEST(ColorUtilsTest, FromHexString)
{
    struct Case
    {
        QString text;
        std::optional<QRgb> argb;
    };
    // The text holds six or eight characters after an optional single #. Blanks count towards that
    // length but add no digits: "#  FF00" has six, is read as FF00 and becomes opaque green.
    // Signs, an 0x prefix and blanks alone are refused even where the length fits.
    const Case cases[] = {
        {u"#FF0000"_qs, 0xFFFF0000},      {u"FF0000"_qs, 0xFFFF0000},     {u"#ff8000"_qs, 0xFFFF8000},
        {u"80FF0000"_qs, 0x80FF0000},     {u"#00FF0000"_qs, 0xFFFF0000}, // no alpha counts as opaque
        {u"#01020304"_qs, 0x01020304},    {u"#  FF00"_qs, 0xFF00FF00},   // blanks around the digits
        {u"#F00"_qs, std::nullopt},       {u"#GG0000"_qs, std::nullopt},  {u"#0xFF00"_qs, std::nullopt},
        {u"+FF0000"_qs, std::nullopt},    {u"##FF0000"_qs, std::nullopt}, {u"#FF00000"_qs, std::nullopt},
        {u"#FF0000000"_qs, std::nullopt}, {u"      "_qs, std::nullopt},   {u"#"_qs, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto color = ColorUtils::FromHexString(c.text);
        // Turned into an optional number so that one comparison covers both refused texts and
        // colours, alpha included.
        const auto argb = color ? std::optional<QRgb>(color->rgba()) : std::nullopt;
        EXPECT_EQ(argb, c.argb) << c.text.toStdString();
    }
}

TEST(ColorUtilsTest, FromArgbReadsAlphaRedGreenBlue)
{
    // Four different bytes, so swapped channels would show.
    const QColor color = ColorUtils::FromArgb(0x10203040);
    EXPECT_EQ(color.alpha(), 0x10);
    EXPECT_EQ(color.red(), 0x20);
    EXPECT_EQ(color.green(), 0x30);
    EXPECT_EQ(color.blue(), 0x40);
    EXPECT_EQ(ColorUtils::FromArgb(0x00FF0000).alpha(), 0); // only the text form takes 00 as opaque
}

} // namespace
} // namespace Tovrin::UI
