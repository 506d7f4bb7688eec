import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// An advertisement: title, text, a warning line when it has one, and its address.
SiteRow {
    id: card

    required property BannerViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.text
    }
    PlainText {
        objectName: "warning"
        width: parent.width
        visible: card.viewModel.warningVisibility
        text: card.viewModel.warning
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        font.italic: true
    }
    Row {
        spacing: Theme.spacingSmall
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: adLabel.implicitWidth + Theme.spacingSmall
            height: adLabel.implicitHeight + 2
            radius: Theme.spacingTiny
            color: Theme.accentSoft
            PlainText {
                id: adLabel
                anchors.centerIn: parent
                text: qsTrId("Templates.Advertisement")
                color: Theme.textOnSoft
                font.pixelSize: 11
                wrapMode: Text.NoWrap
            }
        }
        HighlightedText {
            anchors.verticalCenter: parent.verticalCenter
            markedText: card.viewModel.visibleUrl
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.NoWrap
        }
    }
}
