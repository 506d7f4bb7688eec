import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One query of the search history: a tap searches it again.
ButtonBase {
    id: root

    // None shows an empty row.
    required property HistoryItemViewModel viewModel

    command: root.viewModel ? root.viewModel.searchCommand : null
    text: root.viewModel ? root.viewModel.text : ""
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    implicitHeight: Theme.controlHeight
    // The rows fill the clipped list: the mark and the hover keep inside the row.
    leftInset: Theme.spacingTiny
    rightInset: Theme.spacingTiny
    topInset: Theme.focusRingWidth
    bottomInset: Theme.focusRingWidth

    contentItem: Row {
        spacing: Theme.spacing
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.history
            color: Theme.textSecondary
        }
        PlainText {
            objectName: "historyText"
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - Theme.iconSize - Theme.spacing
            text: root.text
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSubtitle
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.pressed : root.hovered || root.highlighted ? Theme.hover : "transparent"
        FocusRing {
            shown: root.visualFocus || root.highlighted
            cornerRadius: Theme.radiusSmall
        }
    }
    Accessible.role: Accessible.ListItem
}
