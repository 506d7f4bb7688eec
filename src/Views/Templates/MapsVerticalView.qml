import QtQuick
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
    VerticalScrollBar {
        flickable: tab
    }
    Accessible.role: Accessible.List
    Accessible.name: qsTrId("Main.Maps")

    function _keepHeaderInView() {
        if (tab.headerItem !== null && tab.contentY < tab.originY + tab.headerItem.height)
            tab.contentY = tab.originY - tab.topMargin;
    }

    MapItemTemplateSelector { id: placeSelector }

    // The header and the rows read the tab's members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    header: Item {
        width: tab.width
        height: mapCard.height + Theme.spacingSmall

        // The picture's height follows the width: keep the header in view while it is in view,
        // once the list is done laying out.
        onHeightChanged: Qt.callLater(tab._keepHeaderInView)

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
                    TextButton {
                        objectName: "showMap"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: Theme.spacingSmall
                        kind: TextButton.Filled
                        glyph: Icons.map
                        text: qsTrId("Maps.ShowMap")
                        command: tab.viewModel.showMapCommand
                    }
                }
                PlainText {
                    objectName: "caption"
                    width: parent.width
                    leftPadding: Theme.spacingSmall
                    rightPadding: Theme.spacingSmall
                    bottomPadding: Theme.spacingTiny
                    visible: text.length > 0
                    text: tab.viewModel.text
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.Medium
                }
            }
        }
    }

    delegate: ViewHost {
        required viewModel

        width: tab.width
        selector: placeSelector
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: tab
    }
}
