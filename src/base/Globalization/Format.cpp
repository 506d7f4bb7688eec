/*
 * Turns numbers, date-times and composite patterns into text for a given Culture. FormatList
 * splits a pattern into literals and items and hands each item to FormatArg::ToString, which picks
 * the number path or the date-time path by the stored type. On the number path a value becomes
 * plain decimal text, RoundText cuts that into Digits, and Compose adds the culture's sign,
 * separators and zero padding. On the date-time path standard letters are replaced by the
 * culture's patterns, which CustomDateTime then reads run by run. The functions share no state,
 * and a format they reject ends in FormatException.
 */
#include "base/Globalization/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/Errors.h"

namespace Tovrin::Globalization {
namespace {

// Marked noreturn so that a switch branch or a function may end with this call and need no return
// value after it.
[[noreturn]] void Malformed(QStringView format)
{
    throw FormatException("Format specifier was invalid: \"" + format.toString().toStdString() + "\"");
}

/// A number as decimal digits, before any grouping.
struct Digits
{
    // The sign is kept apart so that padding, grouping and carrying work on digits alone.
    bool negative = false;
    std::string whole;    ///< at least "0"
    std::string fraction; ///< exactly the digits asked for
};

/// Rounds a plain decimal text ("-12.3456") to `places` digits, halves away from zero.
Digits RoundText(std::string text, int places)
{
    // Works on characters, so no binary rounding creeps in. "-12.3456" at 2 places gives whole
    // "12" and fraction "3456"; the digit at index 2 is '5', so "1234" becomes "1235" and the
    // result is -12.35.
    Digits result;
    if (!text.empty() && text.front() == '-') {
        result.negative = true;
        text.erase(0, 1);
    }
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // Short fractions are filled with zeros, so the split below can count on at least `places`
    // digits.
    if (fraction.size() < std::size_t(places))
        fraction.append(std::size_t(places) - fraction.size(), '0');
    // Only the first dropped digit decides. It must be read before the resize cuts it off.
    const bool up = fraction.size() > std::size_t(places) && fraction[std::size_t(places)] >= '5';
    fraction.resize(std::size_t(places));
    // Whole and fraction are joined so that a carry can run across the decimal point.
    std::string all = whole + fraction;
    if (up) {
        std::size_t i = all.size();
        for (; i > 0; --i) {
            if (all[i - 1] == '9') {
                all[i - 1] = '0';
            } else {
                ++all[i - 1];
                break;
            }
        }
        // Every digit was a 9 and has turned to 0, so the carry needs a new leading digit: "9.99"
        // at 1 place goes from "99" to "00" to "100", which is then split into 10.0.
        if (i == 0)
            all.insert(0, 1, '1');
    }
    // The split counts from the end, because a carry may have made the whole part one digit
    // longer.
    result.whole = all.substr(0, all.size() - std::size_t(places));
    result.fraction = all.substr(all.size() - std::size_t(places));
    // For an all-zero whole part the search returns npos; the minimum turns that into the full
    // length, everything is erased, and the next step puts back a single "0".
    result.whole.erase(0, std::min(result.whole.find_first_not_of('0'), result.whole.size()));
    if (result.whole.empty())
        result.whole = "0";
    if (result.whole == "0" && result.fraction.find_first_not_of('0') == std::string::npos)
        result.negative = false; // no "-0.00"
    return result;
}

// Prints in fixed notation, never with an exponent, because RoundText reads only digits and a
// point. The extra digits show what the double really holds: 0.125 at 2 places becomes 0.13, but
// 1.005 is stored slightly below its written value and becomes 1.00.
std::string DoubleText(double value, int places)
{
    // Enough digits past the rounding place that only exact halves round up from a 5.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, std::min(places + 25, 340));
    return std::string(buffer.data(), result.ptr);
}

// The shortest text that reads back as the same double. It may come out in exponent form, as
// "1e+30" does, so callers must handle that before using RoundText.
std::string ShortestText(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Pads before grouping, so added zeros are grouped like other digits. A minWhole of 0 lets an
// empty whole part through, which prints ".5" rather than "0.5".
QString Compose(const Culture& culture, const Digits& digits, bool grouped, std::size_t minWhole = 1)
{
    std::string whole = digits.whole;
    if (whole.size() < minWhole)
        whole.insert(0, minWhole - whole.size(), '0');
    QString out;
    if (digits.negative)
        out += culture.Numbers().negativeSign;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // The distance to the end decides, not the distance from the start: "1234567" gets
        // separators before indexes 1 and 4, giving 1,234,567 with a comma. The test i > 0 keeps a
        // separator from leading "123".
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            out += culture.Numbers().groupSeparator;
        out += QChar(whole[i]);
    }
    if (!digits.fraction.empty()) {
        out += culture.Numbers().decimalSeparator;
        out += QString::fromLatin1(digits.fraction);
    }
    return out;
}

/// The value's digits, rounded to `places` (halves away from zero, as numbers are shown).
using Value = std::variant<std::int64_t, double, Decimal>;

// Each type has its own way to text. Integers skip double, which could not hold every 64-bit value
// exactly.
Digits DigitsOf(const Value& value, int places)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return RoundText(std::to_string(*integer), places);
    if (const auto* real = std::get_if<double>(&value))
        return RoundText(DoubleText(*real, places), places);
    // Decimal is rounded no finer than its MaxScale; when more places are asked for, RoundText
    // fills the rest with zeros.
    const auto& decimal = std::get<Decimal>(value);
    return RoundText(
        decimal.Round(std::min(places, Decimal::MaxScale), MidpointRounding::AwayFromZero).ToString(),
        places);
}

// Expects a value that is not finite. NaN is tested first because it compares false with 0 and
// would otherwise come out as infinity.
QString Special(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
}

// Reads the pattern once to collect literals, digit counts and the grouping flag, and only then
// rounds the value. With "#,##0.0#" the counts are minWhole 1, minFraction 1 and maxFraction 2,
// with grouping on.
QString CustomNumber(const Culture& culture, const Value& value, QStringView format)
{
    // Only the first section of "a;b;c" is used for every value.
    const qsizetype section = format.indexOf(u';');
    if (section >= 0)
        format = format.left(section);
    QString prefix, suffix;
    std::size_t minWhole = 0;
    int minFraction = 0, maxFraction = 0;
    bool grouped = false, inFraction = false, seenPlaceholder = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Literal text goes in front of the number until the first placeholder has been seen, and
        // behind it from then on.
        QString& literal = seenPlaceholder ? suffix : prefix;
        if (c == u'0' || c == u'#') {
            if (inFraction) {
                ++maxFraction;
                // A '0' also makes the '#' places before it mandatory: "0.#0" always shows two
                // digits.
                if (c == u'0')
                    minFraction = maxFraction;
            } else if (c == u'0' || minWhole > 0) {
                // A '#' counts only after a '0', so "##0" asks for one digit and "0##" for three.
                ++minWhole;
            }
            seenPlaceholder = true;
        } else if (c == u'.') {
            inFraction = true;
        } else if (c == u',') {
            // A comma is never printed as a literal; it turns grouping on only between the first
            // placeholder and the point.
            if (!inFraction && seenPlaceholder)
                grouped = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            if (end < 0)
                Malformed(format);
            literal += format.mid(i + 1, end - i - 1);
            // The loop's own increment then steps over the closing quote.
            i = end;
        } else if (c == u'\\') {
            if (++i >= format.size())
                Malformed(format);
            literal += format[i];
        } else {
            literal += c;
        }
    }
    if (const auto* real = std::get_if<double>(&value); real && !std::isfinite(*real))
        return Special(*real);
    Digits digits = DigitsOf(value, maxFraction);
    // Rounding used the longest allowed fraction, so optional zeros are dropped here: 1.5 with
    // "0.0#" goes from "50" to "5", and the '0' place stops it there.
    while (int(digits.fraction.size()) > minFraction && digits.fraction.back() == '0')
        digits.fraction.pop_back();
    // Without a mandatory whole digit a lone zero is left out, so 0.5 with "#.##" gives ".5".
    if (minWhole == 0 && digits.whole == "0")
        digits.whole.clear();
    return prefix + Compose(culture, digits, grouped, minWhole) + suffix;
}

// Tries the general form first, then a letter with a precision, and sends everything that has
// neither shape to CustomNumber.
QString FormatValue(const Culture& culture, const Value& value, QStringView format)
{
    const auto* real = std::get_if<double>(&value);
    // Must come first, since the digit code below cannot read "inf" or "nan".
    if (real && !std::isfinite(*real))
        return Special(*real);
    if (format.isEmpty() ||
        ((format[0] == u'G' || format[0] == u'g' || format[0] == u'R' || format[0] == u'r') &&
         format.size() == 1)) {
        std::string text;
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            text = std::to_string(*integer);
        else if (real)
            text = ShortestText(*real);
        else
            text = std::get<Decimal>(value).ToString();
        // RoundText cannot read an exponent, so such text is kept whole and only its point is
        // replaced.
        if (text.find_first_of("eE") != std::string::npos) {
            QString out = QString::fromLatin1(text);
            return out.replace(u'.', culture.Numbers().decimalSeparator);
        }
        // Asks for exactly the digits present, so nothing is rounded: "12.345" has length 6 and
        // its point at 2, which gives 6 - 2 - 1 = 3. Without a point the minimum picks the last
        // index and the result is 0.
        Digits digits = RoundText(text, int(text.size() - std::min(text.find('.'), text.size() - 1) - 1));
        // RoundText drops the sign of a zero; it is set again here, so a double of negative zero
        // shows as "-0" in this form.
        digits.negative = !text.empty() && text.front() == '-';
        return Compose(culture, digits, false);
    }
    const QChar kind = format[0].toUpper();
    int precision = -1;
    if (format.size() > 1) {
        bool ok = false;
        precision = format.mid(1).toInt(&ok);
        // The digit check on the second character refuses what toInt would accept, such as the
        // sign in "N+2".
        if (!ok || precision < 0 || precision > 99 || !format[1].isDigit())
            return CustomNumber(culture, value, format);
    }
    // Needed for patterns such as "00", whose tail parses as a precision, and for a lone "0" or
    // "#".
    if (!format[0].isLetter())
        return CustomNumber(culture, value, format);
    switch (kind.unicode()) {
    case u'N':
        return Compose(culture, DigitsOf(value, precision < 0 ? 2 : precision), true);
    case u'F':
        return Compose(culture, DigitsOf(value, precision < 0 ? 2 : precision), false);
    // Here the precision is the least number of whole digits, sign not counted: -42 with "D5"
    // gives -00042.
    case u'D': {
        const auto* integer = std::get_if<std::int64_t>(&value);
        if (!integer)
            Malformed(format);
        return Compose(culture, DigitsOf(value, 0), false, std::size_t(std::max(precision, 1)));
    }
    case u'X': {
        const auto* integer = std::get_if<std::int64_t>(&value);
        if (!integer)
            Malformed(format);
        // The unsigned cast shows a negative number as its 64-bit two's complement, so -1 becomes
        // sixteen f's. The case of the format letter sets the case of the digits.
        QString hex = QString::number(qulonglong(*integer), 16);
        if (format[0] == u'X')
            hex = hex.toUpper();
        return hex.rightJustified(std::max(precision, 1), u'0');
    }
    default:
        Malformed(format);
    }
}

QString Pad2(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Tells whether the pattern shows the day of the month, which CustomDateTime passes to MonthName
// as its genitive flag. Quoted and escaped letters do not count.
bool HasDayToken(QStringView format)
{
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote merely ends this scan; CustomDateTime throws when it reaches the
            // same quote.
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c == u'\\') {
            i += 2;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        // Runs of three or more are weekday names, so "dddd, MMMM" has no day number.
        if (c == u'd' && run <= 2)
            return true;
        i += run;
    }
    return false;
}

// Takes runs of one repeated character, whose length picks the form. Most cases fall through to
// the step past the run; quotes, backslash and percent move the index themselves and continue.
QString CustomDateTime(const Culture& culture, const QDateTime& value, QStringView format)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const bool genitive = HasDayToken(format);
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        switch (c.unicode()) {
        case u'd':
            out += run == 1   ? QString::number(date.day())
                   : run == 2 ? Pad2(date.day())
                              : culture.DayName(date.dayOfWeek(), run == 3);
            break;
        case u'M':
            out += run == 1   ? QString::number(date.month())
                   : run == 2 ? Pad2(date.month())
                              : culture.MonthName(date.month(), run == 3, genitive);
            break;
        case u'y':
            // The year 2005 gives "5" for y, "05" for yy, "2005" for yyyy and "02005" for yyyyy.
            out += run <= 2 ? (run == 1 ? QString::number(date.year() % 100) : Pad2(date.year() % 100))
                            : QString::number(date.year()).rightJustified(run, u'0');
            break;
        case u'H':
            out += run == 1 ? QString::number(time.hour()) : Pad2(time.hour());
            break;
        case u'h': {
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            out += run == 1 ? QString::number(hour) : Pad2(hour);
            break;
        }
        case u'm':
            out += run == 1 ? QString::number(time.minute()) : Pad2(time.minute());
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : Pad2(time.second());
            break;
        case u'f':
        case u'F': {
            if (run > 7)
                Malformed(format);
            // Milliseconds are padded to seven places and cut, not rounded: 45 ms becomes
            // "0450000", so "ff" gives "04". The capital form then drops trailing zeros and may
            // end up empty.
            QString digits = QString::number(time.msec()).rightJustified(3, u'0').append(u"0000").left(run);
            if (c == u'F') {
                while (digits.endsWith(u'0'))
                    digits.chop(1);
            }
            out += digits;
            break;
        }
        case u't': {
            const QString& designator = time.hour() < 12 ? culture.AmDesignator() : culture.PmDesignator();
            out += run == 1 ? designator.left(1) : designator;
            break;
        }
        case u'z': {
            // The offset comes in seconds. Sign and size are handled apart so that less than an
            // hour west keeps its minus: -1800 s is -30 minutes and gives "-00:30" for zzz.
            const int offset = value.offsetFromUtc() / 60;
            const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
            const int hours = std::abs(offset) / 60;
            out += sign + (run == 1   ? QString::number(hours)
                           : run == 2 ? Pad2(hours)
                                      : Pad2(hours) + u':' + Pad2(std::abs(offset) % 60));
            break;
        }
        case u':':
            out += QString(run, u':');
            break;
        case u'/':
            for (qsizetype k = 0; k < run; ++k)
                out += culture.DateSeparator();
            break;
        case u'\'':
        case u'"': {
            // Searches from the first quote of the run, so two quotes in a row are an empty
            // literal.
            const qsizetype end = format.indexOf(c, i + 1);
            if (end < 0)
                Malformed(format);
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        case u'\\':
            if (i + 1 >= format.size())
                Malformed(format);
            out += format[i + 1];
            i += 2;
            continue;
        // Prints nothing. It lets a single letter be read as a custom pattern: "%d" is two
        // characters long, so FormatDateTime does not take it for the standard "d".
        case u'%':
            i += 1;
            continue;
        default:
            out += QString(run, c);
        }
        i += run;
    }
    return out;
}

} // namespace

QString FormatNumber(const Culture& culture, const Decimal& value, QStringView format)
{
    return FormatValue(culture, value, format);
}

// A lone character is always a standard format; longer text goes to CustomDateTime as it is.
QString FormatDateTime(const Culture& culture, const QDateTime& value, QStringView format)
{
    if (format.size() == 1) {
        switch (format[0].unicode()) {
        case u'd':
            return CustomDateTime(culture, value, culture.ShortDatePattern());
        case u'D':
            return CustomDateTime(culture, value, culture.LongDatePattern());
        case u't':
            return CustomDateTime(culture, value, culture.ShortTimePattern());
        case u'T':
            return CustomDateTime(culture, value, culture.LongTimePattern());
        case u'g':
            // The joined pattern is a temporary that lives until the return expression is
            // finished, long enough for the view taken of it.
            return CustomDateTime(culture, value,
                                  culture.ShortDatePattern() + u' ' + culture.ShortTimePattern());
        case u'G':
            return CustomDateTime(culture, value,
                                  culture.ShortDatePattern() + u' ' + culture.LongTimePattern());
        default:
            Malformed(format);
        }
    }
    if (format.isEmpty())
        return FormatDateTime(culture, value, u"G");
    return CustomDateTime(culture, value, format);
}

QString FormatArg::ToString(const Culture& culture, QStringView format) const
{
    // The branches must be constexpr because Value cannot be built from a QString or QDateTime.
    // Text arguments ignore their format.
    return std::visit(
        [&](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, QString>)
                return value;
            else if constexpr (std::is_same_v<T, QDateTime>)
                return FormatDateTime(culture, value, format);
            else
                return FormatValue(culture, Value(value), format);
        },
        _value);
}

// Copies literal characters and replaces each item in turn. Inserted text is not scanned again, so
// braces inside an argument are harmless.
QString FormatList(const Culture& culture, QStringView pattern, std::initializer_list<FormatArg> args)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'}') {
                out += u'}';
                ++i;
                continue;
            }
            throw FormatException("Input string was not in a correct format.");
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == u'{') {
            out += u'{';
            ++i;
            continue;
        }
        // The first closing brace ends the item, so a format inside an item cannot contain one.
        const qsizetype close = pattern.indexOf(u'}', i + 1);
        if (close < 0)
            throw FormatException("Input string was not in a correct format.");
        const QStringView item = pattern.mid(i + 1, close - i - 1);
        // Only the first colon splits, so "{0:HH:mm}" keeps "HH:mm" whole. The comma is then
        // sought in the head alone, which keeps the one in "{0:#,##0}" from being read as an
        // alignment.
        const qsizetype colon = item.indexOf(u':');
        const QStringView head = colon < 0 ? item : item.left(colon);
        const QStringView format = colon < 0 ? QStringView() : item.mid(colon + 1);
        const qsizetype comma = head.indexOf(u',');
        bool ok = false;
        const int index = (comma < 0 ? head : head.left(comma)).trimmed().toInt(&ok);
        if (!ok || index < 0)
            throw FormatException("Input string was not in a correct format.");
        if (std::size_t(index) >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        int alignment = 0;
        if (comma >= 0) {
            alignment = head.mid(comma + 1).trimmed().toInt(&ok);
            if (!ok)
                throw FormatException("Input string was not in a correct format.");
        }
        QString text = (args.begin() + index)->ToString(culture, format);
        // A positive alignment pads on the left and a negative one on the right; text already
        // wider is not cut.
        if (alignment > 0)
            text = text.rightJustified(alignment, u' ');
        else if (alignment < 0)
            text = text.leftJustified(-alignment, u' ');
        out += text;
        i = close;
    }
    return out;
}

} // namespace Tovrin::Globalization
