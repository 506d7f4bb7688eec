#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin::Standin::Protocol {

struct QueryPair
{
    std::string key;
    std::string value;
};

/// The marks that a writer leaves as they are, besides letters and digits.
enum class Marks : std::uint8_t
{
    /// - _ . ! * ( ): the app's form encoder.
    Form,
    /// - _ . ! ~ * ' ( ): the speech engine's encoder.
    Uri,
};

/// Reads a query string written by a form encoder, strictly: letters, digits and the writer's
/// marks travel as they are, a blank as "+", every other byte as "%" and two upper-case
/// hexadecimal digits. Anything else (a raw byte that should have been escaped, a lower-case or
/// broken escape, an escaped character that needs none, a value that is no UTF-8) throws a
/// ProtocolError.
std::vector<QueryPair> ParseFormQuery(std::string_view query, Marks marks = Marks::Form);

/// A value written as the form encoder writes it, the way ParseFormQuery reads it back.
std::string FormEscape(std::string_view value);

/// What a value must look like: nothing when it is fine, otherwise the reason it is not.
using ValueCheck = std::function<std::optional<std::string>(std::string_view value)>;

struct KeyRule
{
    std::string key;
    bool required = true;
    ValueCheck check;
};

/// The values of a checked query, by key.
class QueryValues
{
public:
    explicit QueryValues(std::map<std::string, std::string> values);
    std::optional<std::string> Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    /// The value of a key that the rules made required.
    const std::string& At(const std::string& key) const;

private:
    std::map<std::string, std::string> _values;
};

/// Checks the pairs against the rules: every key known and given once, in the rules' order,
/// each required key present and every value passing its check. Throws a ProtocolError naming the
/// first fault.
QueryValues CheckKeys(const std::vector<QueryPair>& pairs, const std::vector<KeyRule>& rules);

/// Checks of single values, with the reasons they give.
namespace Values {
ValueCheck Any();
ValueCheck NonEmpty();
ValueCheck Exactly(std::string expected);
/// One or more decimal digits.
ValueCheck Digits(std::size_t minimumLength = 1);
/// A positive decimal number written with "." and without group separators (2, 1.4).
ValueCheck PositiveDecimal();
/// A number written as "n6" in the invariant culture (1,500.000000), within [minimum, maximum].
ValueCheck SixDecimals(double minimum, double maximum);
/// A value that matches the whole regular expression; otherwise `reason`.
ValueCheck Pattern(const std::string& expression, std::string reason);
/// A language tag such as en, ru-RU or tr-TR.
ValueCheck LanguageTag();
} // namespace Values

/// The number that a value checked by SixDecimals stands for.
double ParseSixDecimals(std::string_view value);

} // namespace Tovrin::Standin::Protocol
