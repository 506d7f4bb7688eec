import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Delegates read their block's own members; the bound component scope comes with later Qt.
// qmllint disable unqualified

// The TV programme: a title and one page per rubric, each a list of programmes with their
// time, title and channel.
Card {
    id: root

    required property TvViewModel viewModel
    readonly property alias pivot: pivot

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

        BlockPivot {
            id: pivot
            width: parent.width
            model: root.viewModel.items
            page: Column {
                id: rubric
                required property TvRubricViewModel viewModel
                width: ListView.view ? ListView.view.width : 0

                Repeater {
                    model: rubric.viewModel.items
                    delegate: ClickableRow {
                        id: event
                        required property TvEventViewModel viewModel
                        width: rubric.width
                        item: event.viewModel
                        text: event.viewModel.time + " " + event.viewModel.title + event.viewModel.channel
                        contentItem: Row {
                            spacing: Theme.spacingSmall
                            PlainText {
                                width: Theme.spacingHuge + Theme.spacingSmall
                                text: event.viewModel.time
                                color: Theme.accent
                                font.weight: Font.DemiBold
                                wrapMode: Text.NoWrap
                            }
                            Column {
                                width: event.availableWidth - Theme.spacingHuge - 2 * Theme.spacingSmall
                                PlainText {
                                    width: parent.width
                                    text: event.viewModel.title
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                                PlainText {
                                    width: parent.width
                                    visible: text.trim().length > 0
                                    text: event.viewModel.channel.trim()
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontCaption
                                    wrapMode: Text.NoWrap
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
