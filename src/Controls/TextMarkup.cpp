/*
 * Splits text into normal and bold runs at its markers and writes them out again as styled text.
 * Parse walks from marker to marker with NextMarker; ToStyledText escapes each run before adding
 * its own bold tags, so characters from outside cannot become markup.
 */
#include "Controls/TextMarkup.h"

namespace Tovrin::Search::Controls {
namespace {

// Where the next marker begins at or after `from`, and its length; -1 when there is none.
std::pair<qsizetype, qsizetype> NextMarker(const QString& text, qsizetype from)
{
    const qsizetype open = text.indexOf(TextMarkup::OpenTag, from);
    const qsizetype close = text.indexOf(TextMarkup::CloseTag, from);
    if (open < 0 && close < 0)
        return {-1, 0};
    // The nearer marker wins; its length goes along because the two differ, 3 and 4 characters.
    if (close < 0 || (open >= 0 && open < close))
        return {open, TextMarkup::OpenTag.size()};
    return {close, TextMarkup::CloseTag.size()};
}

QString Escaped(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += u"&amp;";
            break;
        case '<':
            escaped += u"&lt;";
            break;
        case '>':
            escaped += u"&gt;";
            break;
        case '"':
            escaped += u"&quot;";
            break;
        // A line break has to become a tag, since styled text treats a bare newline as ordinary
        // space.
        case '\n':
            escaped += u"<br>";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QList<TextRun> TextMarkup::Parse(const QString& text)
{
    QList<TextRun> runs;
    bool bold = false;
    qsizetype from = 0;
    // With an open marker at 1 and a close one at 5 in a text of 10, the runs are 0 to 1, 4 to 5
    // and 9 to 10. The last run is added even when empty, so the list always has one run more than
    // there are markers.
    for (;;) {
        const auto [at, length] = NextMarker(text, from);
        const qsizetype end = at < 0 ? text.size() : at;
        runs.append({text.mid(from, end - from), bold});
        if (at < 0)
            return runs;
        bold = !bold;
        from = at + length;
    }
}

QString TextMarkup::RemoveTags(const QString& text)
{
    if (text.isNull())
        return {};
    QString plain = text;
    plain.remove(OpenTag.toString()).remove(CloseTag.toString());
    return plain;
}

QString TextMarkup::ToStyledText(const QString& text)
{
    QString styled;
    if (text.isEmpty())
        return styled;
    for (const TextRun& run : Parse(text)) {
        // Parse keeps empty runs for the alternation; here they would only add empty bold tags.
        if (run.text.isEmpty())
            continue;
        styled +=
            run.bold ? QStringLiteral("<b>") + Escaped(run.text) + QStringLiteral("</b>") : Escaped(run.text);
    }
    return styled;
}

} // namespace Tovrin::Search::Controls
