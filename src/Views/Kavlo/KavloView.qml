import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The home page: its blocks one below the other and the state of its request (loading while
// nothing is shown, failed with retry). It keeps the view model told whether the alert's own
// search box is still in sight: the main page shows its search bar, over this list, only once
// that box has scrolled away.
Item {
    id: root

    required property KavloViewModel viewModel
    readonly property alias list: list

    // The alert on the page, if any: its view reports itself from its block (null once it goes).
    property AlertView alert: null

    // Visible while the alert's search box, less its margin, is below the top of the scrolled area.
    function updateViewModel() {
        const box = root.alert !== null ? root.alert.searchBox : null;
        let visible = false;
        if (box !== null) {
            const y = box.mapToItem(list.contentItem, 0, 0).y;
            visible = y > list.contentY + root.alert.searchBoxMargin;
        }
        if (root.viewModel.isSearchBarVisible !== visible)
            root.viewModel.isSearchBarVisible = visible;
    }

    onAlertChanged: root.updateViewModel()

    TemplateSelector {
        id: blockSelector
        viewFolder: Qt.resolvedUrl("./")
    }

    ListView {
        id: list
        objectName: "kavloList"
        anchors.fill: parent
        model: root.viewModel.items
        spacing: Theme.spacing
        topMargin: Theme.spacingSmall
        bottomMargin: Theme.spacingLarge
        boundsBehavior: Flickable.StopAtBounds
        // Tab goes straight to the blocks' controls: the list itself, a stop of its own, took the
        // focus without a word to a screen reader and showed nothing.
        activeFocusOnTab: false
        keyNavigationEnabled: true
        cacheBuffer: 1200
        VerticalScrollBar {
            flickable: list
        }
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("Kavlo.Title")

        onContentYChanged: root.updateViewModel()
        onContentHeightChanged: root.updateViewModel()
        onHeightChanged: root.updateViewModel()
        onCountChanged: root.updateViewModel()

        // Tab and Shift+Tab bring the focused block's control into sight.
        FocusInSight {
            flickable: list
        }

        // qmllint disable unqualified
        delegate: Item {
            id: block
            required property QtObject viewModel
            width: ListView.view.width
            implicitHeight: host.implicitHeight
            height: host.implicitHeight

            ViewHost {
                id: host
                x: Theme.spacing
                width: parent.width - 2 * Theme.spacing
                viewModel: block.viewModel
                selector: blockSelector
                onViewChanged: {
                    if (host.view instanceof AlertView)
                        root.alert = host.view as AlertView;
                }
            }
        }
        // qmllint enable unqualified
    }

    // Made only once there is a state to show: a stored page comes up without it.
    Loader {
        anchors.centerIn: parent
        width: parent.width
        // qmllint disable type
        active: root.viewModel.state !== RequestState.Idle
        // qmllint enable type
        // qmllint disable unqualified
        sourceComponent: RequestStateNewControl {
            objectName: "kavloState"
            // qmllint disable type
            requestState: root.viewModel.state
            // qmllint enable type
            onRetry: root.viewModel.retry()
        }
        // qmllint enable unqualified
    }
}
