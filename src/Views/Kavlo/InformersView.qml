import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Delegates read their block's own members; the bound component scope comes with later Qt.
// qmllint disable unqualified

// The informers: a row of tiles, each a picture, a count (a temperature for the weather) and
// a name; a tap opens what the informer is about.
Card {
    id: root

    required property InformersViewModel viewModel
    readonly property int columns: Math.max(1, Math.min(tiles.count, root.availableWidth >= 440 ? 6 : 4))

    padding: Theme.spacingSmall
    Accessible.role: Accessible.Grouping

    Flow {
        width: root.availableWidth

        Repeater {
            id: tiles
            model: root.viewModel.items
            delegate: ClickableRow {
                id: tile
                required property InformerViewModel viewModel
                width: Math.floor(root.availableWidth / root.columns)
                item: tile.viewModel
                padding: Theme.spacingSmall
                leftPadding: Theme.spacingTiny
                rightPadding: Theme.spacingTiny
                text: tile.viewModel.count.length > 0 ? tile.viewModel.count + " " + tile.viewModel.text : tile.viewModel.text
                contentItem: Column {
                    spacing: Theme.spacingTiny
                    WebImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.iconSizeLarge
                        height: Theme.iconSizeLarge
                        radius: 0
                        fillMode: Image.PreserveAspectFit
                        source: tile.viewModel.imageUrl
                    }
                    // Kept when empty, so that the names of all tiles stand on one line.
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.viewModel.count
                        font.pixelSize: Theme.fontSubtitle
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.viewModel.text
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
