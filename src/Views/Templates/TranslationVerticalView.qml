import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The translation tab: the two language pickers with the swap between them and the text to
// translate (Enter or the button translates) in one card; below it the looked-up word with its
// transcription, or the line that says nothing was found, and one row per meaning.
Flickable {
    id: tab

    required property TranslationVerticalViewModel viewModel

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

        Card {
            width: parent.width

            Column {
                width: parent.width
                spacing: Theme.spacingSmall

                // Side by side with the swap between them; in a narrow card one above the other,
                // the swap beside both.
                Item {
                    id: pickers

                    readonly property bool stacked: width < 440
                    readonly property real pickerWidth: pickers.stacked ? width - swap.width - Theme.spacingTiny : (width - swap.width - 2 * Theme.spacingTiny) / 2

                    width: parent.width
                    height: pickers.stacked ? 2 * fromPicker.height + Theme.spacingSmall : fromPicker.height

                    Picker {
                        id: fromPicker
                        objectName: "fromLanguage"
                        width: pickers.pickerWidth
                        model: tab.viewModel.languages
                        itemText: item => item.nameFrom
                        displayText: tab.viewModel.fromLanguage ? tab.viewModel.fromLanguage.nameFrom : ""
                        selectedIndex: tab.viewModel.fromLanguageIndex
                        Accessible.name: qsTrId("Translation.From") + ": " + fromPicker.displayText
                        onChosen: index => tab.viewModel.fromLanguageIndex = index
                    }
                    IconButton {
                        id: swap
                        objectName: "swapLanguages"
                        x: pickers.stacked ? pickers.width - width : fromPicker.width + Theme.spacingTiny
                        anchors.verticalCenter: parent.verticalCenter
                        glyphRotation: pickers.stacked ? 90 : 0
                        glyph: Icons.swapHoriz
                        color: Theme.accent
                        text: qsTrId("Translation.Swap")
                        command: tab.viewModel.swapLanguagesCommand
                    }
                    Picker {
                        id: toPicker
                        objectName: "toLanguage"
                        x: pickers.stacked ? 0 : pickers.width - width
                        y: pickers.stacked ? fromPicker.height + Theme.spacingSmall : 0
                        width: pickers.pickerWidth
                        model: tab.viewModel.languages
                        itemText: item => item.nameTo
                        displayText: tab.viewModel.toLanguage ? tab.viewModel.toLanguage.nameTo : ""
                        selectedIndex: tab.viewModel.toLanguageIndex
                        Accessible.name: qsTrId("Translation.To") + ": " + toPicker.displayText
                        onChosen: index => tab.viewModel.toLanguageIndex = index
                    }
                }

                Row {
                    width: parent.width
                    spacing: Theme.spacingSmall

                    InputField {
                        id: original
                        objectName: "originalText"
                        width: parent.width - translate.width - parent.spacing
                        text: tab.viewModel.originalText
                        placeholderText: qsTrId("Translation.Placeholder")
                        inputMethodHints: Qt.ImhNoAutoUppercase
                        onTextEdited: tab.viewModel.originalText = original.text
                        Keys.onReturnPressed: tab.viewModel.translateCommand.execute()
                        Keys.onEnterPressed: tab.viewModel.translateCommand.execute()
                    }
                    IconButton {
                        id: translate
                        objectName: "translate"
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Icons.translate
                        color: Theme.accent
                        text: qsTrId("Translation.Translate")
                        command: tab.viewModel.translateCommand
                    }
                }
                FocusBehavior {
                    target: original
                    isFocused: tab.viewModel.translationTextBoxFocused
                    onIsFocusedChanged: tab.viewModel.translationTextBoxFocused = isFocused
                }
            }
        }

        PlainText {
            objectName: "error"
            width: parent.width
            leftPadding: Theme.spacing
            rightPadding: Theme.spacing
            visible: tab.viewModel.errorVisibility
            text: qsTrId("Translation.NotFound")
            color: Theme.textSecondary
        }

        Card {
            width: parent.width
            visible: tab.viewModel.textVisibility || meanings.count > 0

            Column {
                width: parent.width
                spacing: Theme.spacingSmall

                PlainText {
                    objectName: "headword"
                    width: parent.width
                    visible: tab.viewModel.textVisibility
                    text: tab.viewModel.text
                    color: Theme.accent
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                }

                // The meanings read the tab's members; the bound component scope comes with later Qt.
                // qmllint disable unqualified
                Repeater {
                    id: meanings
                    model: tab.viewModel.translations

                    delegate: Column {
                        id: meaning

                        required property TranslationViewModel viewModel

                        objectName: "meaning"
                        width: parent ? parent.width : 0
                        spacing: Theme.spacingTiny
                        topPadding: meaning.viewModel.partOfSpeechVisibility ? Theme.spacingSmall : 0

                        PlainText {
                            visible: meaning.viewModel.partOfSpeechVisibility
                            text: meaning.viewModel.partOfSpeech
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontCaption
                            font.italic: true
                        }
                        Row {
                            width: parent.width
                            spacing: Theme.spacingSmall

                            PlainText {
                                id: number
                                text: meaning.viewModel.number
                                color: Theme.textSecondary
                                wrapMode: Text.NoWrap
                            }
                            Column {
                                width: parent.width - number.width - parent.spacing
                                spacing: 2

                                // A text box, read-only, so that a translation can be selected and copied.
                                TextEdit {
                                    width: parent.width
                                    text: meaning.viewModel.translations
                                    textFormat: TextEdit.PlainText
                                    readOnly: true
                                    selectByMouse: true
                                    wrapMode: TextEdit.Wrap
                                    color: Theme.textPrimary
                                    selectionColor: Theme.accent
                                    selectedTextColor: Theme.textOnAccent
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    font.weight: Font.Medium
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: meaning.viewModel.translations
                                }
                                PlainText {
                                    width: parent.width
                                    visible: meaning.viewModel.synonymsVisibility
                                    text: meaning.viewModel.synonyms
                                    color: Theme.textSecondary
                                }
                                Repeater {
                                    model: meaning.viewModel.examples

                                    delegate: PlainText {
                                        required property string modelData

                                        width: parent ? parent.width : 0
                                        text: modelData
                                        color: Theme.textSecondary
                                        font.pixelSize: Theme.fontCaption
                                        font.italic: true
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
