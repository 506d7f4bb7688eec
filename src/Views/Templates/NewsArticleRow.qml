import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls

// One news article as a card: a tap opens it.
MediaCard {
    id: card

    required property NewsArticleViewModel viewModel

    item: card.viewModel
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    NewsArticleText {
        width: parent.width
        viewModel: card.viewModel
    }
}
