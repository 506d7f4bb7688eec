import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One event inside a list of events: poster, title and info line; a tap runs the event's own
// command, not the card's.
ButtonBase {
    id: row

    required property OvaltaEventWizardViewModel viewModel

    command: row.viewModel.clickCommand
    padding: Theme.spacingSmall
    Accessible.name: row.viewModel.title
    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.pressed ? Theme.pressed : row.hovered ? Theme.hover : "transparent"
        FocusRing {
            shown: row.visualFocus
            cornerRadius: Theme.radiusSmall
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spacing
        WebImage {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 68
            source: row.viewModel.imageUrl
            description: row.viewModel.title
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            PlainText {
                width: parent.width
                text: row.viewModel.title
                font.weight: Font.Medium
            }
            PlainText {
                width: parent.width
                text: row.viewModel.info
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
