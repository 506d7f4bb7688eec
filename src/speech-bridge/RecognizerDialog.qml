import QtQuick
import QtQuick.Layouts
import Tovrin.Search.Controls
import Tovrin.Search.Speech
import Tovrin.Search.Themes

// The recognition dialog: a header, the microphone's power while recording, a breathing circle
// while the server works, the alternatives when there are several, and finish and retry.
Item {
    id: root

    required property RecognizerControl control

    readonly property int state: root.control.state
    readonly property bool isInitializing: root.state === RecognizerViewState.Initializing
    readonly property bool isRecording: root.state === RecognizerViewState.Recording
    readonly property bool isProcessing: root.state === RecognizerViewState.Processing
    readonly property bool isError: root.state === RecognizerViewState.Error
    readonly property bool isResults: root.state === RecognizerViewState.Results

    implicitWidth: 360
    implicitHeight: layout.implicitHeight

    Item {
        id: progressBar
        objectName: "progressBar"
        visible: root.isInitializing
        anchors.top: parent.top
        width: parent.width
        height: Theme.progressBarHeight
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Theme.accentSoft
        }
        Rectangle {
            id: runner
            width: parent.width / 3
            height: parent.height
            radius: height / 2
            color: Theme.accent
            NumberAnimation on x {
                running: progressBar.visible
                loops: Animation.Infinite
                from: -runner.width
                to: progressBar.width
                duration: Theme.durationIndeterminate
            }
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.topMargin: Theme.spacingLarge
        spacing: Theme.spacing

        Text {
            id: header
            objectName: "header"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            Layout.minimumHeight: Math.ceil(Theme.fontHeadline * Theme.lineHeight * 2)
            text: root.control.header
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: root.isError ? Theme.error : Theme.textPrimary
            font.family: Theme.fontFamily
            // An error explains itself in a sentence: a little smaller, so that it keeps to two lines.
            font.pixelSize: root.isError ? Theme.fontTitle : Theme.fontHeadline
            font.weight: Font.DemiBold
            lineHeight: Theme.lineHeight
            Accessible.role: Accessible.Heading
            Accessible.name: header.text
        }

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: !root.isResults
            Layout.preferredHeight: root.isResults ? 0 : 300
            Layout.minimumHeight: root.isResults ? 0 : 300
            visible: !root.isResults

            RecorderControl {
                id: recorder
                objectName: "recorderControl"
                anchors.centerIn: parent
                visible: root.isRecording
                power: root.control.power
            }
            ProcessingControl {
                objectName: "processingControl"
                anchors.centerIn: parent
                visible: root.isProcessing
                running: root.isProcessing
            }

            // Errors: the circle turns to a quiet warning.
            Rectangle {
                id: errorPanel
                objectName: "errorPanel"
                anchors.centerIn: parent
                visible: root.isError
                width: 150
                height: 150
                radius: width / 2
        antialiasing: true
                color: Theme.errorSoft

                IconGlyph {
                    anchors.centerIn: parent
                    glyph: Icons.errorOutline
                    color: Theme.error
                    font.pixelSize: 64
                }
            }
            // Empty or still starting: the microphone at rest.
            Rectangle {
                anchors.centerIn: parent
                visible: root.state === RecognizerViewState.Empty || root.isInitializing
                width: 150
                height: 150
                radius: width / 2
        antialiasing: true
                color: Theme.surfaceSunken

                IconGlyph {
                    anchors.centerIn: parent
                    glyph: Icons.mic
                    color: Theme.textSecondary
                    font.pixelSize: 64
                }
            }
        }

        ListView {
            id: resultsList
            objectName: "resultsPanel"
            Layout.fillWidth: true
            Layout.fillHeight: root.isResults
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            visible: root.isResults
            clip: true
            spacing: Theme.spacingSmall
            model: root.control.results
            Accessible.role: Accessible.List

            delegate: ButtonBase {
                id: row

                required property int index
                required property string modelData

                width: ListView.view.width
                text: row.modelData
                padding: Theme.spacing
                onClicked: root.control.chooseResult(row.index)
                Accessible.role: Accessible.ListItem

                background: Rectangle {
                    radius: Theme.radius
                    color: row.pressed ? Theme.accentSoft : Theme.surface
                    border.color: row.hovered || row.visualFocus ? Theme.accent : Theme.divider
                    border.width: Theme.borderWidth
                }
                contentItem: RowLayout {
                    spacing: Theme.spacing
                    IconGlyph {
                        glyph: Icons.mic
                        color: Theme.accent
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSubtitle
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.controlHeight
            Layout.bottomMargin: Theme.spacingLarge

            TextButton {
                id: finishButton
                objectName: "finishButton"
                anchors.centerIn: parent
                visible: root.isRecording
                text: root.control.finishText
                glyph: Icons.check
                onClicked: root.control.finish()
            }
            TextButton {
                id: retryButton
                objectName: "retryButton"
                anchors.centerIn: parent
                visible: root.isError || root.isResults
                kind: root.isResults ? TextButton.Tonal : TextButton.Filled
                text: root.control.retryText
                glyph: Icons.refresh
                onClicked: root.control.retry()
            }
        }
    }
}
