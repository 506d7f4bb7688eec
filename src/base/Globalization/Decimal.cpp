/*
 * Does decimal arithmetic on a big-integer mantissa and a power-of-ten scale. Sums and products
 * are computed exactly and then pass through FromParts, which rounds them to fit or throws.
 * Division picks its own scale, since a quotient may never end. Operations that cannot leave the
 * range, such as Round or negation, use the private constructor, which checks nothing. Culture
 * text is rewritten to invariant text for the core TryParse, and FromDouble takes the same way
 * through text.
 */
#include "base/Globalization/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

using Integer = Decimal::Integer;

// 2^96 - 1 is 79228162514264337593543950335, a number of 29 digits. Some 29-digit mantissas are
// therefore still too large.
const Integer& MaxMantissa()
{
    static const Integer max = (Integer(1) << 96) - 1;
    return max;
}

// The table holds 10^0 to 10^79 and is built once, on first use. Any other exponent throws
// OverflowException, so callers must keep their scale differences within it.
const Integer& PowerOfTen(int exponent)
{
    static const auto powers = [] {
        std::array<Integer, 80> table;
        table[0] = 1;
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = table[i - 1] * 10;
        return table;
    }();
    if (exponent < 0 || std::size_t(exponent) >= powers.size())
        throw OverflowException("Value was either too large or too small for a Decimal.");
    return powers[std::size_t(exponent)];
}

/// |value| as a number of its own: the library's abs() is an expression that keeps a reference
/// to a temporary of its own past the call.
Integer Magnitude(const Integer& value)
{
    return value.sign() < 0 ? Integer(-value) : value;
}

/// numerator / denominator rounded to an integer; the denominator is positive.
Integer DivideRounded(const Integer& numerator, const Integer& denominator, MidpointRounding mode)
{
    Integer quotient;
    Integer remainder;
    // The quotient is cut toward zero and the remainder takes the numerator's sign, hence the
    // magnitude in the test and the signed step afterwards.
    boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
    if (remainder.is_zero())
        return quotient;
    const Integer twice = Magnitude(remainder) * 2;
    // Compares twice the remainder with the denominator to avoid fractions. 25 / 10 leaves 2 and
    // 5, a tie: ToEven keeps 2, AwayFromZero gives 3. 35 / 10 gives 4 in both modes.
    const bool up = twice > denominator ||
                    (twice == denominator && (mode == MidpointRounding::AwayFromZero || (quotient & 1) != 0));
    if (up)
        quotient += numerator.sign() < 0 ? -1 : 1;
    return quotient;
}

int DigitCount(const Integer& value)
{
    if (value.is_zero())
        return 1;
    return int(Magnitude(value).str().size());
}

} // namespace

DivideByZeroException::DivideByZeroException()
    : std::domain_error("Attempted to divide by zero.")
{}

Decimal Decimal::FromParts(Integer mantissa, int scale)
{
    // A negative scale means trailing zeros: mantissa 125 with scale -1 becomes 1250 with scale 0.
    if (scale < 0) {
        mantissa *= PowerOfTen(-scale);
        scale = 0;
    }
    if (scale > MaxScale) {
        mantissa = DivideRounded(mantissa, PowerOfTen(scale - MaxScale), MidpointRounding::ToEven);
        scale = MaxScale;
    }
    if (Magnitude(mantissa) > MaxMantissa()) {
        // Drop just enough fraction digits, rounding once from the exact value.
        int drop = std::max(1, DigitCount(mantissa) - 29);
        // The first guess can be one digit short. Thirty nines lose one digit and round up to
        // 10^29, still too large, so a second digit goes. Each try starts from the unreduced
        // mantissa, so the roundings do not add up. Needing more digits than the fraction has
        // means that the integer part does not fit.
        for (;; ++drop) {
            if (drop > scale)
                throw OverflowException("Value was either too large or too small for a Decimal.");
            Integer reduced = DivideRounded(mantissa, PowerOfTen(drop), MidpointRounding::ToEven);
            if (Magnitude(reduced) <= MaxMantissa()) {
                mantissa = std::move(reduced);
                scale -= drop;
                break;
            }
        }
    }
    return Decimal(std::move(mantissa), scale);
}

Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value))
        throw OverflowException("Value was either too large or too small for a Decimal.");
    // One digit before the point and 14 after it make 15 significant digits. 0.1 is written as
    // 1.00000000000000e-01, and Normalized strips the zeros again.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    return Parse(std::string_view(buffer.data(), std::size_t(result.ptr - buffer.data()))).Normalized();
}

// Gives nothing for malformed text but throws OverflowException for a well-formed number that is
// too large, so callers that want no exception must catch it.
std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    Integer mantissa;
    std::uint64_t chunk = 0;
    int chunkDigits = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    // Digits are gathered in a 64-bit chunk, which 18 digits cannot overflow, so the slower
    // big-integer multiplication runs once per chunk and not once per digit.
    const auto flush = [&] {
        if (chunkDigits > 0) {
            mantissa = mantissa * PowerOfTen(chunkDigits) + chunk;
            chunk = 0;
            chunkDigits = 0;
        }
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            chunk = chunk * 10 + std::uint64_t(c - '0');
            if (++chunkDigits == 18)
                flush();
            ++digits;
            if (inFraction)
                ++fractionDigits;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    flush();
    // ".5" is accepted, while "." and "5." are not.
    if (digits == 0 || (inFraction && fractionDigits == 0))
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        // from_chars reads a "-" but no "+", so the plus is skipped by hand.
        if (i < text.size() && text[i] == '+')
            ++i;
        const auto parsed = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (parsed.ec != std::errc{} || parsed.ptr == text.data() + i)
            return std::nullopt;
        i = std::size_t(parsed.ptr - text.data());
        // Far past both limits below, and small enough that the scale cannot overflow.
        exponent = std::clamp<std::int64_t>(exponent, -1'000'000, 1'000'000);
    }
    if (i != text.size())
        return std::nullopt;
    if (negative)
        mantissa = -mantissa;
    // Zero is settled before the range tests, so "0e500" is zero and no overflow. "0.00" keeps its
    // two places.
    if (mantissa.is_zero())
        return Decimal(Integer(0), int(std::clamp<std::int64_t>(fractionDigits - exponent, 0, MaxScale)));
    // "1.25e3" has two fraction digits and exponent 3, so mantissa 125 gets scale -1, which is
    // 1250.
    const std::int64_t scale = fractionDigits - exponent;
    if (scale > 200) // far below the smallest step of 10^-28
        return Decimal(Integer(0), MaxScale);
    // The mantissa is not zero here, so the value is at least 10^61, far beyond the largest
    // Decimal.
    if (scale < -60)
        throw OverflowException("Value was either too large or too small for a Decimal.");
    return FromParts(std::move(mantissa), int(scale));
}

Decimal Decimal::Parse(std::string_view text)
{
    auto value = TryParse(text);
    if (!value)
        throw FormatException("Input string was not in a correct format.");
    return *std::move(value);
}

std::optional<Decimal> Decimal::TryParse(QStringView text, NumberStyles styles, const NumberSymbols& symbols)
{
    // White space goes before the sign is looked for, so " -5" parses but "- 5" does not.
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
        while (!text.isEmpty() && text.front().isSpace())
            text = text.mid(1);
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
    bool negative = false;
    bool signed_ = false;
    const auto takeSign = [&](bool leading) {
        for (const auto& [sign, isNegative] : {std::pair{QStringView(symbols.negativeSign), true},
                                               std::pair{QStringView(symbols.positiveSign), false}}) {
            // Every text starts with an empty string, so an empty sign would match always.
            if (sign.isEmpty())
                continue;
            if (leading ? text.startsWith(sign) : text.endsWith(sign)) {
                text = leading ? text.mid(sign.size()) : text.chopped(sign.size());
                negative = isNegative;
                signed_ = true;
                return;
            }
        }
    };
    if (HasStyle(styles, NumberStyles::AllowLeadingSign))
        takeSign(true);
    // At most one sign is taken. In "-5-" the second one stays in the text and the loop below
    // rejects it.
    if (!signed_ && HasStyle(styles, NumberStyles::AllowTrailingSign))
        takeSign(false);

    // Bring the rest to the invariant form that the core parser reads.
    std::string plain;
    plain.reserve(std::size_t(text.size()) + 1);
    if (negative)
        plain += '-';
    bool seenPoint = false;
    bool seenExponent = false;
    // Only ASCII digits are taken. With Russian symbols and the Number style, "1234,50" grouped by
    // U+00A0 after the 1 becomes "1234.50".
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            plain += char(c.unicode());
            ++i;
        } else if (!seenPoint && !seenExponent && HasStyle(styles, NumberStyles::AllowDecimalPoint) &&
                   !symbols.decimalSeparator.isEmpty() && text.mid(i).startsWith(symbols.decimalSeparator)) {
            plain += '.';
            seenPoint = true;
            i += symbols.decimalSeparator.size();
        } else if (!seenPoint && !seenExponent && HasStyle(styles, NumberStyles::AllowThousands) &&
                   !symbols.groupSeparator.isEmpty() && text.mid(i).startsWith(symbols.groupSeparator) &&
                   plain.size() > (negative ? 1u : 0u)) {
            // A group separator is dropped wherever it follows a digit of the integer part. Group
            // sizes are not checked, so "1,2,3" is 123.
            i += symbols.groupSeparator.size();
        } else if (!seenExponent && HasStyle(styles, NumberStyles::AllowExponent) &&
                   (c == u'e' || c == u'E') && plain.size() > (negative ? 1u : 0u)) {
            plain += 'e';
            seenExponent = true;
            ++i;
            if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
                plain += char(text[i++].unicode());
        } else {
            return std::nullopt;
        }
    }
    if (!plain.empty() && plain.back() == '.')
        plain += '0'; // "5." is five
    // Unlike the core parser, this overload reports a number that is too large as nothing.
    try {
        return TryParse(plain);
    } catch (const OverflowException&) {
        return std::nullopt;
    }
}

std::string Decimal::ToString() const
{
    std::string digits = Magnitude(_mantissa).str();
    if (_scale > 0) {
        // Pads so that a digit remains before the point: mantissa 5 with scale 2 becomes "005",
        // then "0.05". The sign is added last so that it does not count as a digit.
        if (digits.size() <= std::size_t(_scale))
            digits.insert(0, std::size_t(_scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(_scale), 1, '.');
    }
    if (_mantissa.sign() < 0)
        digits.insert(0, 1, '-');
    return digits;
}

Decimal Decimal::Round(int decimals, MidpointRounding mode) const
{
    if (decimals < 0 || decimals > MaxScale)
        throw ArgumentOutOfRangeException("decimals",
                                          "Decimal can only round to between 0 and 28 digits of precision.");
    // Never pads: 2.5 rounded to two places stays 2.5.
    if (decimals >= _scale)
        return *this;
    // 2.345 to two places is 2345 / 10, a tie: 2.34 to even, 2.35 away from zero.
    return Decimal(DivideRounded(_mantissa, PowerOfTen(_scale - decimals), mode), decimals);
}

Decimal Decimal::Normalized() const
{
    Integer mantissa = _mantissa;
    int scale = _scale;
    // Stops at scale 0, so 2.500 becomes 2.5 but 100 stays 100.
    while (scale > 0 && Integer(mantissa % 10).is_zero()) {
        mantissa /= 10;
        --scale;
    }
    return Decimal(std::move(mantissa), scale);
}

Decimal Decimal::Truncated() const
{
    // Big-integer division cuts toward zero, so -2.7 gives -2.
    return Decimal(_mantissa / PowerOfTen(_scale), 0);
}

std::int64_t Decimal::ToInt64() const
{
    const Integer whole = _mantissa / PowerOfTen(_scale);
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        throw OverflowException("Value was either too large or too small for an Int64.");
    return whole.convert_to<std::int64_t>();
}

double Decimal::ToDouble() const
{
    // Reading the exact text rounds once, to the nearest double. Dividing a rounded mantissa by a
    // power of ten could round twice.
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Decimal Decimal::operator-() const
{
    return Decimal(-_mantissa, _scale);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a._scale, b._scale);
    // Both mantissas are brought to the larger scale, which the sum keeps if it fits: 1.50 + 0.5
    // is 150 + 50 at scale 2, so 2.00.
    return Decimal::FromParts(
        a._mantissa * PowerOfTen(scale - a._scale) + b._mantissa * PowerOfTen(scale - b._scale), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // The scales add up: 1.5 * 0.20 is 300 at scale 3, so 0.300.
    return Decimal::FromParts(a._mantissa * b._mantissa, a._scale + b._scale);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.IsZero())
        throw DivideByZeroException();
    // DivideRounded needs a positive denominator, so the divisor's sign moves to the numerator.
    const Integer denominator = Magnitude(b._mantissa);
    const Integer numerator = b._mantissa.sign() < 0 ? Integer(-a._mantissa) : a._mantissa;
    // The quotient at `scale` places is numerator * 10^(scale - a.scale + b.scale) / denominator.
    const auto quotientAt = [&](int scale) {
        const int shift = scale - a._scale + b._scale;
        if (shift >= 0)
            return DivideRounded(numerator * PowerOfTen(shift), denominator, MidpointRounding::ToEven);
        return DivideRounded(numerator, denominator * PowerOfTen(-shift), MidpointRounding::ToEven);
    };
    int scale = Decimal::MaxScale;
    // Tries all 28 places first and gives up places until the quotient fits. 100 / 3 has 30 digits
    // at 28 places, so it ends with 27. Each try divides the exact operands anew, so the result is
    // rounded once.
    Integer quotient = quotientAt(scale);
    if (Magnitude(quotient) > MaxMantissa()) {
        scale = std::max(0, scale - std::max(1, DigitCount(quotient) - 29));
        for (quotient = quotientAt(scale); Magnitude(quotient) > MaxMantissa();
             quotient = quotientAt(scale)) {
            if (scale == 0)
                throw OverflowException("Value was either too large or too small for a Decimal.");
            --scale;
        }
    }
    const int preferred = std::max(0, a._scale - b._scale);
    // 1 / 4 comes out with 28 places and shrinks to 0.25, while 2.50 / 1 stops at the scale
    // difference 2 and stays 2.50.
    while (scale > preferred && Integer(quotient % 10).is_zero()) {
        quotient /= 10;
        --scale;
    }
    return Decimal(std::move(quotient), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // At a common scale the mantissas compare exactly: 2.5 and 2.50 are both 250. The integers
    // grow as needed, so nothing is rounded here.
    const int scale = std::max(a._scale, b._scale);
    const Integer left = a._mantissa * PowerOfTen(scale - a._scale);
    const Integer right = b._mantissa * PowerOfTen(scale - b._scale);
    return left.compare(right) <=> 0;
}

} // namespace Tovrin::Globalization
