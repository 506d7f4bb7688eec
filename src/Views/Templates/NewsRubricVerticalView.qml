import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The news tab of a rubric: its headlines, the first ones with their pictures.
ListView {
    id: rubric

    required property NewsRubricVerticalViewModel viewModel

    model: rubric.viewModel.items
    spacing: Theme.spacingSmall
    topMargin: Theme.spacingSmall
    bottomMargin: Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    activeFocusOnTab: true
    VerticalScrollBar {
        flickable: rubric
    }
    Accessible.role: Accessible.List
    Accessible.name: qsTrId("Main.News")

    // qmllint disable unqualified
    delegate: NewsRubricRow {
        width: ListView.view.width
    }
    // qmllint enable unqualified

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: rubric
    }
}
