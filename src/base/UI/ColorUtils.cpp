/*
 * Turns hex texts into colors: FromHexString drops one "#", checks the length, has ParseHex read
 * the digits and passes the ARGB value to FromArgb.
 */
#include "base/UI/ColorUtils.h"

namespace Tovrin::UI {
namespace {

// The white space that may surround a number: tab to carriage return and the blank.
bool IsNumberSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHex(QStringView text)
{
    while (!text.isEmpty() && IsNumberSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsNumberSpace(text.back()))
        text.chop(1);
    // Eight digits fill 32 bits, so the shifts below cannot push a digit out.
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const QChar c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

} // namespace

std::optional<QColor> ColorUtils::FromHexString(const QString& text)
{
    QStringView digits(text);
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    // Counted before ParseHex trims, so surrounding white space is part of the length.
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const auto value = ParseHex(digits);
    if (!value)
        return std::nullopt;
    // A zero top byte becomes opaque: "FF8000" and "00FF8000" both give 0xFFFF8000, and a fully
    // transparent color is never returned.
    const std::uint32_t argb = (*value & 0xFF000000U) == 0 ? *value | 0xFF000000U : *value;
    return FromArgb(argb);
}

QColor ColorUtils::FromArgb(std::uint32_t argb)
{
    // The QColor constructor taking a QRgb would ignore the alpha; fromRgba keeps it.
    return QColor::fromRgba(static_cast<QRgb>(argb));
}

} // namespace Tovrin::UI
