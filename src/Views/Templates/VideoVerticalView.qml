import QtQuick

// The video tab: one card per video, page after page.
MediaList {
    id: videos

    // qmllint disable unqualified
    delegate: VideoRow {
        width: ListView.view.width
    }
    // qmllint enable unqualified
}
