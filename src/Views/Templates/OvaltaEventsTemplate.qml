import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A list of events under its title, each a row of its own, and the card's own link.
SiteRow {
    id: card

    required property OvaltaEventsWizardViewModel viewModel

    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    Column {
        id: eventList
        width: parent.width
        Repeater {
            model: card.viewModel.items
            // Delegates read their list's own members; the bound component scope comes with later Qt.
            // qmllint disable unqualified
            delegate: OvaltaEventRow {
                width: eventList.width
            }
        }
    }
    TextButton {
        objectName: "cardLink"
        kind: TextButton.Flat
        // Flush with the text of the card: only the press shape reaches past it.
        x: -Theme.spacingSmall
        leftPadding: Theme.spacingSmall
        glyph: Icons.openInNew
        text: qsTrId("Templates.AllEvents")
        command: card.viewModel.clickCommand
    }
}
