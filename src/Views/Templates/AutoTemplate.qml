import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A car offer: title, picture and text, followed by its links.
SiteRow {
    id: card

    required property AutoWizardViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            objectName: "picture"
            visible: card.viewModel.imageVisibility
            Layout.preferredWidth: 112
            Layout.preferredHeight: 76
            Layout.alignment: Qt.AlignTop
            source: card.viewModel.imageUrl
            description: TextMarkup.removeTags(card.viewModel.title)
        }
        HighlightedText {
            objectName: "text"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            visible: card.viewModel.textVisibility
            markedText: card.viewModel.text
        }
    }
}
