import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The sites tab: its rows one below the other, loaded page by page as the list nears its end,
// and the state of the page request (loading, nothing found, failed with retry) at the foot.
ListView {
    id: list

    required property SitesVerticalViewModel viewModel

    model: list.viewModel
    spacing: 0
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar { }
    Accessible.role: Accessible.List
    Accessible.name: list.viewModel.title

    SiteItemTemplateSelector { id: siteSelector }

    delegate: TemplateHost {
        width: ListView.view.width
        selector: siteSelector
    }
    footer: RequestStateControl {
        objectName: "requestState"
        width: ListView.view.width
        requestState: list.viewModel.state
        retryCommand: list.viewModel.retryCommand
    }
}
