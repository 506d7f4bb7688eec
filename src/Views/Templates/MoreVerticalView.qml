import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The More tab: links to further tabs of the app and to web services for the query.
ListView {
    id: list

    required property MoreVerticalViewModel viewModel

    model: list.viewModel.items
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Accessible.name: list.viewModel.title
    delegate: VerticalLinkRow {
        width: ListView.view.width
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: list
    }
    // The list is a stop of Tab, where the arrow keys scroll it: the focus then lies on the list or
    // on its current row's holder, and the mark shows it. A control inside a row shows its own.
    FocusRing {
        parent: list
        anchors.margins: Theme.focusRingWidth
        shown: list.Window.activeFocusItem !== null && (list.Window.activeFocusItem === list || list.Window.activeFocusItem === list.currentItem)
        cornerRadius: Theme.radius
    }
}
