#pragma once

#include <string>
#include <string_view>

namespace Tovrin::Standin::Text {

/// The text with &, <, >, " and ' written as entities, fit for element text and attributes.
std::string EscapeXml(std::string_view text);

} // namespace Tovrin::Standin::Text
