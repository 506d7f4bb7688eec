import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A video among the web results: thumbnail with its length, title, address and date. Without a
// video the video's parts stay empty.
SiteRow {
    id: card

    required property VideoSnippetViewModel viewModel

    item: card.viewModel
    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            id: thumbnail
            Layout.preferredWidth: 128
            Layout.preferredHeight: 72
            Layout.alignment: Qt.AlignTop
            source: card.viewModel.video?.thumbUrl ?? ""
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
                    text: card.viewModel.video?.duration ?? ""
                    color: Theme.mediaBadgeText
                    font.pixelSize: Theme.fontBadge
                    wrapMode: Text.NoWrap
                }
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: Theme.spacingTiny
            HighlightedText {
                width: parent.width
                markedText: card.viewModel.title
                color: Theme.accent
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.Medium
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            HighlightedText {
                width: parent.width
                markedText: card.viewModel.visibleUrl
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "videoDate"
                width: parent.width
                text: card.viewModel.video?.date ?? ""
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
