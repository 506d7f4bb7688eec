import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One picture of a news story with its outlet below it; a tap opens the outlet's page.
ButtonBase {
    id: root

    required property NewsArticleImageViewModel viewModel

    width: 160
    padding: 0
    command: root.viewModel.showSiteCommand
    text: root.viewModel.source
    // The caption's id makes the assignment immediate, as wanted.
    // qmllint disable deferred-property-id
    contentItem: Column {
        spacing: Theme.spacingTiny
        WebImage {
            objectName: "storyPicture"
            width: root.width
            height: root.height - source.height - Theme.spacingTiny
            source: root.viewModel.imageUrl
            cornerColor: Theme.background
            description: root.viewModel.source
            opacity: root.pressed ? 0.75 : 1
        }
        HighlightedText {
            id: source
            width: root.width
            markedText: root.viewModel.source
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    background: FocusRing {
        shown: root.visualFocus
    }
}
