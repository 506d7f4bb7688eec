#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QString>

namespace Tovrin::Globalization {

/// A decimal result beyond the range of `Decimal`.
class OverflowException : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

/// A decimal division by zero.
class DivideByZeroException : public std::domain_error
{
public:
    DivideByZeroException();
};

enum class MidpointRounding
{
    ToEven,
    AwayFromZero,
};

/// What a decimal text may contain besides its digits.
enum class NumberStyles : unsigned
{
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    /// White space, a leading sign and a decimal point.
    Amount = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign | AllowDecimalPoint,
    /// Amount, with a trailing sign and thousands separators.
    Number = Amount | AllowTrailingSign | AllowThousands,
    /// Number, with an exponent.
    Any = Number | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b)
{
    return NumberStyles(unsigned(a) | unsigned(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag)
{
    return (unsigned(styles) & unsigned(flag)) != 0;
}

/// The separators and signs of numbers in one culture.
struct NumberSymbols
{
    QString decimalSeparator = QStringLiteral(".");
    QString groupSeparator = QStringLiteral(",");
    QString negativeSign = QStringLiteral("-");
    QString positiveSign = QStringLiteral("+");
};

/// An exact decimal number: an integer of at most 96 bits and a scale of 0 to 28 decimal places.
/// Results are rounded to fit (midpoint to even); a result whose integer part does not fit is an
/// OverflowException. The scale is kept, so 2.50 and 2.5 are equal but print differently.
class Decimal
{
public:
    using Integer = boost::multiprecision::cpp_int;
    static constexpr int MaxScale = 28;

    Decimal() = default;
    template <std::integral T>
    Decimal(T value) // NOLINT(google-explicit-constructor): integers are exact decimals
        : _mantissa(value)
    {}

    /// mantissa / 10^scale, rounded and checked like an arithmetic result.
    static Decimal FromParts(Integer mantissa, int scale);
    /// The double rounded to 15 significant digits, without trailing zeros; NaN and infinities overflow.
    static Decimal FromDouble(double value);

    /// Invariant text: an optional "-", digits, an optional "." with digits and an optional
    /// exponent. Throws FormatException for any other text and OverflowException when too large.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);
    /// A text of the given styles with the culture's separators; nothing when it does not parse.
    static std::optional<Decimal> TryParse(QStringView text, NumberStyles styles,
                                           const NumberSymbols& symbols = {});

    /// Invariant text with the scale kept: "-12.50".
    std::string ToString() const;
    QString ToQString() const { return QString::fromLatin1(ToString()); }

    const Integer& Mantissa() const { return _mantissa; }
    int Scale() const { return _scale; }
    int Sign() const { return _mantissa.sign(); }
    bool IsZero() const { return _mantissa.is_zero(); }

    /// Rounds to `decimals` places (0 to 28, else ArgumentOutOfRangeException "decimals").
    Decimal Round(int decimals, MidpointRounding mode = MidpointRounding::ToEven) const;
    /// The same value with trailing zeros of the fraction dropped.
    Decimal Normalized() const;
    /// The integer part, toward zero.
    Decimal Truncated() const;
    /// The integer part as a 64-bit integer; OverflowException outside its range.
    std::int64_t ToInt64() const;
    double ToDouble() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// The quotient to as many places as fit (at most 28), trailing zeros dropped down to the
    /// difference of the scales. Division by zero throws DivideByZeroException.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    Decimal(Integer mantissa, int scale)
        : _mantissa(std::move(mantissa))
        , _scale(scale)
    {}

    Integer _mantissa;
    int _scale = 0;
};

} // namespace Tovrin::Globalization
