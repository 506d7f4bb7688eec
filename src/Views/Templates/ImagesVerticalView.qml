import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The images tab: square thumbnails three to a row, loaded page by page as the grid nears its
// end, with the state of the page request at the foot. A tap opens the image page.
GridView {
    id: grid

    required property ImagesVerticalViewModel viewModel

    readonly property real columnWidth: Math.min(Theme.columnMaxWidth, width - 2 * 10)
    // A cell holds the widest thumbnail and its gap; the three of a row stand in the middle.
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
    ScrollBar.vertical: ScrollBar { }
    Accessible.role: Accessible.List
    Accessible.name: grid.viewModel.title

    // Delegates read their grid's own members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    delegate: ImageThumbnail {
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight
        highlighted: GridView.isCurrentItem && GridView.view.activeFocus
    }
    // qmllint enable unqualified
    footer: RequestStateControl {
        objectName: "requestState"
        width: GridView.view.width - GridView.view.leftMargin - GridView.view.rightMargin
        requestState: grid.viewModel.state
        retryCommand: grid.viewModel.retryCommand
    }
    Keys.onReturnPressed: ItemClick.activate(grid.currentItem ? grid.currentItem.viewModel : null)
    Keys.onEnterPressed: ItemClick.activate(grid.currentItem ? grid.currentItem.viewModel : null)
}
