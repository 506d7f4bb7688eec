import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The address of the organization of the card above it.
SiteRow {
    id: row

    required property OrganizationAddressViewModel viewModel

    item: row.viewModel
    groupStart: false
    sideMargin: row.viewModel.margin.left
    bottomGap: row.viewModel.margin.bottom
    accessibleName: row.viewModel.address

    TextWithIcon {
        width: parent.width
        glyph: Icons.place
        text: row.viewModel.address
    }
}
