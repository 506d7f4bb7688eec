import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// An action of the image page: a glyph over its caption, light on the dark page.
ButtonBase {
    id: root

    property string glyph

    padding: Theme.spacingTiny
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    contentItem: Column {
        spacing: 2
        opacity: root.enabled ? 1 : 0.4
        IconGlyph {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: root.glyph
            color: Theme.viewerText
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            color: Theme.viewerText
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.NoWrap
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.viewerPressed : root.hovered ? Theme.viewerHover : "transparent"
        FocusRing {
            shown: root.visualFocus
        }
    }
}
