import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One row of the results list: the page column, the card surface of its group and, when the
// row can be tapped, the press feedback of a list row. `margin` is the view model's: its sides
// are the page margin and its bottom the gap that ends a group.
Item {
    id: root

    property QtObject item: null
    property real sideMargin: 10
    property real bottomGap: 0
    property bool groupStart: true
    property bool groupEnd: root.bottomGap > 0
    property string accessibleName
    default property alias content: body.data

    implicitHeight: row.implicitHeight + root.bottomGap

    // The card in the page column. Assistive technology meets a row that is tapped as a whole as
    // the list row below; one whose buttons are tapped instead (not the row) as this named item,
    // which offers no action, as its tap does nothing.
    Item {
        width: Math.min(Theme.columnMaxWidth, root.width - 2 * root.sideMargin)
        height: row.height
        x: (root.width - width) / 2
        Accessible.role: Accessible.ListItem
        Accessible.name: root.accessibleName
        Accessible.ignored: root.item !== null

        RowSurface {
            anchors.fill: parent
            groupStart: root.groupStart
            groupEnd: root.groupEnd
        }
        ClickableRow {
            id: row
            width: parent.width
            item: root.item
            // A row that is not tapped as a whole (its buttons are) shows no press and takes no focus.
            background.visible: root.item !== null
            focusPolicy: root.item !== null ? Qt.TabFocus : Qt.NoFocus
            topPadding: root.groupStart ? Theme.spacing : Theme.spacingSmall + 4
            bottomPadding: root.groupEnd ? Theme.spacing : Theme.spacingSmall + 4
            cornerRadius: Theme.radius
            // The rows' content goes into this column; its id makes the assignment immediate, as wanted.
            // qmllint disable deferred-property-id
            contentItem: Column {
                id: body
                spacing: Theme.spacingTiny
            }
            Accessible.name: root.accessibleName
            Accessible.ignored: root.item === null
        }
    }
}
