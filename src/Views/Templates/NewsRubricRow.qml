import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One headline of a news rubric, with its picture when the rubric shows one for it.
MediaCard {
    id: root

    required property NewsRubricViewModel viewModel

    // The headline only records the tap.
    command: root.viewModel.showStoryCommand
    accessibleName: TextMarkup.removeTags(root.viewModel.title)

    RowLayout {
        width: parent.width
        spacing: Theme.spacing
        WebImage {
            objectName: "rubricPicture"
            visible: root.viewModel.hasImage
            Layout.preferredWidth: 88
            Layout.preferredHeight: 66
            Layout.alignment: Qt.AlignTop
            source: root.viewModel.hasImage ? root.viewModel.imageUrl : ""
        }
        HighlightedText {
            objectName: "rubricTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            markedText: root.viewModel.title
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
}
