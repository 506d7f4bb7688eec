/*
 * Parses a query string strictly, checks its keys and values against an ordered list of rules, and
 * escapes values for the way out. Parsing and escaping share one test for the characters that
 * travel as they are, which keeps them in step. Parsing keeps pairs in their order and leaves
 * duplicates in place; the key check needs that order, refuses repeats and yields a lookup by key.
 * The value checks are small function objects that return a reason on failure and nothing on
 * success.
 */
#include "standin/protocol/Query.h"

#include <charconv>
#include <regex>

#include "standin/protocol/ProtocolError.h"
#include "standin/text/Utf8.h"

namespace Tovrin::Standin::Protocol {

namespace {

// The URI set adds the tilde and the apostrophe to the form set. The test works in both
// directions: such a character may stand bare, and its escape is refused.
bool StaysAsItIs(unsigned char c, Marks marks)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')' ||
           (marks == Marks::Uri && (c == '~' || c == '\''));
}

// Lower-case digits give -1 as well, which is how an escape such as %2b gets refused.
int UpperHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// For error messages: visible ASCII appears in quotes, while a space, a control character or a
// non-ASCII byte appears as its number, so a space reads byte 0x20.
std::string Printable(unsigned char c)
{
    if (c > 0x20 && c < 0x7F)
        return std::string("'") + static_cast<char>(c) + "'";
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + digits[c >> 4] + digits[c & 0xF];
}

std::string DecodeValue(std::string_view text, std::string_view key, Marks marks)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Tested before the set of bare characters, since a plus means a space here; a real plus
        // has to come as %2B.
        if (c == '+') {
            result.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: in a value of length 2 such as %4, the index 0
            // + 2 already reaches the end.
            if (i + 2 >= text.size())
                throw ProtocolError("query value of '" + std::string(key) + "' ends inside a %-escape");
            const int high = UpperHexDigit(text[i + 1]);
            const int low = UpperHexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                throw ProtocolError("query value of '" + std::string(key) + "' has the escape '" +
                                    std::string(text.substr(i, 3)) +
                                    "': escapes are '%' and two upper-case hexadecimal digits");
            }
            const auto decoded = static_cast<unsigned char>(high * 16 + low);
            // An escape that was not needed is an error too: %41 is refused because the letter A
            // travels bare. A space is not in that set, so %20 is accepted beside the plus.
            if (StaysAsItIs(decoded, marks)) {
                throw ProtocolError("query value of '" + std::string(key) + "' escapes " +
                                    Printable(decoded) + " as '" + std::string(text.substr(i, 3)) +
                                    "', which travels unescaped");
            }
            result.push_back(static_cast<char>(decoded));
            // Skips the two digits; the loop itself steps over the percent sign.
            i += 2;
        } else if (StaysAsItIs(c, marks)) {
            result.push_back(static_cast<char>(c));
        } else {
            throw ProtocolError("query value of '" + std::string(key) + "' holds " + Printable(c) +
                                " unescaped: it must travel as a %-escape" + (c == ' ' ? " or '+'" : ""));
        }
    }
    // Only the whole value can be checked, because one character may be spread over several
    // escapes, as in %D0%96.
    if (!Text::IsValidUtf8(result))
        throw ProtocolError("query value of '" + std::string(key) + "' is not UTF-8 once unescaped");
    return result;
}

bool IsKeyCharacter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::vector<QueryPair> ParseFormQuery(std::string_view query, Marks marks)
{
    std::vector<QueryPair> pairs;
    if (query.empty())
        return pairs;
    std::size_t start = 0;
    // The comparison includes the length so that a trailing '&' gets one more turn and is reported
    // as an empty pair. For 'a=1' the start becomes 4 after the only pair, past the length of 3,
    // and the loop ends.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const auto pair = query.substr(start, end - start);
        if (pair.empty())
            throw ProtocolError("query has an empty pair (a stray '&')");
        // The first equals sign divides the pair. Another one in the value is refused by the
        // decoder, because it has to be escaped.
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            throw ProtocolError("query pair '" + std::string(pair) + "' has no '='");
        const auto key = pair.substr(0, equals);
        if (key.empty())
            throw ProtocolError("query pair '" + std::string(pair) + "' has no key");
        for (const char c : key) {
            if (!IsKeyCharacter(static_cast<unsigned char>(c)))
                throw ProtocolError("query key '" + std::string(key) + "' holds " +
                                    Printable(static_cast<unsigned char>(c)));
        }
        pairs.push_back({std::string(key), DecodeValue(pair.substr(equals + 1), key, marks)});
        start = end + 1;
    }
    return pairs;
}

// The result reads back to the same text under the form marks if the input is UTF-8. For example,
// 'a b&' becomes 'a+b%26'. The URI marks would refuse an escaped tilde.
std::string FormEscape(std::string_view value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : value) {
        // The unsigned type keeps the shift and the table index in range for bytes from 0x80 up,
        // where a plain char may be negative.
        const auto byte = static_cast<unsigned char>(c);
        if (StaysAsItIs(byte, Marks::Form)) {
            result.push_back(c);
        } else if (byte == ' ') {
            result.push_back('+');
        } else {
            result.push_back('%');
            result.push_back(digits[byte >> 4]);
            result.push_back(digits[byte & 0xF]);
        }
    }
    return result;
}

QueryValues::QueryValues(std::map<std::string, std::string> values)
    : _values(std::move(values))
{}

std::optional<std::string> QueryValues::Get(const std::string& key) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return std::nullopt;
    return found->second;
}

bool QueryValues::Has(const std::string& key) const
{
    return _values.contains(key);
}

// A missing key throws std::out_of_range, not a ProtocolError, so this is for keys that the rules
// require or that were tested before. The reference lives as long as this object.
const std::string& QueryValues::At(const std::string& key) const
{
    return _values.at(key);
}

// Walks the pairs once while moving forward through the rules. With rules a (required), b
// (optional) and c (required), the pairs a, c pass because b may be skipped; c alone fails, as a
// is missing before it.
QueryValues CheckKeys(const std::vector<QueryPair>& pairs, const std::vector<KeyRule>& rules)
{
    std::map<std::string, std::string> values;
    // Index of the first rule that may still match; the rules before it are used up or skipped.
    std::size_t next = 0;
    for (const auto& [key, value] : pairs) {
        std::size_t index = 0;
        while (index < rules.size() && rules[index].key != key)
            ++index;
        if (index == rules.size())
            throw ProtocolError("query key '" + key + "' is not part of this request");
        // Comes before the order test, because a repeated key also lies behind the current place
        // and would get the wrong message.
        if (values.contains(key))
            throw ProtocolError("query key '" + key + "' is given twice");
        if (index < next)
            throw ProtocolError("query key '" + key + "' comes after '" + rules[next - 1].key +
                                "', but belongs before it");
        for (std::size_t skipped = next; skipped < index; ++skipped) {
            if (rules[skipped].required)
                throw ProtocolError("query key '" + rules[skipped].key + "' is missing before '" + key + "'");
        }
        // A rule may carry no check, and then any value passes.
        if (rules[index].check) {
            if (const auto fault = rules[index].check(value))
                throw ProtocolError("query key '" + key + "' = '" + value + "': " + *fault);
        }
        values.emplace(key, value);
        next = index + 1;
    }
    // Required rules behind the last given key were not reached above; with an empty query that
    // means all of them.
    for (std::size_t rest = next; rest < rules.size(); ++rest) {
        if (rules[rest].required)
            throw ProtocolError("query key '" + rules[rest].key + "' is missing");
    }
    return QueryValues(std::move(values));
}

namespace Values {

ValueCheck Any()
{
    return [](std::string_view) { return std::optional<std::string>{}; };
}

ValueCheck NonEmpty()
{
    return [](std::string_view value) -> std::optional<std::string> {
        if (value.empty())
            return "must not be empty";
        return std::nullopt;
    };
}

ValueCheck Exactly(std::string expected)
{
    return [expected = std::move(expected)](std::string_view value) -> std::optional<std::string> {
        if (value != expected)
            return "must be '" + expected + "'";
        return std::nullopt;
    };
}

ValueCheck Digits(std::size_t minimumLength)
{
    return [minimumLength](std::string_view value) -> std::optional<std::string> {
        // The separate test for an empty value matters when the minimum is 0: the search for a
        // foreign character finds none in an empty text.
        const bool digits = value.size() >= minimumLength && !value.empty() &&
                            value.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits)
            return "must be at least " + std::to_string(minimumLength) + " decimal digit(s)";
        return std::nullopt;
    };
}

ValueCheck PositiveDecimal()
{
    return [](std::string_view value) -> std::optional<std::string> {
        static const std::regex pattern(R"(^[0-9]+(\.[0-9]+)?$)");
        // The form is tested first because from_chars stops quietly at the first character it
        // cannot use. '1.25' passes, '.5' and '1,5' do not.
        if (!std::regex_match(value.begin(), value.end(), pattern))
            return "must be a decimal number with '.' and no group separators";
        double number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        // Texts such as '0' and '0.0' fit the pattern and are refused only here.
        if (number <= 0)
            return "must be greater than 0";
        return std::nullopt;
    };
}

ValueCheck SixDecimals(double minimum, double maximum)
{
    return [minimum, maximum](std::string_view value) -> std::optional<std::string> {
        // Groups are compulsory and leading zeros are not allowed: '1,234.500000' fits,
        // '1234.500000' and '01.500000' do not.
        static const std::regex pattern(R"(^-?(0|[1-9][0-9]{0,2}(,[0-9]{3})*)\.[0-9]{6}$)");
        if (!std::regex_match(value.begin(), value.end(), pattern))
            return "must have exactly six decimals after '.', with ',' between groups of three digits";
        const double number = ParseSixDecimals(value);
        // Both limits are themselves allowed, so a latitude of exactly 90 passes.
        if (number < minimum || number > maximum)
            return "must lie between " + std::to_string(minimum) + " and " + std::to_string(maximum);
        return std::nullopt;
    };
}

ValueCheck Pattern(const std::string& expression, std::string reason)
{
    // The expression is compiled when the check is made, not at each use, so a malformed one
    // throws std::regex_error while the rules are built. The match has to cover the whole value.
    return [pattern = std::regex(expression),
            reason = std::move(reason)](std::string_view value) -> std::optional<std::string> {
        if (!std::regex_match(value.begin(), value.end(), pattern))
            return reason;
        return std::nullopt;
    };
}

ValueCheck LanguageTag()
{
    // Accepts 'en' and 'zh-Hans-CN' but not 'ru_RU'. Only the form is tested, not whether the
    // language exists.
    return Pattern(R"(^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$)", "must be a language tag such as ru-RU");
}

} // namespace Values

// Removes the group commas, at which from_chars would stop: '1,234.500000' gives 1234.5. It
// reports no error and returns 0 for text that does not begin with a number, so the format has to
// be checked beforehand.
double ParseSixDecimals(std::string_view value)
{
    std::string plain;
    for (const char c : value) {
        if (c != ',')
            plain.push_back(c);
    }
    double number = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return number;
}

} // namespace Tovrin::Standin::Protocol
