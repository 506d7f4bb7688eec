import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The films: a title and a row of posters that scrolls sideways, each with its title, genres
// and, when it is new, its premiere.
Card {
    id: root

    required property MoviesViewModel viewModel

    padding: Theme.spacingSmall
    Accessible.role: Accessible.Grouping
    Accessible.name: root.viewModel.title

    Column {
        width: root.availableWidth
        spacing: Theme.spacingSmall

        BlockTitle {
            leftPadding: Theme.spacingSmall
            topPadding: Theme.spacingTiny
            text: root.viewModel.title
        }

        ListView {
            id: movies
            objectName: "movies"
            width: parent.width
            height: contentItem.childrenRect.height
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            spacing: Theme.spacingTiny
            model: root.viewModel.items
            // qmllint disable unqualified
            delegate: ClickableRow {
                id: movie
                required property MovieViewModel viewModel
                width: Theme.posterWidth + leftPadding + rightPadding
                item: movie.viewModel
                leftPadding: Theme.spacingSmall
                rightPadding: Theme.spacingSmall
                text: movie.viewModel.title
                contentItem: Column {
                    spacing: Theme.spacingTiny
                    WebImage {
                        width: Theme.posterWidth
                        height: Theme.posterHeight
                        source: movie.viewModel.posterUrl
                        description: movie.viewModel.title
                    }
                    PlainText {
                        width: Theme.posterWidth
                        text: movie.viewModel.title
                        font.weight: Font.Medium
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    PlainText {
                        width: Theme.posterWidth
                        visible: text.length > 0
                        text: movie.viewModel.genres
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    PlainText {
                        width: Theme.posterWidth
                        visible: text.length > 0
                        text: movie.viewModel.premiere
                        color: Theme.accent
                        font.pixelSize: Theme.fontCaption
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
