import QtQuick
import Tovrin.Platform
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The card of one row of a media tab, in the page column: tapped as a whole when `item` has a
// click command, or when `command` is set.
Item {
    id: root

    property QtObject item: null
    property Command command: null
    property string accessibleName
    property alias pressed: row.pressed
    default property alias content: body.data

    implicitHeight: row.implicitHeight

    Rectangle {
        x: row.x
        width: row.width
        height: row.height
        radius: Theme.radius
        color: Theme.surface
    }
    ClickableRow {
        id: row
        width: Math.min(Theme.columnMaxWidth, root.width - 2 * 10)
        x: (root.width - width) / 2
        item: root.item
        command: root.command
        background.visible: root.item !== null || root.command !== null
        focusPolicy: root.item !== null || root.command !== null ? Qt.TabFocus : Qt.NoFocus
        topPadding: Theme.spacing - 4
        bottomPadding: Theme.spacing - 4
        cornerRadius: Theme.radius
        // qmllint disable deferred-property-id
        contentItem: Item {
            id: body
            implicitHeight: body.childrenRect.height
        }
        Accessible.name: root.accessibleName
    }
}
