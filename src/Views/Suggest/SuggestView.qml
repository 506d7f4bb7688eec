import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The suggestions under the search bar: the history while the query is empty, else the
// completion words and at most one special row (a fact or a site), whose view is located by its
// view model's class. `suggestHeightChanged` tells the page after every change of the panel's
// size, once per change, so that it can slide the panel in and out.
Item {
    id: root

    required property SuggestViewModel viewModel
    // The most the history list may take before it scrolls.
    property real maximumHeight: 480

    readonly property alias suggestGrid: suggestGrid
    readonly property alias historyScrollViewer: historyScrollViewer
    // The panel shows while either of its areas does: the history or the suggestions, which the
    // view model shows one at a time.
    readonly property bool gridShown: root.viewModel ? root.viewModel.suggestVisibility || root.viewModel.historyVisibility : false
    readonly property SuggestItemViewModel fact: root.viewModel ? root.viewModel.fact : null
    // The row that the keyboard highlights while the focus stays in the search bar, or none.
    readonly property QtObject highlightedRow: root.viewModel ? root.viewModel.highlightedRow : null

    // False once the page has slid the panel out: it keeps its layout, so that its height is
    // known before it slides in again, but it is neither seen nor reached, nor reported to
    // assistive technology (its last row would still lie inside the window, under the search bar).
    property bool shown: true

    signal suggestHeightChanged

    // The panel's height as the page animates it: 0 while the grid is collapsed.
    function suggestHeight() {
        return root.gridShown ? suggestGrid.height : 0;
    }

    function _gridSizeChanged() {
        historyScrollViewer.contentY = 0;
        root.suggestHeightChanged();
    }

    implicitHeight: suggestGrid.height
    visible: root.shown
    enabled: root.shown

    // The highlighted history row is kept in view; the other rows are never scrolled.
    Connections {
        target: root.viewModel
        function onHighlightChanged() {
            const index = root.viewModel.highlightedIndex;
            if (index >= 0 && index < historyScrollViewer.count)
                historyScrollViewer.positionViewAtIndex(index, ListView.Contain);
        }
    }

    Rectangle {
        id: suggestGrid
        objectName: "suggestGrid"

        readonly property bool historyShown: root.viewModel ? root.viewModel.historyVisibility : false
        readonly property real contentHeight: (suggestGrid.historyShown ? historyScrollViewer.height : 0) + (wordsPanel.implicitHeight > 0 ? wordsPanel.implicitHeight + 2 * Theme.spacingSmall : 0) + (special.visible ? special.implicitHeight : 0)

        width: root.width
        // Sized from what its parts need, not from what is laid out, so that the height is known
        // while the panel is collapsed and before it slides in.
        height: suggestGrid.contentHeight > 0 ? suggestGrid.contentHeight + Theme.spacingSmall : 0
        visible: root.gridShown
        color: Theme.surface
        radius: Theme.radius
        border.width: Theme.borderWidth
        border.color: Theme.divider
        clip: true
        // One notice per change, also when width and height change together.
        onWidthChanged: sizeNotice.restart()
        onHeightChanged: sizeNotice.restart()

        Timer {
            id: sizeNotice
            interval: 0
            onTriggered: root._gridSizeChanged()
        }

        // Rows are made only while in view, and all have one height, so that the list's height is
        // known from its count.
        ListView {
            id: historyScrollViewer
            objectName: "historyScrollViewer"
            y: Theme.spacingTiny
            width: parent.width
            height: Math.min(historyScrollViewer.count * Theme.controlHeight, root.maximumHeight)
            visible: suggestGrid.historyShown
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            reuseItems: true
            model: root.viewModel ? root.viewModel.historyItems : null
            VerticalScrollBar {
                flickable: historyScrollViewer
            }
            // qmllint disable unqualified
            delegate: HistoryItemRow {
                id: historyRow
                width: root.historyScrollViewer.width
                height: Theme.controlHeight
                highlighted: historyRow.viewModel !== null && historyRow.viewModel === root.highlightedRow
            }
            // qmllint enable unqualified
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("Suggest.History")
        }

        Item {
            id: wordsArea
            y: (suggestGrid.historyShown ? historyScrollViewer.y + historyScrollViewer.height : 0) + Theme.spacingSmall
            x: Theme.spacingSmall
            width: parent.width - 2 * Theme.spacingSmall
            height: wordsPanel.implicitHeight
            visible: words.count > 0

            WrapPanel {
                id: wordsPanel
                width: parent.width
                Repeater {
                    id: words
                    objectName: "wordRows"
                    model: root.viewModel ? root.viewModel.words : null
                    // qmllint disable unqualified
                    delegate: SuggestWordButton {
                        id: wordChip
                        highlighted: wordChip.viewModel !== null && wordChip.viewModel === root.highlightedRow
                    }
                    // qmllint enable unqualified
                }
            }
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("Suggest.Words")
        }

        ViewHost {
            id: special
            objectName: "specialRow"
            y: wordsPanel.implicitHeight > 0 ? wordsArea.y + wordsArea.height + Theme.spacingSmall : (suggestGrid.historyShown ? historyScrollViewer.y + historyScrollViewer.height : Theme.spacingTiny)
            width: parent.width
            visible: root.fact !== null
            viewModel: root.fact
            selector: TemplateSelector {
                viewFolder: Qt.resolvedUrl(".")
            }
            Binding {
                target: special.view
                when: special.view !== null
                property: "highlighted"
                value: root.fact !== null && root.fact === root.highlightedRow
            }
        }
    }
}
