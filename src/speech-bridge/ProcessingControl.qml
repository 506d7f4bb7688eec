import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// While the server works on the speech: the circle breathes and three dots run round under it.
Item {
    id: root

    property bool running: false
    readonly property real diameter: 150

    implicitWidth: root.diameter * 2
    implicitHeight: root.diameter * 2

    Rectangle {
        id: halo
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter
        radius: width / 2
        antialiasing: true
        color: Theme.accentSoft

        SequentialAnimation on scale {
            running: root.running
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
        width: root.diameter + 40
        height: root.diameter + 40

        RotationAnimation on rotation {
            running: root.running
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: Theme.durationIndeterminate
        }

        Repeater {
            model: 3

            Rectangle {
                required property int index

                width: 12 - index * 2
                height: width
                radius: width / 2
        antialiasing: true
                color: Theme.accent
                opacity: 1 - index * 0.3
                x: orbit.width / 2 + (orbit.width / 2 - 8) * Math.cos(-index * 0.45) - width / 2
                y: orbit.height / 2 + (orbit.height / 2 - 8) * Math.sin(-index * 0.45) - height / 2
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
