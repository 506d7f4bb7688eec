#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Parlotune {

/// Receives each rendered log line without its line feed; runs on the logging thread.
using LogSink = std::function<void(std::string_view line)>;

/// Replaces where log lines go (standard error by default); an empty sink restores the default.
void setLogSink(LogSink sink);

/// Writes one printf-style line of at most 1023 bytes. The level (0 errors, 1 notices, 2 detail)
/// filters nothing. The format is always a literal: outside text travels as a "%s" argument.
[[gnu::format(printf, 2, 3)]] void logMessage(int32_t level, const char* format, ...);

} // namespace Parlotune
