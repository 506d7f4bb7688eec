#pragma once

#include <optional>

#include <QString>
#include <QUrl>
#include <QVersionNumber>

namespace Tovrin::Tessavo::Common {

/// Absent, empty or only white space.
bool IsBlank(const std::optional<QString>& text);

/// Two to four dot-separated non-negative decimal numbers, nothing else.
std::optional<QVersionNumber> ParseVersion(const QString& text);

/// The text as an absolute http or https address with a host, or nothing.
std::optional<QUrl> ParseWebAddress(const std::optional<QString>& text);

} // namespace Tovrin::Tessavo::Common
