import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The title line of a result card.
HighlightedText {
    width: parent ? parent.width : implicitWidth
    color: Theme.accent
    font.pixelSize: Theme.fontSubtitle
    font.weight: Font.Medium
}
