import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The converter tab: one card with the amount and the unit to convert from, the result and the
// unit to convert to, and where the rates come from. Until the rates are loaded the card shows
// the backend's result and cannot be edited.
Flickable {
    id: tab

    required property ConverterVerticalViewModel viewModel

    contentWidth: width
    contentHeight: column.height + 2 * Theme.spacing
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    VerticalScrollBar {
        flickable: tab
    }
    Accessible.role: Accessible.Pane

    Card {
        id: column
        objectName: "converterCard"

        y: Theme.spacing
        width: Math.min(Theme.columnMaxWidth, tab.width - 2 * 10)
        x: (tab.width - width) / 2
        padding: Theme.spacingLarge

        Column {
            width: parent.width
            spacing: Theme.spacing

            Row {
                width: parent.width
                spacing: Theme.spacingSmall

                InputField {
                    id: amount
                    objectName: "amount"
                    width: parent.width - fromUnit.width - parent.spacing
                    text: tab.viewModel.fromValueString
                    readOnly: tab.viewModel.isCalculationDisabled
                    placeholderText: qsTrId("Converter.Amount")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: tab.viewModel.fromValueString = amount.text
                }
                Picker {
                    id: fromUnit
                    objectName: "fromUnit"
                    width: Math.max(96, Math.min(160, tab.width / 4))
                    model: tab.viewModel.fromUnitNames
                    selectedIndex: tab.viewModel.fromUnitIndex
                    enabled: tab.viewModel.isCalculationEnabled
                    Accessible.name: qsTrId("Converter.From") + ": " + fromUnit.displayText
                    onChosen: index => tab.viewModel.fromUnitIndex = index
                }
            }

            IconGlyph {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: Icons.arrowDownward
                color: Theme.textSecondary
            }

            Row {
                width: parent.width
                spacing: Theme.spacingSmall

                Item {
                    width: parent.width - toUnit.width - parent.spacing
                    height: Math.max(Theme.controlHeight, result.implicitHeight)

                    PlainText {
                        id: result
                        objectName: "result"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.viewModel.toValueString.length > 0 ? tab.viewModel.toValueString : "—"
                        color: tab.viewModel.toValueString.length > 0 ? Theme.textPrimary : Theme.textSecondary
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.DemiBold
                        wrapMode: Text.WrapAnywhere
                        Accessible.name: qsTrId("Converter.Result") + ": " + result.text
                    }
                }
                Picker {
                    id: toUnit
                    objectName: "toUnit"
                    width: fromUnit.width
                    model: tab.viewModel.toUnitNames
                    selectedIndex: tab.viewModel.toUnitIndex
                    enabled: tab.viewModel.isCalculationEnabled
                    Accessible.name: qsTrId("Converter.To") + ": " + toUnit.displayText
                    onChosen: index => tab.viewModel.toUnitIndex = index
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
                visible: source.text.length > 0
            }
            PlainText {
                id: source
                objectName: "source"
                width: parent.width
                text: tab.viewModel.source
                visible: source.text.length > 0
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }

    // Tab and Shift+Tab bring the focused control into sight.
    FocusInSight {
        flickable: tab
    }
}
