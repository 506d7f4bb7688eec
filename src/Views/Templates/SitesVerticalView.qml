import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The sites tab: its rows one below the other, loaded page by page as the list nears its end,
// and the state of the page request (loading, nothing found, failed with retry) at the foot.
ListView {
    id: sitesList

    // The sites tab's view model, by the paging base whose members the list binds.
    required property ListVerticalViewModelBase viewModel

    model: sitesList.viewModel
    spacing: 0
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    VerticalScrollBar {
        flickable: sitesList
    }
    Accessible.role: Accessible.List
    Accessible.name: sitesList.viewModel.title

    SiteItemTemplateSelector { id: siteSelector }

    // Delegates read their list's own members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    delegate: ViewHost {
        required viewModel

        width: sitesList.width
        selector: siteSelector
    }
    footer: RequestStateControl {
        objectName: "requestState"
        width: ListView.view.width
        requestState: sitesList.viewModel.state
        retryCommand: sitesList.viewModel.retryCommand
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: sitesList
    }
    // The list is a stop of Tab, where the arrow keys scroll it: the focus then lies on the list or
    // on its current row's holder, and the mark shows it. A control inside a row shows its own.
    FocusRing {
        objectName: "listFocus"
        parent: sitesList
        anchors.margins: Theme.focusRingWidth
        shown: sitesList.Window.activeFocusItem !== null && (sitesList.Window.activeFocusItem === sitesList || sitesList.Window.activeFocusItem === sitesList.currentItem)
        cornerRadius: Theme.radius
    }
}
