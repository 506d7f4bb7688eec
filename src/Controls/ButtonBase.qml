import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Platform
import Tovrin.Search.Themes

// What every button shares: a command to run, the touch size, keyboard reach without taking
// the focus on a click (a pressed button must not hide the suggestions), and accessibility.
AbstractButton {
    id: root

    property Command command: null

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    enabled: root.command === null || root.command.executable
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    onClicked: {
        if (root.command !== null)
            root.command.execute();
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()
}
