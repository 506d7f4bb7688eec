import QtQuick
import QtQuick.Layouts
import Tovrin.Search.Controls
import Tovrin.Search.Speech
import Tovrin.Search.Themes

// The recognition dialog: a header, the microphone's power while recording, a breathing circle
// while the server works, the alternatives when there are several, and finish and retry.
Item {
    id: dialog

    // Null while the page goes away with its view model.
    required property RecognizerControl control

    readonly property int state: dialog.control ? dialog.control.state : RecognizerViewState.Initializing
    readonly property bool isInitializing: dialog.state === RecognizerViewState.Initializing
    readonly property bool isRecording: dialog.state === RecognizerViewState.Recording
    readonly property bool isProcessing: dialog.state === RecognizerViewState.Processing
    readonly property bool isError: dialog.state === RecognizerViewState.Error
    readonly property bool isResults: dialog.state === RecognizerViewState.Results

    implicitWidth: 360
    implicitHeight: layout.implicitHeight

    Item {
        id: progressBar
        objectName: "progressBar"
        visible: dialog.isInitializing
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

        PlainText {
            id: header
            objectName: "header"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            Layout.minimumHeight: Math.ceil(Theme.fontHeadline * Theme.lineHeight * 2)
            text: dialog.control ? dialog.control.header : ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: dialog.isError ? Theme.error : Theme.textPrimary
            font.family: Theme.fontFamily
            // An error explains itself in a sentence: a little smaller, so that it keeps to two lines.
            font.pixelSize: dialog.isError ? Theme.fontTitle : Theme.fontHeadline
            font.weight: Font.DemiBold
            lineHeight: Theme.lineHeight
            Accessible.role: Accessible.Heading
            Accessible.name: header.text
        }

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: !dialog.isResults
            Layout.preferredHeight: dialog.isResults ? 0 : 300
            Layout.minimumHeight: dialog.isResults ? 0 : 300
            visible: !dialog.isResults

            RecorderControl {
                id: recorder
                objectName: "recorderControl"
                anchors.centerIn: parent
                visible: dialog.isRecording
                power: dialog.control ? dialog.control.power : 0
            }
            ProcessingControl {
                objectName: "processingControl"
                anchors.centerIn: parent
                visible: dialog.isProcessing
                running: dialog.isProcessing
            }

            // Errors: the circle turns to a quiet warning.
            Rectangle {
                id: errorPanel
                objectName: "errorPanel"
                anchors.centerIn: parent
                visible: dialog.isError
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
                visible: dialog.state === RecognizerViewState.Empty || dialog.isInitializing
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

        RecognizerResults {
            objectName: "resultsPanel"
            Layout.fillWidth: true
            Layout.fillHeight: dialog.isResults
            Layout.leftMargin: Theme.pageMargin
            Layout.rightMargin: Theme.pageMargin
            visible: dialog.isResults
            control: dialog.control
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.controlHeight
            Layout.bottomMargin: Theme.spacingLarge

            TextButton {
                id: finishButton
                objectName: "finishButton"
                anchors.centerIn: parent
                visible: dialog.isRecording
                text: dialog.control ? dialog.control.finishText : ""
                glyph: Icons.check
                onClicked: dialog.control.finish()
            }
            TextButton {
                id: retryButton
                objectName: "retryButton"
                anchors.centerIn: parent
                visible: dialog.isError || dialog.isResults
                kind: dialog.isResults ? TextButton.Tonal : TextButton.Filled
                text: dialog.control ? dialog.control.retryText : ""
                glyph: Icons.refresh
                onClicked: dialog.control.retry()
            }
        }
    }
}
