#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrin::Standin::Text {

/// The code points of a UTF-8 text, or nothing when it is not well-formed UTF-8
/// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

/// Lower case for the scripts the sample data uses: Latin (with Latin-1) and Cyrillic.
/// Other characters stay as they are. The text must be valid UTF-8.
std::string FoldCase(std::string_view text);

/// True when the text holds at least one Cyrillic letter.
bool HasCyrillic(std::string_view text);

/// The words of a text, split at anything that is no letter, digit or apostrophe.
std::vector<std::string> Words(std::string_view text);

} // namespace Tovrin::Standin::Text
