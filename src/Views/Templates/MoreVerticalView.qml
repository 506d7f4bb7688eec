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
    delegate: VerticalLinkRow {
        width: ListView.view.width
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: list
    }
}
