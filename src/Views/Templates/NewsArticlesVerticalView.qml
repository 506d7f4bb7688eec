import QtQuick

// The news tab of articles: one card per article, page after page.
MediaList {
    id: articles

    // qmllint disable unqualified
    delegate: NewsArticleRow {
        width: ListView.view.width
    }
    // qmllint enable unqualified
}
