import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The distance of a place from the user, as a small tonal badge; nothing while unmeasured.
Rectangle {
    id: root

    property string text

    visible: root.text.length > 0
    implicitWidth: label.implicitWidth + 2 * Theme.spacingSmall
    implicitHeight: label.implicitHeight + Theme.spacingTiny
    radius: height / 2
    color: Theme.accentSoft
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    PlainText {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: Theme.textOnSoft
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
        wrapMode: Text.NoWrap
    }
}
