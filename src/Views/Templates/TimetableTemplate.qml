import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls

// A timetable: title, a picker of route groups when there are two or more, and the routes of
// the selected group, which follow the picker.
SiteRow {
    id: card

    required property TimetableWizardViewModel viewModel

    bottomGap: 15
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    Picker {
        id: picker
        objectName: "groupPicker"
        width: parent.width
        visible: card.viewModel.selectorVisibility
        model: card.viewModel.routeGroups
        itemText: group => group.title
        displayText: card.viewModel.selectedRouteGroup?.title ?? ""
        selectedIndex: card.viewModel.selectedRouteGroupIndex
        Accessible.name: qsTrId("Templates.RouteGroup") + ": " + picker.displayText
        onChosen: index => card.viewModel.selectedRouteGroupIndex = index
    }
    Loader {
        objectName: "selectedGroup"
        width: parent.width
        active: card.viewModel.selectedRouteGroup !== null
        // The group's rows read the card's members; the bound component scope comes with later Qt.
        // qmllint disable unqualified
        sourceComponent: TimetableRouteGroupTemplate {
            viewModel: card.viewModel.selectedRouteGroup
        }
        // qmllint enable unqualified
    }
}
