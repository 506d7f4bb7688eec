import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One video: the thumbnail with its length on it, the title, the address and the date.
MediaCard {
    id: card

    required property VideoViewModel viewModel

    item: card.viewModel
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            Layout.preferredWidth: 136
            Layout.preferredHeight: 76
            Layout.alignment: Qt.AlignTop
            source: card.viewModel.thumbUrl
            description: TextMarkup.removeTags(card.viewModel.title)
            Rectangle {
                visible: duration.text.length > 0
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingTiny
                width: duration.implicitWidth + Theme.spacingSmall
                height: duration.implicitHeight + 2
                radius: Theme.spacingTiny
                color: Theme.mediaBadge
                PlainText {
                    id: duration
                    objectName: "videoDuration"
                    anchors.centerIn: parent
                    text: card.viewModel.duration
                    color: Theme.mediaBadgeText
                    font.pixelSize: Theme.fontBadge
                    font.weight: Font.Medium
                    wrapMode: Text.NoWrap
                }
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacingTiny
            HighlightedText {
                objectName: "videoTitle"
                width: parent.width
                markedText: card.viewModel.title
                color: Theme.textPrimary
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "videoAddress"
                width: parent.width
                text: card.viewModel.visibleUrl
                color: Theme.accent
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "videoDate"
                width: parent.width
                visible: text.length > 0
                text: card.viewModel.date
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
