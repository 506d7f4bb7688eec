#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tovrin::Standin::Text {

bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ToLowerAscii(std::string_view text);
/// Leading and trailing blanks, tabs and line breaks removed.
std::string_view Trim(std::string_view text);
/// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char c);
/// Every `placeholder` in the text replaced by `value`.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);
/// A 32-bit FNV-1a hash, stable across runs: the same text always names the same picture or page.
std::uint32_t StableHash(std::string_view text);
/// StableHash as eight lower-case hexadecimal digits, fit for a path.
std::string HashName(std::string_view text);

} // namespace Tovrin::Standin::Text
