import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One route: number or title with its subtitle, times, duration and stops, time left and price,
// on the row's own background colour.
ButtonBase {
    id: row

    required property TimetableRouteViewModel viewModel

    command: row.viewModel.clickCommand
    padding: Theme.spacingSmall + 4
    Accessible.name: row.viewModel.title + " " + row.viewModel.time
    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.viewModel.backgroundColor
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: row.pressed ? Theme.pressed : row.hovered ? Theme.hover : "transparent"
        }
        FocusRing {
            shown: row.visualFocus
            cornerRadius: Theme.radiusSmall
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spacing
        Column {
            Layout.fillWidth: true
            spacing: 2
            PlainText {
                width: parent.width
                text: row.viewModel.title
                font.weight: Font.DemiBold
            }
            PlainText {
                objectName: "subtitle"
                width: parent.width
                visible: row.viewModel.subtitleVisibility
                text: row.viewModel.subtitle
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
            PlainText {
                width: parent.width
                text: row.viewModel.time
            }
            PlainText {
                objectName: "duration"
                width: parent.width
                visible: row.viewModel.durationVisibility
                text: row.viewModel.duration
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
            PlainText {
                objectName: "stops"
                width: parent.width
                visible: row.viewModel.stopsVisibility
                text: row.viewModel.stops
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
        Column {
            Layout.alignment: Qt.AlignTop
            spacing: 2
            PlainText {
                anchors.right: parent.right
                text: row.viewModel.timeLeft
                color: Theme.accent
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
            PlainText {
                anchors.right: parent.right
                text: row.viewModel.price
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.NoWrap
            }
        }
    }
}
