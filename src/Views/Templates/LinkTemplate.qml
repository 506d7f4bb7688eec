import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A link of the card above it.
SiteRow {
    id: row

    required property LinkViewModel viewModel

    item: row.viewModel
    groupStart: false
    sideMargin: row.viewModel.margin.left
    bottomGap: row.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(row.viewModel.text)

    Row {
        width: parent.width
        spacing: Theme.spacingSmall
        HighlightedText {
            width: parent.width - chevron.width - Theme.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            markedText: row.viewModel.text
            color: Theme.accent
        }
        IconGlyph {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.chevronRight
            color: Theme.textSecondary
            font.pixelSize: 20
        }
    }
}
