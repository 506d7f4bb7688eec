import QtQuick
import Tovrin.Platform
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The app's one window. It shows the navigation's current page (`<Stem>View.qml` beside this
// file or in the speech module for a `<Stem>ViewModel`), with the thin progress bar atop it, which runs while backend
// requests are in flight, and the notices of the view models near its foot. The program hands
// it the navigation, the progress indicator and the request counter.
Window {
    id: window

    property NavigationService navigation: null
    property ProgressIndicator progressIndicator: null
    // The backend's request counter (its `count` is the requests in flight), or none.
    property var counter: null

    readonly property alias pages: pages
    readonly property alias notification: notification

    // Pushes the page of a new view model, goes back to one that is on the stack, and replaces
    // the page when the stack did not grow (the pages behind it were closed).
    function _showCurrent() {
        if (window.navigation === null)
            return;
        const current = window.navigation.current;
        if (current === null) {
            pages.clear();
            return;
        }
        if (pages.currentItem !== null && pages.currentItem.viewModel === current)
            return;
        const earlier = pages.find(item => item.viewModel === current);
        if (earlier !== null) {
            pages.pop(earlier);
            return;
        }
        const component = pageSelector.select(current);
        if (component === null)
            return;
        const properties = {
            "viewModel": current
        };
        if (pages.depth === 0)
            pages.push(component, properties, true);
        else if (window.navigation.depth <= pages.depth)
            pages.replace(component, properties);
        else
            pages.push(component, properties, false);
        current.viewLoaded();
    }

    property Item _readyPage: null
    function _pageReady() {
        const page = pages.currentItem;
        if (pages.busy || page === null || page === window._readyPage)
            return;
        window._readyPage = page;
        window._tellReady(window.navigation.current);
    }
    // The page's view model is a Screen of the navigation.
    function _tellReady(screen) {
        screen.viewReady();
    }

    width: 400
    height: 720
    minimumWidth: 360
    visible: true
    title: qsTrId("Resources.AppName")
    color: Theme.background

    onNavigationChanged: window._showCurrent()
    Component.onCompleted: window._showCurrent()

    Connections {
        target: window.navigation
        function onCurrentChanged() {
            window._showCurrent();
        }
    }

    // The status bar's progress indicator runs while any backend request is in flight.
    Binding {
        target: window.progressIndicator
        property: "busy"
        value: window.counter !== null && window.counter.count >= 1
        when: window.progressIndicator !== null && window.counter !== null
        restoreMode: Binding.RestoreNone
    }

    // The pages beside this file; the speech page is in the speech module.
    TemplateSelector {
        id: pageSelector
        viewFolder: Qt.resolvedUrl(".")
        viewFolders: [Qt.resolvedUrl("../Speech/")]
    }

    PageStack {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        focus: true
        // A page is ready once it has come in: at once without a transition, else at its end.
        onCurrentItemChanged: window._pageReady()
        onBusyChanged: window._pageReady()
    }

    TopProgressBar {
        objectName: "progressBar"
        anchors.top: parent.top
        width: parent.width
        indicator: window.progressIndicator
        z: 2
    }

    Notification {
        id: notification
        objectName: "notification"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.touchTarget + Theme.spacingLarge
        width: parent.width - 2 * Theme.spacing
        z: 2
    }
}
