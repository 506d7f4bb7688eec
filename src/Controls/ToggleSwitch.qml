import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.Themes

// An on/off switch with its caption before it, the whole row one touch target. `toggled` comes
// on the user's change only (tap, Space, Enter or the assistive press), never from a binding of
// `checked`; a click does not take the focus.
Switch {
    id: root

    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    spacing: Theme.spacing
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    indicator: Rectangle {
        x: root.width - width - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 2 * Theme.spacingLarge
        implicitHeight: Theme.spacingLarge
        radius: height / 2
        opacity: root.enabled ? 1 : 0.5
        color: root.checked ? Theme.accent : Theme.surfaceSunken
        border.width: root.checked ? 0 : Theme.borderWidth
        border.color: Theme.outline
        Behavior on color {
            ColorAnimation {
                duration: Theme.durationFast
            }
        }

        Rectangle {
            x: root.checked ? parent.width - width - Theme.spacingTiny / 2 : Theme.spacingTiny / 2
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - Theme.spacingTiny
            height: width
            radius: width / 2
            color: root.checked ? Theme.textOnAccent : Theme.textSecondary
            Behavior on x {
                NumberAnimation {
                    duration: Theme.durationFast
                }
            }
        }
        FocusRing {
            shown: root.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Text {
        rightPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: Theme.textPrimary
        opacity: root.enabled ? 1 : 0.5
        wrapMode: Text.WordWrap
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.pressed : root.hovered ? Theme.hover : "transparent"
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root._toggleByUser()
    Accessible.onToggleAction: root._toggleByUser()
    // Enter turns it as it presses every button and row; a switch of its own took Space alone.
    Keys.onReturnPressed: root._toggleByUser()
    Keys.onEnterPressed: root._toggleByUser()

    // The assistive press counts as the user's change.
    function _toggleByUser() {
        root.toggle();
        root.toggled();
    }
}
