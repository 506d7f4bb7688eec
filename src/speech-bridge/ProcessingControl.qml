import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// While the server works on the speech: the circle breathes and three dots run round under it.
Item {
    id: processing

    property bool running: false
    readonly property real diameter: 150

    implicitWidth: processing.diameter * 2
    implicitHeight: processing.diameter * 2

    Rectangle {
        id: halo
        anchors.centerIn: parent
        width: processing.diameter
        height: processing.diameter
        radius: width / 2
        antialiasing: true
        color: Theme.accentSoft

        SequentialAnimation on scale {
            running: processing.running
            loops: Animation.Infinite
            NumberAnimation {
                to: 1.12
                duration: 700
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 1
                duration: 700
                easing.type: Easing.InOutSine
            }
        }
    }

    Item {
        id: orbit
        objectName: "transform"
        anchors.centerIn: parent
        width: processing.diameter + 40
        height: processing.diameter + 40

        RotationAnimation on rotation {
            running: processing.running
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: Theme.durationIndeterminate
        }

        // qmllint disable unqualified
        Repeater {
            model: 3

            Rectangle {
                id: dot

                required property int index

                width: 12 - dot.index * 2
                height: dot.width
                radius: dot.width / 2
                antialiasing: true
                color: Theme.accent
                opacity: 1 - dot.index * 0.3
                x: orbit.width / 2 + (orbit.width / 2 - 8) * Math.cos(-dot.index * 0.45) - dot.width / 2
                y: orbit.height / 2 + (orbit.height / 2 - 8) * Math.sin(-dot.index * 0.45) - dot.height / 2
            }
        }
    }

    IconGlyph {
        anchors.centerIn: parent
        glyph: Icons.mic
        color: Theme.textOnSoft
        font.pixelSize: 64
    }
}
