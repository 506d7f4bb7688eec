import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One thumbnail of the images tab: a square picture of the view model's width, smaller when
// the cell is narrower; a tap opens the image page on it.
ButtonBase {
    id: root

    required property ImageItemViewModel viewModel
    property bool highlighted: false

    readonly property int side: Math.max(0, Math.min(root.viewModel.thumbWidth, Math.floor(root.width) - 2))

    padding: 0
    focusPolicy: Qt.NoFocus
    onClicked: ItemClick.activate(root.viewModel)
    contentItem: Item {
        WebImage {
            objectName: "thumbnail"
            anchors.centerIn: parent
            width: root.side
            height: root.side
            source: root.viewModel.thumbUrl
            cornerColor: Theme.background
            opacity: root.pressed ? 0.75 : 1
        }
    }
    background: FocusRing {
        shown: root.highlighted
        cornerRadius: Theme.radiusSmall
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTrId("Templates.Picture")
}
