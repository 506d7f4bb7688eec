import QtQuick
import Tovrin.Search.Themes

// A round 44 px button showing one glyph; `text` is its accessible name.
ButtonBase {
    id: root

    property string glyph
    property color color: Theme.textSecondary
    // Turns the glyph alone: a turned button would report its box to assistive technology from
    // its turned corner, away from where it is drawn.
    property real glyphRotation: 0

    padding: 0
    contentItem: IconGlyph {
        glyph: root.glyph
        rotation: root.glyphRotation
        color: root.color
        opacity: root.enabled ? 1 : 0.4
    }
    background: Rectangle {
        radius: width / 2
        color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
        Behavior on color {
            ColorAnimation {
                duration: Theme.durationFast
            }
        }
        FocusRing {
            shown: root.visualFocus
            cornerRadius: parent.radius
        }
    }
}
