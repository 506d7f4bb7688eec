import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The services page: the back button, then the services that the home page offers besides its
// informers, as a grid of tiles (an icon and a name) three to a row; a tap opens the service.
FocusScope {
    id: page

    required property ServicesViewModel viewModel

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    IconButton {
        id: back
        objectName: "back"
        x: Theme.spacingTiny
        y: Theme.spacingTiny
        glyph: Icons.arrowBack
        text: qsTrId("Services.Back")
        onClicked: page.viewModel?.goBack()
    }

    PageColumn {
        anchors.top: back.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        PlainText {
            id: title
            width: parent.width
            text: qsTrId("Kavlo.Services")
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        GridView {
            id: grid
            objectName: "servicesGrid"
            anchors.top: title.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom
            width: parent.width
            // Three to a row, as wide as the view model makes them for the screen at most.
            cellWidth: Math.floor(grid.width / 3)
            // The icon and two lines of name.
            cellHeight: Theme.iconSizeLarge + Theme.spacingHuge + Theme.spacing
            model: page.viewModel.items
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            VerticalScrollBar {
                flickable: grid
            }
            Accessible.role: Accessible.List
            Accessible.name: title.text

            FocusInSight {
                flickable: grid
            }

            // qmllint disable unqualified
            delegate: Item {
                id: cell
                required property ServiceViewModel viewModel
                width: grid.cellWidth
                height: grid.cellHeight

                ClickableRow {
                    id: tile
                    anchors.centerIn: parent
                    width: Math.min(cell.viewModel.width, cell.width)
                    height: cell.height - Theme.spacingSmall
                    item: cell.viewModel
                    leftPadding: Theme.spacingTiny
                    rightPadding: Theme.spacingTiny
                    text: cell.viewModel.text
                    Accessible.role: Accessible.Button
                    contentItem: Column {
                        spacing: Theme.spacingSmall
                        WebImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Theme.iconSizeLarge
                            height: Theme.iconSizeLarge
                            radius: 0
                            fillMode: Image.PreserveAspectFit
                            cornerColor: Theme.background
                            source: cell.viewModel.imageUrl
                        }
                        PlainText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: cell.viewModel.text
                            font.pixelSize: Theme.fontCaption
                            // Names break between words only; a word too long for the tile is set
                            // smaller, and cut only when even that does not fit.
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fontBadge
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
