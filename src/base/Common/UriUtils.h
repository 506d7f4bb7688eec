#pragma once

#include <optional>

#include <QString>
#include <QUrl>

namespace Tovrin::Common {

class UriUtils
{
public:
    UriUtils() = delete;

    /// The text as an absolute URI. A text without a scheme becomes an http URI when its host
    /// ends in a known top-level domain (example.ru/path); "//host" links and everything else
    /// give nothing.
    static std::optional<QUrl> ToAbsoluteUri(const QString& text);
    static bool IsValidUri(const QString& text);
};

} // namespace Tovrin::Common
