import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.Themes

// A one-line text box of a card: soft corners, the accent ring while it has the focus, and a
// quiet sunken look while it is read-only.
TextField {
    id: root

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    color: Theme.textPrimary
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    placeholderTextColor: Theme.textSecondary
    selectByMouse: true

    background: Rectangle {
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
    Accessible.role: Accessible.EditableText
    Accessible.name: root.placeholderText
}
