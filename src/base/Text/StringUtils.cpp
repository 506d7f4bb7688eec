/*
 * Small edits of display texts that return a new string and leave the argument as it was.
 */
#include "base/Text/StringUtils.h"

#include <QLocale>

namespace Tovrin::Text {

QString StringUtils::UppercaseFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A character outside the basic plane is one code point in two halves.
    const qsizetype length = text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1;
    return QLocale().toUpper(text.left(length)) + text.mid(length);
}

QString StringUtils::ReplaceSequentialSpaces(const QString& text)
{
    if (!text.contains(u"  "))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Compares with the result, not the input, so a run of three blanks keeps just its first.
        if (c == u' ' && result.endsWith(u' '))
            continue;
        result.append(c);
    }
    return result;
}

QString StringUtils::ReplaceHyphenWithMinus(const QString& text)
{
    QString result = text;
    return result.replace(u'-', QChar(0x2212));
}

QString StringUtils::AppendWhiteSpace(const QString& text)
{
    if (text.isNull())
        return text;
    const QString trimmed = text.trimmed();
    // Empty but not null, which keeps white space alone distinguishable from a null text.
    if (trimmed.isEmpty())
        return QStringLiteral("");
    return trimmed + u' ';
}

} // namespace Tovrin::Text
