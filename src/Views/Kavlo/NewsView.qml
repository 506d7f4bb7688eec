import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Delegates read their block's own members; the bound component scope comes with later Qt.
// qmllint disable unqualified

// The news: one page per rubric, the first led by the story of the day, the lines numbered.
Card {
    id: root

    required property NewsViewModel viewModel
    readonly property alias pivot: pivot

    padding: Theme.spacingSmall
    Accessible.role: Accessible.Grouping

    BlockPivot {
        id: pivot
        width: root.availableWidth
        model: root.viewModel.items
        page: Column {
            id: group
            required property NewsGroupViewModel viewModel
            width: ListView.view ? ListView.view.width : 0

            ClickableRow {
                id: special
                objectName: "newsSpecialItem"
                width: parent.width
                visible: group.viewModel.specialItem !== null
                item: group.viewModel.specialItem
                text: group.viewModel.specialItem ? group.viewModel.specialItem.text : ""
                contentItem: PlainText {
                    text: special.text
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.DemiBold
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }

            Repeater {
                model: group.viewModel.items
                delegate: ClickableRow {
                    id: line
                    required property NewsItemViewModel viewModel
                    width: group.width
                    item: line.viewModel
                    text: line.viewModel.text
                    contentItem: Row {
                        spacing: Theme.spacingSmall
                        PlainText {
                            width: Theme.spacingLarge
                            text: line.viewModel.index
                            color: Theme.textSecondary
                            wrapMode: Text.NoWrap
                        }
                        PlainText {
                            width: line.availableWidth - Theme.spacingLarge - Theme.spacingSmall
                            text: line.viewModel.text
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
