#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tovrin::Search::Controls {

/// One piece of highlighted text.
struct TextRun
{
    QString text;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Outside text with bold markers. The markers "<b>" and "</b>" only toggle bold: the text is
/// split at every marker (empty pieces kept) and the pieces alternate normal, bold, normal...
/// Everything else is plain text, never markup.
class TextMarkup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr QStringView OpenTag = u"<b>";
    static constexpr QStringView CloseTag = u"</b>";

    using QObject::QObject;

    static QList<TextRun> Parse(const QString& text);
    /// The text without any marker; a null text stays null.
    static QString RemoveTags(const QString& text);
    /// Rich text for a Text item in Text.StyledText: the runs escaped, the bold ones in <b>.
    static QString ToStyledText(const QString& text);

    Q_INVOKABLE QString removeTags(const QString& text) const { return RemoveTags(text); }
    Q_INVOKABLE QString styled(const QString& text) const { return ToStyledText(text); }
};

} // namespace Tovrin::Search::Controls
