import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A row of a list whose view model has a `clickCommand`: a tap, a click, Enter or the assistive
// press runs it (when it can run). Put the row's content in `contentItem`.
ButtonBase {
    id: root

    property QtObject item: null
    property real cornerRadius: Theme.radiusSmall

    padding: Theme.spacingSmall
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    onClicked: ItemClick.activate(root.item)

    background: Rectangle {
        radius: root.cornerRadius
        color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
        Behavior on color {
            ColorAnimation {
                duration: Theme.durationFast
            }
        }
        FocusRing {
            shown: root.visualFocus
            cornerRadius: root.cornerRadius
        }
    }
    Accessible.role: Accessible.ListItem
}
