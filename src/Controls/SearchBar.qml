import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Platform
import Tovrin.Search.Themes

// The query box. The clear button shows while there is text; the speech button while the box
// is empty and `speechCommand` can run; the wordmark while the box is empty and unfocused.
TextField {
    id: root

    property Command clearCommand: null
    property Command speechCommand: null

    readonly property bool empty: root.text.length === 0
    readonly property alias clearButton: clearButton
    readonly property alias speechButton: speechButton
    readonly property alias logo: logo

    implicitWidth: 320
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacing + Theme.iconSize + Theme.spacingSmall
    rightPadding: Theme.spacingTiny + (clearButton.visible || speechButton.visible ? Theme.touchTarget : Theme.spacingSmall)
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    color: Theme.textPrimary
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    placeholderText: root.logo.visible ? "" : qsTrId("Controls.SearchPlaceholder")
    placeholderTextColor: Theme.textSecondary
    inputMethodHints: Qt.ImhNoAutoUppercase
    selectByMouse: true

    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.width: root.activeFocus ? Theme.focusRingWidth : Theme.borderWidth
        border.color: root.activeFocus ? Theme.accent : Theme.outline
        Behavior on border.color {
            ColorAnimation {
                duration: Theme.durationFast
            }
        }
    }

    IconGlyph {
        x: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.search
        color: root.activeFocus ? Theme.accent : Theme.textSecondary
    }

    Wordmark {
        id: logo
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.activeFocus && root.empty
    }

    IconButton {
        id: clearButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.close
        text: qsTrId("Controls.Clear")
        command: root.clearCommand
        visible: !root.empty
        focusPolicy: Qt.NoFocus
    }

    IconButton {
        id: speechButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.mic
        color: Theme.accent
        text: qsTrId("Controls.Speech")
        command: root.speechCommand
        visible: root.empty && root.speechCommand !== null && root.speechCommand.executable
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: qsTrId("Controls.SearchPlaceholder")
    Accessible.searchEdit: true
}
