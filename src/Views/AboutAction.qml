import QtQuick
import QtQuick.Layouts
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// An action of the about page: a row with its glyph, its caption and a chevron.
ButtonBase {
    id: root

    property string glyph

    padding: Theme.spacingSmall
    leftPadding: Theme.spacingSmall
    rightPadding: Theme.spacingSmall
    implicitHeight: Theme.controlHeight + Theme.spacingSmall
    contentItem: RowLayout {
        spacing: Theme.spacing
        opacity: root.enabled ? 1 : 0.4
        IconGlyph {
            glyph: root.glyph
            color: Theme.accent
        }
        PlainText {
            Layout.fillWidth: true
            text: root.text
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IconGlyph {
            glyph: Icons.chevronRight
            color: Theme.textSecondary
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
        FocusRing {
            shown: root.visualFocus
            cornerRadius: Theme.radiusSmall
        }
    }
}
