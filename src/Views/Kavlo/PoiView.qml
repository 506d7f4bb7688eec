import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Places near the user: a title and the address over a map picture as high as the view model
// says, then the kinds of places, each an icon and a title.
Card {
    id: root

    required property PoiViewModel viewModel

    padding: Theme.spacingSmall
    Accessible.role: Accessible.Grouping
    Accessible.name: root.viewModel.title

    Column {
        width: root.availableWidth
        spacing: Theme.spacingTiny

        BlockTitle {
            leftPadding: Theme.spacingSmall
            topPadding: Theme.spacingTiny
            text: root.viewModel.title
        }
        PlainText {
            leftPadding: Theme.spacingSmall
            width: parent.width
            visible: text.length > 0
            text: root.viewModel.address
            color: Theme.textSecondary
        }
        // As high as the view model makes it for the screen, and never taller than its shape in a narrower column.
        Item {
            objectName: "poiPicture"
            width: parent.width
            height: Math.min(root.viewModel.height, Math.round(width * 1.25))
            visible: root.viewModel.imageUrl.length > 0
            WebImage {
                anchors.fill: parent
                source: root.viewModel.imageUrl
                description: root.viewModel.address
            }
        }
        Repeater {
            model: root.viewModel.items
            delegate: EntryRow {
                id: rubric
                required property PoiRubricViewModel viewModel
                width: parent ? parent.width : 0
                item: rubric.viewModel
                title: rubric.viewModel.title
                imageUrl: rubric.viewModel.imageUrl
            }
        }
    }
}
