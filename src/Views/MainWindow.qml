import QtQuick
import QtQuick.Window
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The app's one window: the query box, which shows the wordmark while it is empty, in the
// page's column.
Window {
    id: window

    width: 400
    height: 720
    minimumWidth: 360
    visible: true
    title: qsTrId("Resources.AppName")
    color: Theme.background

    PageColumn {
        anchors.fill: parent

        SearchBar {
            objectName: "searchBar"
            width: parent.width
            y: Math.round(window.height * 0.25)
            focus: true
        }
    }
}
