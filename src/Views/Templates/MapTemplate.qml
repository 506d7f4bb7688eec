import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls

// A map picture under its title; a tap opens the map.
SiteRow {
    id: card

    required property MapWizardViewModel viewModel

    item: card.viewModel
    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    WebImage {
        width: parent.width
        height: Math.round(width * 0.5)
        source: card.viewModel.imageUrl
        description: TextMarkup.removeTags(card.viewModel.title)
    }
}
