import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// An address found on the map, with its distance; a tap opens it on the map.
SiteRow {
    id: row

    required property AddressViewModel viewModel

    item: row.viewModel
    bottomGap: Theme.spacingSmall
    accessibleName: row.viewModel.distance.length > 0 ? row.viewModel.title + ", " + row.viewModel.distance : row.viewModel.title

    Item {
        width: parent.width
        implicitHeight: Math.max(title.implicitHeight, distance.implicitHeight)

        IconGlyph {
            id: pin
            glyph: Icons.place
            color: Theme.accent
        }
        PlainText {
            id: title
            objectName: "title"
            x: pin.width + Theme.spacingSmall
            width: parent.width - x - (distance.visible ? distance.width + Theme.spacingSmall : 0)
            text: row.viewModel.title
            font.pixelSize: Theme.fontSubtitle
        }
        MapDistance {
            id: distance
            objectName: "distance"
            anchors.right: parent.right
            text: row.viewModel.distance
        }
    }
}
