import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The news tab of one story: its title, the top articles, a strip of pictures with their
// outlets and the further articles.
Flickable {
    id: story

    required property NewsStoryVerticalViewModel viewModel

    readonly property real columnWidth: Math.min(Theme.columnMaxWidth, width - 2 * 10)

    contentWidth: width
    contentHeight: column.implicitHeight + Theme.spacing + Theme.spacingSmall
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    VerticalScrollBar {
        flickable: story
    }
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("Main.News")

    Column {
        id: column
        y: Theme.spacingSmall
        width: story.width
        spacing: Theme.spacingSmall

        HighlightedText {
            objectName: "storyTitle"
            x: (story.width - story.columnWidth) / 2
            width: story.columnWidth
            topPadding: Theme.spacingSmall
            bottomPadding: Theme.spacingSmall
            markedText: story.viewModel.storyTitle
            color: Theme.textPrimary
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }
        Repeater {
            model: story.viewModel.topItems
            // qmllint disable unqualified
            delegate: NewsArticleRow {
                width: story.width
            }
            // qmllint enable unqualified
        }
        ListView {
            objectName: "storyPictures"
            x: (story.width - story.columnWidth) / 2
            width: story.columnWidth
            height: count > 0 ? 148 : 0
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: Theme.spacingSmall
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: story.viewModel.images
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("Main.Images")
            // qmllint disable unqualified
            delegate: NewsPictureButton {
                height: ListView.view.height
            }
            // qmllint enable unqualified
        }
        Repeater {
            model: story.viewModel.items
            // qmllint disable unqualified
            delegate: NewsArticleRow {
                width: story.width
            }
            // qmllint enable unqualified
        }
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: story
    }
}
