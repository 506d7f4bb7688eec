import QtQuick
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// Every shared control in its states, for looking at (not part of the app).
Rectangle {
    id: root

    color: Theme.background

    component Caption: PlainText {
        width: parent ? parent.width : 0
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
        topPadding: Theme.spacing
    }

    TopProgressBar {
        anchors.left: parent.left
        anchors.right: parent.right
        indicator: indeterminate
        z: 2
    }

    PageColumn {
        anchors.fill: parent
        anchors.topMargin: Theme.spacing

        Column {
            id: pageOne
            width: parent.width
            spacing: Theme.spacing
            visible: page === 1

            Wordmark {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 32
            }
            SearchBar {
                width: parent.width
                speechCommand: command
            }
            SearchBar {
                width: parent.width
                text: russian ? "погода в москве" : "weather in vienna"
                clearCommand: command
            }
            PivotHeader {
                width: parent.width
                model: verticals
                selectedIndex: 1
            }
            Card {
                width: parent.width
                Column {
                    width: parent.width
                    spacing: Theme.spacingTiny
                    HighlightedText {
                        width: parent.width
                        font.pixelSize: Theme.fontSubtitle
                        color: Theme.accent
                        markedText: russian ? "<b>Погода</b> в Москве на 10 дней — прогноз <i>по часам</i>" : "<b>Weather</b> in Vienna for 10 days — forecast <i>by the hour</i>"
                    }
                    TextWithIcon {
                        glyph: Icons.publicGlobe
                        text: "weather.example.org › vienna"
                    }
                    HighlightedText {
                        width: parent.width
                        color: Theme.textSecondary
                        markedText: russian ? "Подробный прогноз <b>погоды</b> на сегодня, завтра и неделю: температура, осадки, ветер & давление." : "A detailed <b>weather</b> forecast for today, tomorrow and the week: temperature, rain, wind & pressure."
                    }
                }
            }
            Card {
                width: parent.width
                Row {
                    width: parent.width
                    spacing: Theme.spacing
                    WebImage {
                        width: 88
                        height: 120
                        source: pictures + "poster.png"
                    }
                    WebImage {
                        width: 88
                        height: 120
                        source: pictures + "missing.png"
                    }
                    WebImage {
                        width: 88
                        height: 120
                    }
                }
            }
            Column {
                width: parent.width
                Repeater {
                    model: russian ? ["Погода в Москве", "Курс доллара", "Кинотеатры рядом"] : ["Weather in Vienna", "Dollar rate", "Cinemas nearby"]
                    delegate: ClickableRow {
                        required property string modelData
                        width: parent.width
                        text: modelData
                        contentItem: Row {
                            spacing: Theme.spacing
                            IconGlyph {
                                glyph: Icons.history
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            PlainText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                            }
                        }
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: Theme.spacingSmall
                TextButton {
                    text: russian ? "Найти" : "Search"
                }
                TextButton {
                    kind: TextButton.Tonal
                    glyph: Icons.refresh
                    text: russian ? "Повторить" : "Try again"
                }
                TextButton {
                    kind: TextButton.Flat
                    text: russian ? "Отмена" : "Cancel"
                }
                IconButton {
                    glyph: Icons.settings
                    text: "Settings"
                }
                IconButton {
                    glyph: Icons.qrCodeScanner
                    text: "Scanner"
                }
            }
        }

        Column {
            width: parent.width
            spacing: Theme.spacingSmall
            visible: page === 2

            Caption {
                text: russian ? "Загрузка" : "Loading"
            }
            Card {
                width: parent.width
                padding: 0
                RequestStateControl {
                    width: parent.width
                    requestState: 1
                }
            }
            Caption {
                text: russian ? "Пусто" : "No data"
            }
            Card {
                width: parent.width
                padding: 0
                RequestStateControl {
                    width: parent.width
                    requestState: 2
                }
            }
            Caption {
                text: russian ? "Ошибка" : "Error"
            }
            Card {
                width: parent.width
                padding: 0
                RequestStateNewControl {
                    width: parent.width
                    requestState: 3
                }
            }
            Caption {
                text: russian ? "Полоса прогресса" : "Progress bar"
            }
            TopProgressBar {
                width: parent.width
                indicator: determinate
            }
            Caption {
                text: russian ? "Перенос по строкам" : "Wrap panel"
            }
            WrapPanel {
                width: parent.width
                Repeater {
                    model: russian ? ["Москва", "Санкт-Петербург", "Казань", "Нижний Новгород", "Сочи", "Екатеринбург"] : ["Vienna", "Salzburg", "Graz", "Innsbruck", "Linz", "Klagenfurt am Wörthersee"]
                    delegate: Item {
                        required property string modelData
                        implicitWidth: chip.implicitWidth + Theme.spacingSmall
                        implicitHeight: chip.implicitHeight + Theme.spacingSmall
                        Rectangle {
                            id: chip
                            implicitWidth: chipText.implicitWidth + 2 * Theme.spacing
                            implicitHeight: Theme.touchTarget - Theme.spacingSmall
                            radius: height / 2
                            color: Theme.accentSoft
                            PlainText {
                                id: chipText
                                anchors.centerIn: parent
                                text: modelData
                                wrapMode: Text.NoWrap
                                color: Theme.textOnSoft
                            }
                        }
                    }
                }
            }
            Caption {
                text: russian ? "Картинка" : "Image viewer"
            }
            Card {
                width: parent.width
                padding: Theme.spacingSmall
                ImageViewer {
                    width: parent.width
                    implicitHeight: 160
                    height: 160
                    source: pictures + "landscape.png"
                }
            }
            Item {
                width: 1
                height: Theme.spacingLarge
            }
            Notification {
                id: notice
                width: parent.width
                Component.onCompleted: notice.show(russian ? "Ссылка скопирована" : "Link copied")
            }
        }
    }
}
