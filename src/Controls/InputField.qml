import QtQuick
import Tovrin.Search.Themes

// A one-line text box of a card: soft corners, the accent ring while it has the focus, and a
// quiet sunken look while it is read-only. A text input of plain items, as the search bar.
TextInput {
    id: root

    property string placeholderText
    property color placeholderTextColor: Theme.textSecondary

    // A text input's implicit size is its text's: the box's own is set, and yields to the layout's.
    width: 200
    height: Theme.controlHeight
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    color: Theme.textPrimary
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    activeFocusOnTab: true
    clip: true

    Rectangle {
        id: face
        anchors.fill: parent
        z: -1
        radius: Theme.radiusSmall
        color: root.readOnly ? Theme.surfaceSunken : Theme.surface
        border.width: root.activeFocus ? Theme.focusRingWidth : Theme.borderWidth
        border.color: root.activeFocus ? Theme.accent : Theme.outline
        Behavior on border.color {
            ColorAnimation {
                duration: Theme.durationFast
            }
        }
    }
    // A long text scrolls within the box and is drawn beyond its text area: the face drawn again
    // over the paddings, and the box's clip, show it only between them.
    Item {
        width: root.leftPadding
        height: root.height
        clip: true
        Rectangle {
            width: root.width
            height: root.height
            radius: face.radius
            color: face.color
            border.width: face.border.width
            border.color: face.border.color
        }
    }
    Item {
        x: root.width - root.rightPadding
        width: root.rightPadding
        height: root.height
        clip: true
        Rectangle {
            x: -parent.x
            width: root.width
            height: root.height
            radius: face.radius
            color: face.color
            border.width: face.border.width
            border.color: face.border.color
        }
    }
    Text {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        text: root.placeholderText
        textFormat: Text.PlainText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: root.verticalAlignment
        elide: Text.ElideRight
        visible: root.length === 0 && root.preeditText.length === 0
    }
    Accessible.role: Accessible.EditableText
    Accessible.name: root.placeholderText
}
