import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The results of a search as a pivot: one tab per vertical of `viewModel.verticals`, headed by
// its title, its content being the vertical's own view (`<Stem>View.qml` in Templates/ for a
// `<Stem>ViewModel`). The selected tab is held in `viewModel.selectedVerticalIndex` both ways;
// only the user's tap, arrow key or swipe writes it back. A swipe that starts while the search
// bar has the focus moves the focus to the pivot, which closes the on-screen keyboard.
FocusScope {
    id: root

    required property MainViewModel viewModel

    readonly property alias header: header
    readonly property alias pages: pages
    readonly property int selectedIndex: root.viewModel ? root.viewModel.selectedVerticalIndex : 0

    function _choose(index) {
        if (root.viewModel && index >= 0 && index < pages.count)
            root.viewModel.selectedVerticalIndex = index;
    }
    function _showSelected(animated) {
        if (pages.count === 0)
            return;
        const index = Math.max(0, Math.min(root.selectedIndex, pages.count - 1));
        pages.highlightMoveDuration = animated ? Theme.durationNormal : 0;
        pages.currentIndex = index;
    }

    onSelectedIndexChanged: root._showSelected(true)

    PivotHeader {
        id: header
        objectName: "pivotHeader"
        width: parent.width
        model: root.viewModel ? root.viewModel.verticals : null
        selectedIndex: root.selectedIndex
        visible: count > 0
        onActivated: index => root._choose(index)
    }

    ListView {
        id: pages
        objectName: "pivotPages"

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 4000
        keyNavigationEnabled: false
        clip: true
        cacheBuffer: 0
        focus: true
        activeFocusOnTab: false
        model: root.viewModel ? root.viewModel.verticals : null

        // The list moves its index itself on insert and clear: put it back to the view model's.
        onCountChanged: root._showSelected(false)
        onMovementStarted: {
            const focused = root.Window.activeFocusItem;
            if (focused !== null && focused instanceof SearchBar)
                pages.forceActiveFocus(Qt.OtherFocusReason);
        }
        onMovementEnded: root._choose(pages.currentIndex)

        // The delegate reads the pivot's own members; the bound component scope comes with later Qt.
        // qmllint disable unqualified
        delegate: ViewHost {
            id: page

            required viewModel

            // The list also makes the tab whose edge just touches its own: a tab's view is made
            // only once some of it is in sight, so that a tab never opened loads nothing.
            readonly property bool inSight: page.x + page.width > root.pages.contentX && page.x < root.pages.contentX + root.pages.width

            width: root.pages.width
            height: root.pages.height
            fillHeight: true
            selector: page.inSight ? root.verticalSelector : null
            Accessible.role: Accessible.Pane
            Accessible.name: page.viewModel ? String(page.viewModel.title ?? "") : ""
        }
        // qmllint enable unqualified
    }

    readonly property TemplateSelector verticalSelector: TemplateSelector {
        viewFolder: Qt.resolvedUrl("Templates/")
    }
}
