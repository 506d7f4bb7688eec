import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Public transport: a title and its entries, each an icon and a title.
Card {
    id: root

    required property TransitViewModel viewModel

    padding: Theme.spacingSmall
    Accessible.role: Accessible.Grouping
    Accessible.name: root.viewModel.title

    Column {
        width: root.availableWidth

        BlockTitle {
            leftPadding: Theme.spacingSmall
            topPadding: Theme.spacingTiny
            bottomPadding: Theme.spacingTiny
            text: root.viewModel.title
        }
        Repeater {
            model: root.viewModel.items
            delegate: EntryRow {
                id: entry
                required property TransitItemViewModel viewModel
                width: parent ? parent.width : 0
                item: entry.viewModel
                title: entry.viewModel.title
                imageUrl: entry.viewModel.imageUrl
            }
        }
    }
}
