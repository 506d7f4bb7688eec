import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// A phone number of the card above it; a tap offers to call it.
SiteRow {
    id: row

    required property PhoneBaseViewModel viewModel

    item: row.viewModel
    groupStart: false
    sideMargin: row.viewModel.margin.left
    bottomGap: row.viewModel.margin.bottom
    accessibleName: row.viewModel.phone

    TextWithIcon {
        glyph: Icons.phone
        text: row.viewModel.phone
        color: Theme.accent
    }
}
