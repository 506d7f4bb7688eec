import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The weather tab: the weather now (place, icon, temperature) in a card of its own, then the
// forecast card, one striped band per day with its heading (its date, or "Today" for the rest of
// today) and its parts of the day side by side.
Flickable {
    id: tab

    required property WeatherVerticalViewModel viewModel

    readonly property real cardWidth: Math.min(Theme.columnMaxWidth, tab.width - 2 * 10)

    contentWidth: width
    contentHeight: column.height + 2 * Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    VerticalScrollBar {
        flickable: tab
    }
    Accessible.role: Accessible.Pane

    Column {
        id: column

        y: Theme.spacing
        x: (tab.width - tab.cardWidth) / 2
        width: tab.cardWidth
        spacing: Theme.spacing

        // The current weather; shows nothing while there is none.
        Card {
            id: current
            objectName: "currentWeather"

            readonly property CurrentWeatherViewModel weather: tab.viewModel.currentWeather

            width: parent.width
            visible: current.weather !== null
            padding: Theme.spacingLarge
            Accessible.role: Accessible.StaticText
            Accessible.name: current.weather ? current.weather.city + ", " + current.weather.temperature : ""

            Row {
                width: parent.width
                spacing: Theme.spacing

                WebImage {
                    id: currentIcon
                    width: 88
                    height: 88
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    radius: 0
                    source: current.weather ? current.weather.imageUrl : ""
                    description: current.weather ? current.weather.city : ""
                }
                Column {
                    width: parent.width - currentIcon.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingTiny

                    PlainText {
                        objectName: "city"
                        width: parent.width
                        text: current.weather ? current.weather.city : ""
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSubtitle
                    }
                    PlainText {
                        objectName: "temperature"
                        width: parent.width
                        text: current.weather ? current.weather.temperature : ""
                        color: Theme.accent
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.Light
                        lineHeight: 1.0
                    }
                }
            }
        }

        Card {
            objectName: "forecast"
            width: parent.width
            visible: days.count > 0
            padding: 0

            Column {
                width: parent.width
                topPadding: Theme.spacingSmall
                bottomPadding: Theme.spacingSmall

                // The days and their parts read the tab's members; the bound component scope comes
                // with later Qt.
                // qmllint disable unqualified
                Repeater {
                    id: days
                    model: tab.viewModel.forecast

                    delegate: Rectangle {
                        id: dayBand

                        required property WeatherDayViewModel viewModel

                        objectName: "day"
                        x: Theme.spacingSmall
                        width: parent ? parent.width - 2 * Theme.spacingSmall : 0
                        radius: Theme.radiusSmall
                        height: dayColumn.implicitHeight + 2 * Theme.spacingSmall
                        color: dayBand.viewModel.backgroundColor
                        Accessible.role: Accessible.Grouping
                        Accessible.name: dayHeading.text

                        Column {
                            id: dayColumn
                            x: Theme.spacingSmall
                            y: Theme.spacingSmall
                            width: parent.width - 2 * Theme.spacingSmall
                            spacing: Theme.spacingSmall

                            PlainText {
                                id: dayHeading
                                objectName: "date"
                                width: parent.width
                                text: dayBand.viewModel.dateVisibility ? dayBand.viewModel.date : qsTrId("Weather.Today")
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                            }
                            Row {
                                width: parent.width

                                Repeater {
                                    id: parts
                                    model: dayBand.viewModel.parts

                                    delegate: Column {
                                        id: partCell

                                        required property WeatherDayPartViewModel viewModel

                                        objectName: "dayPart"
                                        width: dayColumn.width / 4
                                        spacing: Theme.spacingTiny
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: partCell.viewModel.dayPart + ", " + partCell.viewModel.temperature

                                        PlainText {
                                            width: parent.width
                                            horizontalAlignment: Text.AlignHCenter
                                            text: partCell.viewModel.dayPart
                                            color: Theme.textSecondary
                                            font.pixelSize: Theme.fontCaption
                                            elide: Text.ElideRight
                                            wrapMode: Text.NoWrap
                                        }
                                        WebImage {
                                            width: 44
                                            height: 44
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            fillMode: Image.PreserveAspectFit
                                            radius: 0
                                            source: partCell.viewModel.imageUrl
                                            description: partCell.viewModel.dayPart
                                        }
                                        PlainText {
                                            width: parent.width
                                            horizontalAlignment: Text.AlignHCenter
                                            text: partCell.viewModel.temperature
                                            font.pixelSize: Theme.fontSubtitle
                                            font.weight: Font.Medium
                                            wrapMode: Text.NoWrap
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: tab
    }
}
