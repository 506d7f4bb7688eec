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
    accessibleName: TextMarkup.removeTags(card.viewModel.title)

    CardTitle { markedText: card.viewModel.title }
    ComboBox {
        id: picker
        objectName: "groupPicker"
        width: parent.width
        implicitHeight: Theme.touchTarget
        visible: card.viewModel.selectorVisibility
        focusPolicy: Qt.TabFocus
        model: card.viewModel.routeGroups
        currentIndex: card.viewModel.selectedRouteGroupIndex
        displayText: card.viewModel.selectedRouteGroup?.title ?? ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        leftPadding: Theme.spacing
        rightPadding: Theme.spacing + Theme.iconSize
        background: Rectangle {
            radius: Theme.radiusSmall
            color: picker.pressed ? Theme.pressed : Theme.surfaceSunken
            border.width: picker.visualFocus ? Theme.focusRingWidth : 0
            border.color: Theme.focusRing
        }
        contentItem: PlainText {
            text: picker.displayText
            font: picker.font
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        indicator: IconGlyph {
            x: picker.width - width - Theme.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.expandMore
            color: Theme.textSecondary
        }
        popup.background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.surface
            border.width: Theme.borderWidth
            border.color: Theme.divider
        }
        // Delegates read their list's own members; the bound component scope comes with later Qt.
        // qmllint disable unqualified
        delegate: ItemDelegate {
            id: option
            required property TimetableRouteGroupViewModel viewModel
            required property int index
            width: picker.width
            height: Theme.touchTarget
            highlighted: picker.highlightedIndex === option.index
            contentItem: PlainText {
                text: option.viewModel.title
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            background: Rectangle {
                color: option.highlighted ? Theme.accentSoft : "transparent"
            }
            Accessible.role: Accessible.ListItem
            Accessible.name: option.viewModel.title
            Accessible.onPressAction: option.clicked()
        }
        // Written back only on the user's choice: a refill moves the index by itself.
        onActivated: index => card.viewModel.selectedRouteGroupIndex = index
        Accessible.role: Accessible.ComboBox
        Accessible.name: qsTrId("Templates.RouteGroup") + ": " + picker.displayText
        Accessible.onPressAction: picker.popup.open()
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
