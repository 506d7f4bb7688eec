import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The routes of one group, its count line and its link.
Column {
    id: group

    required property TimetableRouteGroupViewModel viewModel

    spacing: Theme.spacingTiny
    Repeater {
        model: group.viewModel?.routes ?? null
        // Delegates read their list's own members; the bound component scope comes with later Qt.
        // qmllint disable unqualified
        delegate: TimetableRouteRow {
            width: group.width
        }
    }
    TextButton {
        objectName: "groupLink"
        kind: TextButton.Flat
        // Flush with the text of the card: only the press shape reaches past it.
        x: -Theme.spacingSmall
        leftPadding: Theme.spacingSmall
        glyph: Icons.schedule
        text: (group.viewModel?.totalCount ?? "").length > 0 ? group.viewModel.totalCount : qsTrId("Templates.FullTimetable")
        command: group.viewModel?.clickCommand ?? null
    }
}
