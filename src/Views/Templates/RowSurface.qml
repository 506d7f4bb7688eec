import QtQuick
import Tovrin.Search.Themes

// The card behind one row of a group: the first row rounds the top corners, the last one the
// bottom corners, and rows inside a group meet without a seam, a hairline between them.
Item {
    id: root

    property bool groupStart: true
    property bool groupEnd: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
    }
    Rectangle {
        visible: !root.groupStart
        width: parent.width
        height: Math.min(Theme.radius, parent.height / 2)
        color: Theme.surface
    }
    Rectangle {
        visible: !root.groupEnd
        width: parent.width
        height: Math.min(Theme.radius, parent.height / 2)
        anchors.bottom: parent.bottom
        color: Theme.surface
    }
    Rectangle {
        visible: !root.groupStart
        x: Theme.spacing
        width: parent.width - 2 * Theme.spacing
        height: 1
        color: Theme.divider
    }
}
