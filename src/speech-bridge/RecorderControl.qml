import QtQuick
import Tovrin.Search.Speech
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The microphone while it records: a fixed circle, and a ring for every rise of the power that
// grows to twice the circle and fades within a second. Louder input gives a brighter ring.
Item {
    id: recorder

    property real power: 0
    readonly property real initialDiameter: 150
    readonly property int ringCount: rings.count

    implicitWidth: recorder.initialDiameter * 2
    implicitHeight: recorder.initialDiameter * 2

    PowerCircles {
        id: circles
        power: recorder.power
    }

    Item {
        id: powerCirclesContainer
        objectName: "powerCirclesContainer"
        anchors.fill: parent

        Repeater {
            id: rings
            model: circles

            Rectangle {
                id: ring

                required property real startOpacity

                anchors.centerIn: parent
                width: 150 // the fixed circle's diameter
                height: 150
                radius: width / 2
                antialiasing: true
                color: "transparent"
                border.color: Theme.accent
                border.width: 2
                opacity: 0

                ParallelAnimation {
                    running: true
                    NumberAnimation {
                        target: ring
                        property: "scale"
                        from: 1
                        to: 2
                        duration: 1000
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: ring
                        property: "opacity"
                        from: ring.startOpacity
                        to: 0
                        duration: 1000
                        easing.type: Easing.InQuad
                    }
                }
            }
        }
    }

    Rectangle {
        id: circle
        objectName: "circle"
        anchors.centerIn: parent
        width: recorder.initialDiameter
        height: recorder.initialDiameter
        radius: width / 2
        antialiasing: true
        color: Theme.accent
        scale: 1 + Math.min(recorder.power, 1) * 0.08
        Behavior on scale {
            NumberAnimation {
                duration: Theme.durationFast
            }
        }

        IconGlyph {
            anchors.centerIn: parent
            glyph: Icons.mic
            color: Theme.textOnAccent
            font.pixelSize: 64
        }
    }
}
