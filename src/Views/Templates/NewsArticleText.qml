import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The lines of a news article: title, source and date, text.
Column {
    id: root

    required property NewsArticleViewModel viewModel

    spacing: Theme.spacingTiny
    HighlightedText {
        objectName: "articleTitle"
        width: parent.width
        markedText: root.viewModel.title
        color: Theme.textPrimary
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.Medium
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    HighlightedText {
        objectName: "articleSource"
        width: parent.width
        markedText: root.viewModel.source
        color: Theme.accent
        font.pixelSize: Theme.fontCaption
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    HighlightedText {
        objectName: "articleText"
        width: parent.width
        visible: root.viewModel.text.length > 0
        markedText: root.viewModel.text
        color: Theme.textSecondary
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
