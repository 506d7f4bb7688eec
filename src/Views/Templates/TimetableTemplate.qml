import QtQuick
import QtQuick.Controls.Basic
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A timetable: title, a picker of route groups when there are two or more, and the routes of
// the selected group, which follow the picker.
SiteRow {
    id: card

    required property TimetableWizardViewModel viewModel

    bottomGap: 15

    CardTitle { markedText: card.viewModel.title }
    ComboBox {
        id: picker
        objectName: "groupPicker"
        width: parent.width
        visible: card.viewModel.selectorVisibility
        focusPolicy: Qt.TabFocus
        model: card.viewModel.routeGroups
        currentIndex: card.viewModel.selectedRouteGroupIndex
        displayText: card.viewModel.selectedRouteGroup?.title ?? ""
        delegate: ItemDelegate {
            required property TimetableRouteGroupViewModel viewModel
            required property int index
            width: picker.width
            text: viewModel.title
            highlighted: picker.highlightedIndex === index
        }
        // Written back only on the user's choice: a refill moves the index by itself.
        onActivated: index => card.viewModel.selectedRouteGroupIndex = index
        Accessible.name: qsTrId("Templates.RouteGroup")
    }
    Loader {
        objectName: "selectedGroup"
        width: parent.width
        active: card.viewModel.selectedRouteGroup !== null
        sourceComponent: TimetableRouteGroupTemplate {
            viewModel: card.viewModel.selectedRouteGroup
        }
    }
}
