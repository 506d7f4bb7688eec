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
        color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
        FocusRing {
            shown: root.visualFocus
            cornerRadius: Theme.radiusSmall
        }
    }
    Accessible.role: Accessible.ListItem
}
