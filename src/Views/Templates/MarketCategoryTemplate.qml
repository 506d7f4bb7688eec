import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A shop category with a line of plain text, followed by its links.
SiteRow {
    id: card

    required property MarketCategoryWizardViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    PlainText {
        width: parent.width
        text: card.viewModel.text
        color: Theme.textSecondary
    }
}
