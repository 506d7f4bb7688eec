import QtQuick
import Tovrin.Search.Themes

// The page's content column: the full width up to 720 px less the margins, centred in a wide
// window. Its children are laid out inside the column.
Item {
    id: root

    default property alias content: column.data
    readonly property real columnWidth: column.width
    property real margin: Theme.pageMargin

    Item {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 2 * root.margin, Theme.columnMaxWidth)
        height: root.height
    }
}
