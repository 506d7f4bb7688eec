import QtQuick
import Tovrin.Search.Themes

// One glyph of the icon font (a name of Icons); decoration only, hidden from assistive tools.
Text {
    id: root

    property string glyph

    text: root.glyph
    textFormat: Text.PlainText
    font.family: Theme.iconFontFamily
    font.pixelSize: Theme.iconSize
    color: Theme.textSecondary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
