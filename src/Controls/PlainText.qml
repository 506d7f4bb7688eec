import QtQuick
import Tovrin.Search.Themes

// Outside text, shown as it stands: never interpreted as markup. Wraps by default.
Text {
    id: root

    textFormat: Text.PlainText
    color: Theme.textPrimary
    linkColor: Theme.accent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    lineHeight: Theme.lineHeight
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
