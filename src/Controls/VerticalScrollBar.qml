import QtQuick
import Tovrin.Search.Themes

// The scroll bar of a list or a flickable page: a thin handle at the right edge that shows where
// the view lies while it moves, is hovered or dragged, and fades out after; dragging it or
// pressing its track scrolls. Declare it inside the flickable: it places itself over it.
Item {
    id: root

    required property Flickable flickable

    readonly property real size: root.flickable.visibleArea.heightRatio
    readonly property bool active: root.flickable.moving || pointer.containsMouse || pointer.pressed

    // Scrolls so that the handle's middle lies at `y` on the track.
    function _scrollTo(y: real) {
        const travel = root.height - 2 * Theme.focusRingWidth - handle.height;
        const share = travel > 0 ? Math.max(0, Math.min(1, (y - handle.height / 2) / travel)) : 0;
        root.flickable.contentY = root.flickable.originY + share * Math.max(0, root.flickable.contentHeight - root.flickable.height);
    }

    parent: root.flickable
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.right: parent ? parent.right : undefined
    width: root.size < 1 ? Theme.scrollBarWidth + 2 * Theme.focusRingWidth : 0
    visible: root.size < 1
    z: 1

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: mouse => root._scrollTo(mouse.y)
        onPositionChanged: mouse => {
            if (pointer.pressed)
                root._scrollTo(mouse.y);
        }
    }

    Rectangle {
        id: handle
        x: Theme.focusRingWidth
        // The share of the way travelled, over the track less the handle: the handle may be held
        // longer than the view's share of the track, and stays on it as the press maps it.
        y: Theme.focusRingWidth + (root.size < 1 ? Math.max(0, Math.min(1, root.flickable.visibleArea.yPosition / (1 - root.size))) : 0) * Math.max(0, root.height - 2 * Theme.focusRingWidth - handle.height)
        width: Theme.scrollBarWidth
        height: Math.max(handle.width, root.size * (root.height - 2 * Theme.focusRingWidth))
        radius: width / 2
        color: pointer.pressed ? Theme.textSecondary : Theme.outline
        opacity: 0

        states: State {
            name: "active"
            when: root.active
            PropertyChanges {
                handle.opacity: 1
            }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation {
                    duration: Theme.scrollBarLingers
                }
                NumberAnimation {
                    target: handle
                    property: "opacity"
                    to: 0
                    duration: Theme.durationNormal
                }
            }
        }
    }

    Accessible.ignored: true
}
