import QtQuick
import Tovrin.Platform
import Tovrin.Search.Themes

// The query box. The clear button shows while there is text; the speech button while the box
// is empty and `speechCommand` can run; the wordmark while the box is empty and unfocused.
// A text input of plain items, so that the main page's first frame loads no controls library.
TextInput {
    id: root

    property Command clearCommand: null
    property Command speechCommand: null
    property string placeholderText
    property color placeholderTextColor: Theme.textSecondary

    readonly property bool empty: root.text.length === 0
    readonly property alias clearButton: clearButton
    readonly property alias speechButton: speechButton
    readonly property alias logo: logo

    // A text input's implicit size is its text's: the box's own is set, and yields to the layout's.
    width: 320
    height: Theme.controlHeight
    leftPadding: Theme.spacing + Theme.iconSize + Theme.spacingSmall
    rightPadding: Theme.spacingTiny + (clearButton.visible || speechButton.visible ? Theme.touchTarget : Theme.spacingSmall)
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    color: Theme.textPrimary
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    placeholderText: root.logo.visible ? "" : qsTrId("Controls.SearchPlaceholder")
    inputMethodHints: Qt.ImhNoAutoUppercase
    selectByMouse: true
    activeFocusOnTab: true
    clip: true

    Rectangle {
        id: face
        anchors.fill: parent
        z: -1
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
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        text: root.placeholderText
        textFormat: Text.PlainText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: root.verticalAlignment
        elide: Text.ElideRight
        visible: root.length === 0 && root.preeditText.length === 0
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
        focusPolicy: Qt.NoFocus
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: qsTrId("Controls.SearchPlaceholder")
    Accessible.searchEdit: true
}
