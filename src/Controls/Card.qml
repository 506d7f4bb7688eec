import QtQuick
import Tovrin.Search.Themes

// A surface with soft corners that groups one result or block. Its children are its content,
// laid out inside its padding; with one child the card takes that child's implicit size and its
// padding, as a pane does. Plain items, so that a screen of cards loads no controls library.
Item {
    id: root

    property real padding: Theme.spacing
    property real topPadding: root.padding
    property real bottomPadding: root.padding
    property real leftPadding: root.padding
    property real rightPadding: root.padding
    readonly property real availableWidth: Math.max(0, root.width - root.leftPadding - root.rightPadding)
    readonly property real availableHeight: Math.max(0, root.height - root.topPadding - root.bottomPadding)
    default property alias contentData: contentArea.data

    readonly property Item _only: contentArea.children.length === 1 ? contentArea.children[0] : null

    implicitWidth: (root._only ? root._only.implicitWidth : 0) + root.leftPadding + root.rightPadding
    implicitHeight: (root._only ? root._only.implicitHeight : 0) + root.topPadding + root.bottomPadding

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.divider
    }
    Item {
        id: contentArea
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
    }
}
