import QtQuick
import Tovrin.Platform
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// What every button shares: a command to run, the touch size, keyboard reach without taking
// the focus on a click (a pressed button must not hide the suggestions), and accessibility.
// Made of plain items, so that a page of buttons loads no controls library: `contentItem` is laid
// out inside the paddings, `background` under it over the whole button less the insets.
Item {
    id: root

    property Command command: null
    property string text
    property font font
    property Item contentItem: null
    property Item background: null
    // Qt.TabFocus: reached by Tab, never focused by a click; Qt.NoFocus: never focused.
    property int focusPolicy: Qt.TabFocus

    property real padding: 0
    property real leftPadding: root.padding
    property real rightPadding: root.padding
    property real topPadding: root.padding
    property real bottomPadding: root.padding
    // The background's distance from each edge.
    property real leftInset: 0
    property real rightInset: 0
    property real topInset: 0
    property real bottomInset: 0
    readonly property real availableWidth: Math.max(0, root.width - root.leftPadding - root.rightPadding)
    readonly property real availableHeight: Math.max(0, root.height - root.topPadding - root.bottomPadding)
    readonly property real implicitContentWidth: root.contentItem ? root.contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: root.contentItem ? root.contentItem.implicitHeight : 0

    readonly property bool pressed: pointer.pressed
    readonly property bool hovered: pointer.containsMouse
    // The focus mark shows only when the keyboard brought the focus here.
    readonly property bool visualFocus: root.activeFocus && keyboardFocus.active
    // A list's keyboard highlight while the focus stays elsewhere (the suggestions under the
    // search bar); a button draws it as it draws the focus mark.
    property bool highlighted: false

    signal clicked

    implicitWidth: Math.max(Theme.touchTarget, root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, root.implicitContentHeight + root.topPadding + root.bottomPadding)
    activeFocusOnTab: (root.focusPolicy & Qt.TabFocus) === Qt.TabFocus
    enabled: root.command === null || root.command.executable
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    onBackgroundChanged: {
        if (root.background !== null) {
            root.background.parent = backgroundSlot;
            root.background.anchors.fill = backgroundSlot;
        }
    }
    onContentItemChanged: {
        if (root.contentItem !== null) {
            root.contentItem.parent = contentSlot;
            root.contentItem.anchors.fill = contentSlot;
        }
    }
    onClicked: {
        if (root.command !== null)
            root.command.execute();
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    KeyboardFocus {
        id: keyboardFocus
        target: root
    }
    // Below the content, so that what the content handles itself stays its own.
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    Item {
        id: backgroundSlot
        x: root.leftInset
        y: root.topInset
        width: root.width - root.leftInset - root.rightInset
        height: root.height - root.topInset - root.bottomInset
    }
    Item {
        id: contentSlot
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        height: root.availableHeight
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    // The keyboard highlight is reported as the selected state and told as a move of the focus,
    // since the keyboard stays elsewhere.
    Accessible.selected: root.highlighted
    Accessible.focused: root.highlighted
    onHighlightedChanged: AccessibleFocus.setHighlighted(root, root.highlighted)
    // The assistive press reaches a disabled button too: it runs nothing there, as a click.
    Accessible.onPressAction: {
        if (root.enabled)
            root.clicked();
    }
}
