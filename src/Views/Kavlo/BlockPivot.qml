import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The inner pivot of a home-page block: a strip of headers over one page per group. The page
// follows only the user's tap or swipe; inserts and clears move nothing.
Column {
    id: root

    // An ObjectListModel of groups that each have a `title`.
    required property var model
    // A page: an item with `required property <Group> viewModel` and `width: ListView.view.width`.
    required property Component page
    property int selectedIndex: 0
    readonly property alias header: header
    readonly property alias pages: pages

    spacing: Theme.spacingTiny

    PivotHeader {
        id: header
        objectName: "blockPivotHeader"
        width: parent.width
        // A single group keeps its header: for the news it is the only title there is.
        visible: header.count > 0
        model: root.model
        selectedIndex: root.selectedIndex
        onActivated: index => {
            root.selectedIndex = index;
            pages.currentIndex = index;
        }
    }

    ListView {
        id: pages
        objectName: "blockPivotPages"
        width: parent.width
        height: pages.currentItem ? pages.currentItem.implicitHeight : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: pages.count > 1
        model: root.model
        highlightMoveDuration: Theme.durationNormal
        onMovementEnded: root.selectedIndex = pages.currentIndex
        Behavior on height {
            NumberAnimation {
                duration: Theme.durationFast
            }
        }
        // Each page is made with its group as `viewModel` and takes the strip's width.
        delegate: root.page
    }
}
