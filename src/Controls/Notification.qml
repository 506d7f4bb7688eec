import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A short notice near the bottom of the page that fades out by itself; `show(text)` plays it.
// A page that shows notices holds one.
NoticeHost {
    id: root

    property string text

    implicitWidth: Math.min(bubble.implicitWidth, 560)
    implicitHeight: bubble.implicitHeight
    opacity: 0
    visible: root.opacity > 0

    onShowRequested: text => {
        root.text = text;
        fade.restart();
    }

    SequentialAnimation {
        id: fade
        NumberAnimation {
            target: root
            property: "opacity"
            to: 1
            duration: Theme.durationNormal
            easing.type: Easing.OutCubic
        }
        PauseAnimation {
            duration: Theme.noticeVisibleFor
        }
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0
            duration: Theme.durationSlow
            easing.type: Easing.InCubic
        }
    }

    Rectangle {
        id: bubble
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        implicitWidth: label.implicitWidth + 2 * Theme.spacingLarge
        implicitHeight: Math.max(Theme.touchTarget, label.implicitHeight + 2 * Theme.spacing - 4)
        radius: Theme.radiusPill
        color: Theme.noticeBackground
        PlainText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, bubble.width - 2 * Theme.spacingLarge)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.noticeText
            text: root.text
        }
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.text
}
