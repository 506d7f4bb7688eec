import QtQuick
import Tovrin.Platform
import Tovrin.Search.Themes

// The thin bar atop the window for the platform's progress indicator: shown while busy,
// filled to `value` (0 to 1) or running to and fro when the value is negative.
Item {
    id: root

    property ProgressIndicator indicator: null

    readonly property bool busy: root.indicator !== null && root.indicator.busy
    readonly property real value: root.indicator !== null ? root.indicator.value : -1

    implicitHeight: Theme.progressBarHeight
    clip: true
    opacity: root.busy ? 1 : 0
    visible: root.opacity > 0
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.durationNormal
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.accentSoft
    }
    Rectangle {
        visible: root.value >= 0
        height: parent.height
        width: parent.width * Math.max(0, Math.min(1, root.value))
        color: Theme.accent
        Behavior on width {
            NumberAnimation {
                duration: Theme.durationNormal
            }
        }
    }
    Rectangle {
        id: runner
        visible: root.value < 0
        height: parent.height
        width: parent.width * 0.3
        radius: height / 2
        color: Theme.accent
        XAnimator on x {
            from: -runner.width
            to: root.width
            duration: Theme.durationIndeterminate
            loops: Animation.Infinite
            running: root.visible && root.value < 0
            easing.type: Easing.InOutQuad
        }
    }

    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTrId("Controls.Loading")
}
