#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Parlotune {

/// Form-style encoding: a blank becomes "+", letters, digits and "-_.!~*'()" stay, every other
/// byte becomes "%" and two upper-case hexadecimal digits.
std::string urlEncode(std::string_view text);

/// The URL followed by "?" and the encoded parameters in name order, joined by "&"; the URL
/// alone when there are none. The URL itself is taken as it stands.
std::string buildUrl(const std::string& url, const std::map<std::string, std::string>& parameters);

/// Text that came from outside, fit for a log line: at most `limit` bytes, with control bytes,
/// quotes, backslashes and bytes above 0x7e escaped as "\xNN".
std::string escapeForLog(std::string_view bytes, size_t limit = 256);

} // namespace Parlotune
