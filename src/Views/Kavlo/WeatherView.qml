import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Delegates read their block's own members; the bound component scope comes with later Qt.
// qmllint disable unqualified

// The forecast on the block's own colour: a title and the entries side by side, each a text,
// a picture and the temperature.
Rectangle {
    id: root

    required property WeatherViewModel viewModel
    // The forecast's colour is the backend's: the text takes whichever of black and white reads on it.
    readonly property color textColor: (0.299 * root.color.r + 0.587 * root.color.g + 0.114 * root.color.b) > 0.55
                                       ? Theme.inkOnBright : Theme.inkOnDeep

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    radius: Theme.radius
    color: root.viewModel.color
    border.width: Theme.borderWidth
    border.color: Theme.divider
    Accessible.role: Accessible.Grouping
    Accessible.name: root.viewModel.title

    Column {
        id: column
        x: Theme.spacing
        y: Theme.spacing
        width: parent.width - 2 * Theme.spacing
        spacing: Theme.spacingSmall

        BlockTitle {
            text: root.viewModel.title
            color: root.textColor
        }

        Row {
            width: parent.width
            Repeater {
                id: entries
                model: root.viewModel.items
                delegate: Column {
                    id: entry
                    required property WeatherItemViewModel viewModel
                    width: column.width / Math.max(1, entries.count)
                    spacing: Theme.spacingTiny
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.viewModel.text
                        color: root.textColor
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                    WebImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.iconSizeLarge
                        height: Theme.iconSizeLarge
                        radius: 0
                        fillMode: Image.PreserveAspectFit
                        cornerColor: root.color
                        source: entry.viewModel.imageUrl
                    }
                    PlainText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.viewModel.temperature
                        color: root.textColor
                        font.pixelSize: Theme.fontSubtitle
                        font.weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
}
