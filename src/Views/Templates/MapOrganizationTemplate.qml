import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// An organization found on the map: name and distance, categories, address, working hours, its
// phones and its site. A tap on the card opens it on the map; the phone and site buttons do
// their own.
SiteRow {
    id: card

    required property OrganizationViewModel viewModel

    item: card.viewModel
    bottomGap: Theme.spacingSmall
    accessibleName: card.viewModel.title

    Item {
        width: parent.width
        implicitHeight: Math.max(title.implicitHeight, distance.implicitHeight)

        PlainText {
            id: title
            objectName: "title"
            width: parent.width - (distance.visible ? distance.width + Theme.spacingSmall : 0)
            text: card.viewModel.title
            color: Theme.accent
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.Medium
        }
        MapDistance {
            id: distance
            objectName: "distance"
            anchors.right: parent.right
            text: card.viewModel.distance
        }
    }
    PlainText {
        width: parent.width
        visible: text.length > 0
        text: card.viewModel.categories
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
    }
    PlainText {
        objectName: "address"
        width: parent.width
        visible: text.length > 0
        text: card.viewModel.address
    }
    Row {
        objectName: "workingHours"
        width: parent.width
        spacing: Theme.spacingSmall
        visible: card.viewModel.workingHoursVisibility

        IconGlyph {
            id: clock
            glyph: Icons.schedule
            color: Theme.textSecondary
            font.pixelSize: Theme.iconSizeSmall
        }
        PlainText {
            width: parent.width - clock.width - parent.spacing
            text: card.viewModel.workingHours
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    Flow {
        width: parent.width
        spacing: Theme.spacingTiny
        visible: phones.count > 0 || site.visible

        Repeater {
            id: phones
            model: card.viewModel.phones

            delegate: TextButton {
                id: phone

                required property PhoneBaseViewModel viewModel

                objectName: "phone"
                kind: TextButton.Tonal
                glyph: Icons.phone
                text: phone.viewModel.phone
                command: phone.viewModel.clickCommand
            }
        }
        TextButton {
            id: site
            objectName: "site"
            visible: card.viewModel.urlVisibility
            kind: TextButton.Flat
            glyph: Icons.publicGlobe
            text: card.viewModel.url
            command: card.viewModel.showSiteCommand
        }
    }
}
