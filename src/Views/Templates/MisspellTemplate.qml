import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The corrected-query hint: a tap searches the query as it was typed.
SiteRow {
    id: card

    required property MisspellViewModel viewModel

    item: card.viewModel
    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.text)

    Row {
        width: parent.width
        spacing: Theme.spacingSmall
        IconGlyph {
            glyph: Icons.searchOff
            color: Theme.accent
            font.pixelSize: 20
        }
        HighlightedText {
            width: parent.width - 28
            markedText: card.viewModel.text
            color: Theme.textPrimary
        }
    }
}
