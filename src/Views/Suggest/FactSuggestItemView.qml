import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A direct answer among the suggestions: the answer in large type over what it answers; a tap
// searches the fact's query.
ButtonBase {
    id: root

    // A row view model does not change, so its values are read once.
    required property FactSuggestItemViewModel viewModel

    command: root.viewModel ? root.viewModel.searchCommand : null
    text: root.viewModel ? root.viewModel.text : ""
    readonly property string description: root.viewModel ? root.viewModel.description : ""
    padding: Theme.spacing
    // The row spans the clipped panel: the mark and the hover keep inside the row.
    leftInset: Theme.spacingTiny
    rightInset: Theme.spacingTiny
    topInset: Theme.focusRingWidth
    bottomInset: Theme.focusRingWidth

    contentItem: Row {
        spacing: Theme.spacing
        Rectangle {
            width: Theme.touchTarget
            height: Theme.touchTarget
            radius: width / 2
            color: Theme.accentSoft
            anchors.verticalCenter: parent.verticalCenter
            IconGlyph {
                anchors.centerIn: parent
                glyph: Icons.info
                color: Theme.textOnSoft
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - Theme.touchTarget - Theme.spacing
            spacing: Theme.spacingTiny
            PlainText {
                objectName: "factText"
                width: parent.width
                text: root.text
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
            }
            PlainText {
                objectName: "factDescription"
                width: parent.width
                text: root.description
                color: Theme.textSecondary
                visible: text.length > 0
            }
        }
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.pressed : root.hovered || root.highlighted ? Theme.hover : "transparent"
        FocusRing {
            shown: root.visualFocus || root.highlighted
            cornerRadius: Theme.radiusSmall
        }
    }
    Accessible.role: Accessible.ListItem
    Accessible.description: root.description
}
