import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Delegates read their block's own members; the bound component scope comes with later Qt.
// qmllint disable unqualified

// One column of a quotes table: a tappable cell per quote. The changes column shows each
// change in its own colour.
Column {
    id: root

    required property var model
    property int alignment: Text.AlignRight
    property bool changes: false

    Repeater {
        model: root.model
        // Cells are quote texts or changes, which differ in what they show.
        delegate: ClickableRow {
            id: cell
            required property QtObject viewModel
            readonly property string shown: root.changes ? (cell.viewModel.value ?? "") : (cell.viewModel.text ?? "")
            width: root.width
            item: cell.viewModel
            leftPadding: Theme.spacingTiny
            rightPadding: Theme.spacingTiny
            topPadding: Theme.spacingTiny
            bottomPadding: Theme.spacingTiny
            implicitHeight: Theme.touchTarget
            text: cell.shown
            contentItem: PlainText {
                text: cell.shown
                horizontalAlignment: root.alignment
                verticalAlignment: Text.AlignVCenter
                color: root.changes ? cell.viewModel.color : Theme.textPrimary
                wrapMode: Text.NoWrap
                // A number is made smaller to fit rather than cut; a name is cut.
                fontSizeMode: root.alignment === Text.AlignRight ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }
        }
    }
}
