import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A single film or show: poster, title, info line, directors, cast and description.
SiteRow {
    id: card

    required property OvaltaEventWizardViewModel viewModel

    item: card.viewModel
    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 136
            Layout.alignment: Qt.AlignTop
            source: card.viewModel.imageUrl
            description: TextMarkup.removeTags(card.viewModel.title)
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacingTiny
            CardTitle { markedText: card.viewModel.title }
            PlainText {
                width: parent.width
                text: card.viewModel.info
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
            PlainText {
                width: parent.width
                visible: card.viewModel.directorsVisibility
                text: card.viewModel.directors
                font.pixelSize: Theme.fontCaption
            }
            PlainText {
                width: parent.width
                visible: card.viewModel.starringVisibility
                text: card.viewModel.starring
                font.pixelSize: Theme.fontCaption
            }
        }
    }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.description
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
