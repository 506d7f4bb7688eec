#pragma once

#include <QString>

namespace Tovrin::Text {

/// Touch-ups of display texts; each returns a null or empty text unchanged unless said otherwise.
class StringUtils
{
public:
    StringUtils() = delete;

    /// The first character upper-cased by the rules of the current locale.
    static QString UppercaseFirst(const QString& text);
    /// Collapses every run of blanks (U+0020 only) into one.
    static QString ReplaceSequentialSpaces(const QString& text);
    /// Every "-" becomes the minus sign U+2212.
    static QString ReplaceHyphenWithMinus(const QString& text);
    /// The trimmed text followed by one blank; empty for a text of white space alone, null for
    /// a null text.
    static QString AppendWhiteSpace(const QString& text);
};

} // namespace Tovrin::Text
