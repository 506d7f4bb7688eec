import QtQuick
import Tovrin.Search.Themes

// The keyboard focus mark around a control.
Rectangle {
    id: root

    property bool shown
    property real cornerRadius: Theme.radiusSmall

    anchors.fill: parent
    anchors.margins: -Theme.focusRingWidth
    radius: root.cornerRadius + Theme.focusRingWidth
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
    visible: root.shown
}
