import QtQuick
import Tovrin.Platform
import Tovrin.Search.Controls
import Tovrin.Search.Speech
import Tovrin.Search.Themes

// The speech page: the recognition dialog in a calm column, with a way back at the top. The
// window tells the view model when the page is ready, which starts the recognition.
Rectangle {
    id: root

    required property SpeechRecognizerViewModel viewModel

    color: Theme.background

    IconButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: Theme.spacingSmall
        glyph: Icons.arrowBack
        text: qsTrId("Speech.Back")
        onClicked: root.viewModel?.goBack()
    }

    Rectangle {
        id: card
        anchors.top: backButton.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.spacingSmall
        anchors.bottomMargin: Theme.pageMargin
        width: Math.min(parent.width - 2 * Theme.pageMargin, Theme.columnMaxWidth)
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider
        border.width: Theme.borderWidth
        clip: true

        RecognizerDialog {
            objectName: "recognizerDialog"
            anchors.fill: parent
            control: root.viewModel ? root.viewModel.recognizer : null
        }
    }
}
