import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.Themes

// A drop-down choice of a card. The choice comes in through `selectedIndex` and goes out only
// through `chosen(index)` on the user's pick: the box moves its own index when its list is
// refilled, so it is put back to `selectedIndex` after every change of the list. `itemText`
// names an item of the list for its row; by default the row shows the item as it is.
ComboBox {
    id: root

    property int selectedIndex: -1
    property var itemText: item => String(item)
    signal chosen(int index)

    function _sync() {
        if (root.currentIndex !== root.selectedIndex)
            root.currentIndex = root.selectedIndex;
    }

    implicitWidth: 140
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing + Theme.iconSize
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    focusPolicy: Qt.TabFocus

    onSelectedIndexChanged: root._sync()
    onCountChanged: root._sync()
    onModelChanged: root._sync()
    onActivated: index => root.chosen(index)
    Component.onCompleted: root._sync()

    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: root.enabled ? Theme.textPrimary : Theme.textSecondary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: IconGlyph {
        x: root.width - width - Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.expandMore
        color: root.enabled ? Theme.accent : Theme.placeholderIcon
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.enabled ? (root.pressed ? Theme.pressed : Theme.accentSoft) : Theme.surfaceSunken
        border.width: root.visualFocus ? Theme.focusRingWidth : 0
        border.color: Theme.accent
    }
    // The rows read the box's own members; the bound component scope comes with later Qt.
    // qmllint disable unqualified
    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        height: Theme.touchTarget
        highlighted: root.highlightedIndex === row.index
        contentItem: Text {
            text: root.itemText(row.modelData)
            textFormat: Text.PlainText
            font: root.font
            color: Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: row.highlighted ? Theme.accentSoft : "transparent"
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: root.itemText(row.modelData)
        Accessible.onPressAction: row.clicked()
    }
    // qmllint enable unqualified
    popup: Popup {
        y: root.height + Theme.spacingTiny
        width: root.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2 * Theme.spacingTiny, 6 * Theme.touchTarget)
        padding: Theme.spacingTiny
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator { }
        }
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.surface
            border.width: Theme.borderWidth
            border.color: Theme.divider
        }
    }
    Accessible.role: Accessible.ComboBox
    Accessible.name: root.displayText
    Accessible.onPressAction: root.popup.open()
}
