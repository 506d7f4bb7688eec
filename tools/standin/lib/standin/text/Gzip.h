#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tovrin::Standin::Text {

/// The content of one whole gzip member (RFC 1952) and nothing after it; nothing when the data is
/// broken, cut off or would inflate beyond the limit.
std::optional<std::string> Gunzip(std::string_view packed, std::size_t limit = 64u << 20);

} // namespace Tovrin::Standin::Text
