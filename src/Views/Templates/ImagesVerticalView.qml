import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The images tab: square thumbnails three to a row, loaded page by page as the grid nears its
// end, with the state of the page request at the foot. A tap opens the image page.
GridView {
    id: grid

    // The images tab, by the paging base whose members the grid binds.
    required property ListVerticalViewModelBase viewModel

    // The tab fills the page's column, which already keeps the page's margins: three cells share
    // its whole width. A cell holds the widest thumbnail and its gap; the three of a row stand in
    // the middle.
    readonly property real columnWidth: Math.min(Theme.columnMaxWidth, width)
    readonly property int cellSide: Math.max(1, Math.min(Math.floor(grid.columnWidth / 3), 152))

    model: grid.viewModel
    leftMargin: Math.max(0, Math.floor((width - 3 * grid.cellSide) / 2))
    rightMargin: leftMargin
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    cellWidth: grid.cellSide
    cellHeight: grid.cellSide
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    cacheBuffer: 0
    reuseItems: true
    VerticalScrollBar {
        flickable: grid
    }
    Accessible.role: Accessible.List
    Accessible.name: grid.viewModel.title

    // Delegates and the footer read the grid's own members; the bound component scope comes with
    // later Qt.
    // qmllint disable unqualified
    delegate: ImageThumbnail {
        width: grid.cellSide
        height: grid.cellSide
        highlighted: GridView.isCurrentItem && grid.activeFocus
    }
    footer: RequestStateControl {
        objectName: "requestState"
        width: grid.width - grid.leftMargin - grid.rightMargin
        requestState: grid.viewModel.state
        retryCommand: grid.viewModel.retryCommand
    }
    // The current cell is a thumbnail, which QML knows only as an item.
    // qmllint disable type
    Keys.onReturnPressed: ItemClick.activate(grid.currentItem ? grid.currentItem.viewModel : null)
    Keys.onEnterPressed: ItemClick.activate(grid.currentItem ? grid.currentItem.viewModel : null)

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: grid
    }
}
