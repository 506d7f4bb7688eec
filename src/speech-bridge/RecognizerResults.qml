import QtQuick
import QtQuick.Layouts
import Tovrin.Search.Controls
import Tovrin.Search.Speech
import Tovrin.Search.Themes

// The alternatives of a recognition, one card each; a tap, a click or Enter chooses one.
ListView {
    id: list

    property RecognizerControl control: null

    clip: true
    spacing: Theme.spacingSmall
    model: list.control ? list.control.results : []
    Accessible.role: Accessible.List

    // qmllint disable unqualified
    delegate: ButtonBase {
        id: row

        required property int index
        required property string modelData

        width: list.width
        text: row.modelData
        padding: Theme.spacing
        onClicked: list.control.chooseResult(row.index)
        Accessible.role: Accessible.ListItem

        background: Rectangle {
            radius: Theme.radius
            color: row.pressed ? Theme.accentSoft : Theme.surface
            border.color: row.hovered || row.visualFocus ? Theme.accent : Theme.divider
            border.width: Theme.borderWidth
        }
        contentItem: RowLayout {
            spacing: Theme.spacing
            IconGlyph {
                glyph: Icons.mic
                color: Theme.accent
            }
            PlainText {
                Layout.fillWidth: true
                text: row.modelData
                font.pixelSize: Theme.fontSubtitle
            }
        }
    }
}
