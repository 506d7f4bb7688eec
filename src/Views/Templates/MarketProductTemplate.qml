import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A product: picture, title and price, followed by its links.
SiteRow {
    id: card

    required property MarketProductWizardViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            Layout.alignment: Qt.AlignTop
            fillMode: Image.PreserveAspectFit
            source: card.viewModel.imageUrl
            description: TextMarkup.removeTags(card.viewModel.title)
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.spacingSmall
            CardTitle { markedText: card.viewModel.title }
            HighlightedText {
                objectName: "price"
                width: parent.width
                visible: card.viewModel.priceVisibility
                markedText: card.viewModel.price
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }
        }
    }
}
