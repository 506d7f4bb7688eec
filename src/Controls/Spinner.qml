import QtQuick
import QtQuick.Shapes
import Tovrin.Search.Themes

// A calm progress ring; it turns only while `running`.
Item {
    id: root

    property bool running: true
    property color color: Theme.accent

    implicitWidth: Theme.spinnerSize
    implicitHeight: Theme.spinnerSize

    Shape {
        id: ring
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Theme.accentSoft
            strokeWidth: 4
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 2
                radiusY: ring.height / 2 - 2
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: root.color
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 2
                radiusY: ring.height / 2 - 2
                startAngle: -90
                sweepAngle: 100
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: Theme.durationIndeterminate
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTrId("Controls.Loading")
}
