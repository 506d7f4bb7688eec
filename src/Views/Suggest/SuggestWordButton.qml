import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One completion word as a chip: a tap puts it into the query.
ButtonBase {
    id: root

    // None shows an empty chip.
    required property SuggestWordViewModel viewModel

    command: root.viewModel ? root.viewModel.selectedCommand : null
    text: root.viewModel ? root.viewModel.text : ""
    // The chips of a wrap panel keep their distance through the insets on the right and below.
    rightInset: Theme.spacingSmall
    bottomInset: Theme.spacingSmall
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing + root.rightInset
    topPadding: Theme.spacingSmall
    bottomPadding: Theme.spacingSmall + root.bottomInset

    contentItem: PlainText {
        objectName: "wordText"
        text: root.text
        color: Theme.textOnSoft
        font.pixelSize: Theme.fontBody
        font.weight: Font.Medium
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.accentSoft
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.pressed ? Theme.pressed : root.hovered || root.highlighted ? Theme.hover : "transparent"
        }
        FocusRing {
            shown: root.visualFocus || root.highlighted
            cornerRadius: height / 2
        }
    }
}
