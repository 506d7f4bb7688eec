import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The maps tab: the map picture with its caption and the button that opens the map, then the
// places found, nearest first when the position is known.
ListView {
    id: tab

    required property MapsVerticalViewModel viewModel

    model: tab.viewModel.items
    spacing: 0
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar { }
    Accessible.role: Accessible.List

    MapItemTemplateSelector { id: placeSelector }

    // The header and the rows read the tab's members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    header: Item {
        width: tab.width
        height: mapCard.height + Theme.spacingSmall

        Card {
            id: mapCard
            objectName: "mapCard"

            width: Math.min(Theme.columnMaxWidth, tab.width - 2 * 10)
            x: (tab.width - width) / 2
            padding: Theme.spacingSmall

            Column {
                width: parent.width
                spacing: Theme.spacingSmall

                WebImage {
                    objectName: "mapImage"
                    width: parent.width
                    height: Math.round(width * 0.5)
                    source: tab.viewModel.imageUrl
                    description: tab.viewModel.text

                    TapHandler {
                        enabled: tab.viewModel.showMapCommand.executable
                        onTapped: tab.viewModel.showMapCommand.execute()
                    }
                }
                Item {
                    width: parent.width
                    height: Math.max(caption.implicitHeight, showMap.implicitHeight)

                    PlainText {
                        id: caption
                        objectName: "caption"
                        x: Theme.spacingSmall
                        width: parent.width - x - showMap.width - Theme.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.viewModel.text
                        font.pixelSize: Theme.fontSubtitle
                        font.weight: Font.Medium
                    }
                    TextButton {
                        id: showMap
                        objectName: "showMap"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        kind: TextButton.Tonal
                        glyph: Icons.map
                        text: qsTrId("Maps.ShowMap")
                        command: tab.viewModel.showMapCommand
                    }
                }
            }
        }
    }

    delegate: ViewHost {
        required viewModel

        width: tab.width
        selector: placeSelector
    }
}
