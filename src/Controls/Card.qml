import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.Themes

// A surface with soft corners that groups one result or block; its children are its content.
Pane {
    id: root

    padding: Theme.spacing
    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.divider
    }
}
