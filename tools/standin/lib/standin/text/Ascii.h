#pragma once

#include <string>
#include <string_view>

namespace Tovrin::Standin::Text {

bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ToLowerAscii(std::string_view text);
/// Leading and trailing blanks, tabs and line breaks removed.
std::string_view Trim(std::string_view text);

} // namespace Tovrin::Standin::Text
