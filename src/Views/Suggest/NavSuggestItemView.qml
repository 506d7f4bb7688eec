import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A site to open among the suggestions: its name over its address; a tap opens the link.
ButtonBase {
    id: root

    // A row view model does not change, so its values are read once.
    required property NavSuggestItemViewModel viewModel

    text: root.viewModel ? root.viewModel.text : ""
    readonly property string description: root.viewModel ? root.viewModel.description : ""
    padding: Theme.spacing
    // The row spans the clipped panel: the mark and the hover keep inside the row.
    leftInset: Theme.spacingTiny
    rightInset: Theme.spacingTiny
    topInset: Theme.focusRingWidth
    bottomInset: Theme.focusRingWidth
    onClicked: {
        if (root.viewModel)
            root.viewModel.navigate();
    }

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
                glyph: Icons.publicGlobe
                color: Theme.textOnSoft
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - 2 * (Theme.touchTarget + Theme.spacing)
            spacing: Theme.spacingTiny
            PlainText {
                objectName: "navText"
                width: parent.width
                text: root.text
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlainText {
                objectName: "navDescription"
                width: parent.width
                text: root.description
                color: Theme.accent
                elide: Text.ElideRight
                maximumLineCount: 1
                visible: text.length > 0
            }
        }
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.openInNew
            color: Theme.textSecondary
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
    Accessible.role: Accessible.Link
    Accessible.description: root.description
}
