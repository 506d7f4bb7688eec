import QtQuick
import Tovrin.Search.Themes

// A glyph of Icons before a line of plain text.
Row {
    id: root

    property string text
    property string glyph
    property color color: Theme.textSecondary

    spacing: Theme.spacingSmall
    IconGlyph {
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.glyph
        color: root.color
        font.pixelSize: 18
    }
    PlainText {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: root.color
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.NoWrap
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
