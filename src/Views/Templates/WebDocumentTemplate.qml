import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A web result: fact line, title, address, date or extended line, snippet and "show more".
SiteRow {
    id: card

    required property WebDocumentViewModel viewModel

    item: card.viewModel
    sideMargin: card.viewModel.margin.left
    bottomGap: card.viewModel.margin.bottom
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    HighlightedText {
        width: parent.width
        visible: card.viewModel.factVisibility
        markedText: card.viewModel.fact
        color: Theme.accent
        font.weight: Font.DemiBold
    }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.title
        color: Theme.accent
        font.pixelSize: Theme.fontSubtitle
        font.weight: Font.Medium
    }
    HighlightedText {
        width: parent.width
        markedText: card.viewModel.visibleUrl
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    PlainText {
        width: parent.width
        visible: card.viewModel.additionalTextVisibility
        text: card.viewModel.additionalText
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
    }
    HighlightedText {
        width: parent.width
        visible: card.viewModel.textVisibility
        markedText: card.viewModel.text
    }
    TextButton {
        objectName: "moreButton"
        visible: card.viewModel.moreVisibility
        kind: TextButton.Flat
        // Flush with the text of the card: only the press shape reaches past it.
        x: -Theme.spacingSmall
        leftPadding: Theme.spacingSmall
        glyph: Icons.expandMore
        text: qsTrId("Templates.ShowMore")
        command: card.viewModel.moreCommand
    }
    Row {
        objectName: "loadingLine"
        visible: card.viewModel.loadingVisibility
        spacing: Theme.spacingSmall
        height: Theme.touchTarget
        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            running: parent.visible
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Templates.LoadingMore")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
}
