import QtQuick
import Tovrin.Search.Themes

// The header strip of a pivot: one tab per item of `model` (an ObjectListModel whose view models
// have the text property `titleRole`). It shows `selectedIndex` and emits `activated(index)` only
// when the user taps a tab or moves with the arrow keys; the list's own moves on insert and
// clear are never written back. The selected tab takes `headerColor`.
ListView {
    id: root

    property int selectedIndex: 0
    property color headerColor: Theme.accent
    property color inactiveColor: Theme.textSecondary
    property string titleRole: "title"
    readonly property alias underline: underline
    signal activated(int index)

    function choose(index) {
        if (index < 0 || index >= root.count)
            return;
        root.currentIndex = index;
        root.activated(index);
    }
    function showSelected() {
        root.currentIndex = Math.min(root.selectedIndex, root.count - 1);
        if (root.currentIndex >= 0)
            root.positionViewAtIndex(root.currentIndex, ListView.Contain);
    }

    implicitHeight: Theme.pivotHeaderHeight
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    leftMargin: Theme.spacingSmall
    rightMargin: Theme.spacingSmall
    highlightMoveDuration: Theme.durationNormal
    activeFocusOnTab: true
    keyNavigationEnabled: false

    onSelectedIndexChanged: root.showSelected()
    onCountChanged: root.showSelected()
    // A new width (the first layout, a rotation) lays the tabs out from the first again, so that
    // the scroll that a narrower strip needed does not hide the first tabs.
    onWidthChanged: {
        root.positionViewAtBeginning();
        root.showSelected();
    }
    Component.onCompleted: root.showSelected()
    Keys.onLeftPressed: root.choose(root.currentIndex - 1)
    Keys.onRightPressed: root.choose(root.currentIndex + 1)

    // Delegates read the strip's own properties; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    delegate: ButtonBase {
        id: tab

        required property int index
        required property QtObject viewModel
        readonly property bool selected: tab.index === root.currentIndex

        height: root.height
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing
        focusPolicy: Qt.NoFocus
        text: tab.viewModel ? String(tab.viewModel[root.titleRole]) : ""
        font.pixelSize: Theme.fontSubtitle
        font.weight: tab.selected ? Font.DemiBold : Font.Normal
        onClicked: root.choose(tab.index)

        contentItem: Text {
            text: tab.text
            textFormat: Text.PlainText
            font: tab.font
            color: tab.selected ? root.headerColor : root.inactiveColor
            verticalAlignment: Text.AlignVCenter
            Behavior on color {
                ColorAnimation {
                    duration: Theme.durationFast
                }
            }
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: tab.pressed ? Theme.pressed : tab.hovered ? Theme.hover : "transparent"
        }
        Accessible.role: Accessible.PageTab
        Accessible.selected: tab.selected
    }
    // qmllint enable unqualified

    // The mark under the selected tab, gliding from tab to tab. It lives among the tabs, in the
    // content's coordinates, so that it moves with them when the strip scrolls.
    Rectangle {
        id: underline
        readonly property Item tab: root.currentItem
        parent: root.contentItem
        x: tab ? tab.x + Theme.spacing : 0
        y: root.height - height
        width: tab ? Math.max(0, tab.width - 2 * Theme.spacing) : 0
        height: 3
        radius: 1.5
        color: root.headerColor
        visible: tab !== null
        Behavior on x {
            NumberAnimation {
                duration: Theme.durationNormal
                easing.type: Easing.OutCubic
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: Theme.durationNormal
                easing.type: Easing.OutCubic
            }
        }
    }

    Rectangle {
        parent: root
        anchors.bottom: parent.bottom
        width: root.width
        height: Theme.borderWidth
        color: Theme.divider
        z: -1
    }
    FocusRing {
        parent: root
        anchors.margins: Theme.focusRingWidth
        shown: root.activeFocus
        cornerRadius: Theme.radiusSmall
    }

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTrId("Controls.Sections")
}
