import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The quotes: a title and small tables, one per group, of names, first values, changes (in
// the colour of their sign) and second values, with a rule after every group but the last.
Card {
    id: root

    required property QuotesViewModel viewModel

    Accessible.role: Accessible.Grouping
    Accessible.name: root.viewModel.title

    Column {
        width: root.availableWidth
        spacing: Theme.spacingSmall

        BlockTitle {
            text: root.viewModel.title
        }

        Repeater {
            model: root.viewModel.items
            delegate: Column {
                id: group
                required property QuoteGroupViewModel viewModel
                // The name column takes what the three number columns leave.
                readonly property real numberWidth: Math.floor(width * 0.25)
                width: parent ? parent.width : 0
                spacing: Theme.spacingTiny

                PlainText {
                    width: parent.width
                    visible: text.length > 0
                    text: group.viewModel.name
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
                Row {
                    visible: group.viewModel.text1.length > 0 || group.viewModel.text2.length > 0
                    // Each caption ends over its own column and may reach left over the column
                    // without one (the names, the changes): a date would not fit a number's width.
                    // An empty caption keeps its place, so that the other stays over its own.
                    PlainText {
                        width: group.width - 2 * group.numberWidth
                        horizontalAlignment: Text.AlignRight
                        text: group.viewModel.text1
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    PlainText {
                        width: 2 * group.numberWidth
                        horizontalAlignment: Text.AlignRight
                        text: group.viewModel.text2
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
                Row {
                    QuoteColumn {
                        width: group.width - 3 * group.numberWidth
                        model: group.viewModel.names
                        alignment: Text.AlignLeft
                    }
                    QuoteColumn {
                        width: group.numberWidth
                        model: group.viewModel.values1
                    }
                    QuoteColumn {
                        objectName: "quoteChanges"
                        width: group.numberWidth
                        model: group.viewModel.valueChanges
                        changes: true
                    }
                    QuoteColumn {
                        width: group.numberWidth
                        model: group.viewModel.values2
                    }
                }
                Rectangle {
                    objectName: "quoteSeparator"
                    width: parent.width
                    height: Theme.borderWidth
                    color: Theme.divider
                    visible: group.viewModel.isNotLast
                }
            }
        }
    }
}
