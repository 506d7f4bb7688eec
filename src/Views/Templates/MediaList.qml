import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A paged results tab of one kind of row (videos, articles): the rows one below the other,
// loaded page by page as the list nears its end, with the state of the page request at the foot.
ListView {
    id: list

    required property ListVerticalViewModelBase viewModel

    model: list.viewModel
    spacing: Theme.spacingSmall
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    // The rows just below the fold exist: Tab goes on to the next row only when it is there, and
    // a row that ends a hair above the list's edge left its successor uncreated.
    cacheBuffer: 400
    VerticalScrollBar {
        flickable: list
    }
    Accessible.role: Accessible.List
    Accessible.name: list.viewModel.title

    // The footer reads the list's own members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    footer: RequestStateControl {
        objectName: "requestState"
        width: ListView.view.width
        requestState: list.viewModel.state
        retryCommand: list.viewModel.retryCommand
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: list
    }
}
