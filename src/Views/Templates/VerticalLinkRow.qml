import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One link of the More tab; a web service's link carries the open-outside icon. The list may free
// its rows before their delegates go: a row without its view model shows nothing.
SiteRow {
    id: row

    required property VerticalLinkBaseViewModel viewModel
    required property int index

    item: row.viewModel
    groupStart: row.index === 0
    groupEnd: row.index === row.ListView.view.count - 1
    accessibleName: row.viewModel?.text ?? ""

    Row {
        width: parent.width
        spacing: Theme.spacing
        height: Math.max(Theme.iconSize, label.implicitHeight)
        PlainText {
            id: label
            width: parent.width - icon.width - Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.viewModel?.text ?? ""
            font.pixelSize: Theme.fontSubtitle
        }
        IconGlyph {
            id: icon
            objectName: "webIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.viewModel?.iconVisibility ?? false
            glyph: Icons.openInNew
            color: Theme.textSecondary
            font.pixelSize: 20
        }
    }
}
