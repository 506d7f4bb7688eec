import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A tappable entry of a home-page list: an icon and a title.
ClickableRow {
    id: root

    required property string title
    required property string imageUrl

    text: root.title
    contentItem: Row {
        spacing: Theme.spacing
        WebImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSizeLarge
            height: Theme.iconSizeLarge
            radius: 0
            fillMode: Image.PreserveAspectFit
            source: root.imageUrl
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - Theme.iconSizeLarge - Theme.spacing
            text: root.title
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
