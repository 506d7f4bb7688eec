import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Job listings: title, address and a line of text, followed by their links.
SiteRow {
    id: card

    required property LaboroWizardViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.visibleUrl
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
    }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.text
    }
}
