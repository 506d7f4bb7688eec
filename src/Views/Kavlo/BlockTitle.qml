import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The heading of a home-page block.
PlainText {
    width: parent ? parent.width : implicitWidth
    visible: text.length > 0
    font.pixelSize: Theme.fontSubtitle
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Heading
}
