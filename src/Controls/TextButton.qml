import QtQuick
import Tovrin.Search.Themes

// A pill-shaped button with a caption: filled (the main action), tonal or flat.
ButtonBase {
    id: root

    enum Kind {
        Filled,
        Tonal,
        Flat
    }
    property int kind: TextButton.Filled
    property string glyph

    readonly property color foreground: root.kind === TextButton.Filled ? Theme.textOnAccent : root.kind === TextButton.Tonal ? Theme.textOnSoft : Theme.accent

    leftPadding: Theme.spacingLarge
    rightPadding: Theme.spacingLarge
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall
    font.weight: Font.DemiBold

    contentItem: Row {
        spacing: Theme.spacingSmall
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.glyph
            color: root.foreground
            font.pixelSize: 20
            visible: root.glyph.length > 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.foreground
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        radius: height / 2
        opacity: root.enabled ? 1 : 0.5
        color: root.kind === TextButton.Filled ? (root.pressed ? Theme.accentPressed : Theme.accent) : root.kind === TextButton.Tonal ? Theme.accentSoft : "transparent"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
        }
        FocusRing {
            shown: root.visualFocus
            cornerRadius: parent.radius
        }
    }
}
