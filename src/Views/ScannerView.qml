import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The scanner page: the camera's live preview over the whole page, the frozen frame once a code
// is read, and a card at the foot with the message while scanning, or the decoded text with its
// actions. The view model starts and stops the camera with the page and the app's suspension.
FocusScope {
    id: page

    // Read null-safely: the view model ends with the page's way back, before the page goes.
    required property ScannerViewModel viewModel
    readonly property bool hasResult: page.viewModel?.hasResult ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.cameraBackground
    }

    // The preview and the frame: as wide as the screen, as tall as the view model makes them,
    // centred and cut to the page.
    Item {
        id: cameraArea
        anchors.fill: parent
        clip: true

        VideoOutput {
            id: preview
            objectName: "preview"
            anchors.centerIn: parent
            width: Math.max(page.viewModel?.width ?? 0, cameraArea.width)
            height: Math.max(page.viewModel?.height ?? 0, cameraArea.height)
            fillMode: VideoOutput.PreserveAspectCrop
            // VideoOutput turns counter-clockwise; the capture's rotation is clockwise.
            orientation: -(page.viewModel?.capture?.rotation ?? 0)
            visible: !page.hasResult
        }

        FrameImage {
            objectName: "frame"
            anchors.fill: preview
            image: page.viewModel?.image
            visible: page.hasResult
        }

        IconGlyph {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -resultCard.height / 2
            glyph: Icons.photoCamera
            color: Theme.cameraPlaceholder
            font.pixelSize: Theme.iconSizeLarge
            visible: (page.viewModel?.capture ?? null) === null
        }
    }

    // The preview's frames go to the running camera's sink.
    Binding {
        target: page.viewModel?.capture ?? null
        property: "videoSink"
        value: preview.videoSink
        when: (page.viewModel?.capture ?? null) !== null
        restoreMode: Binding.RestoreNone
    }

    // The top bar: back, over a shade that keeps it readable on any picture.
    Rectangle {
        width: parent.width
        height: Theme.touchTarget + 2 * Theme.spacingSmall
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cameraShade }
            GradientStop { position: 1; color: "transparent" }
        }
        IconButton {
            objectName: "scannerBack"
            x: Theme.spacingTiny
            anchors.verticalCenter: parent.verticalCenter
            glyph: Icons.arrowBack
            color: Theme.textOnCamera
            text: qsTrId("Scanner.Back")
            onClicked: page.viewModel?.goBack()
        }
    }

    // The foot: the message while no code has been read, then the text and its actions.
    Rectangle {
        id: resultCard
        objectName: "resultCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pageMargin
        width: Math.min(parent.width - 2 * Theme.pageMargin, Theme.columnMaxWidth)
        height: (page.hasResult ? resultPanel.implicitHeight : messageRow.implicitHeight) + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider
        border.width: Theme.borderWidth

        Row {
            id: messageRow
            objectName: "message"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            spacing: Theme.spacingSmall
            visible: !page.hasResult
            Accessible.role: Accessible.StaticText
            Accessible.name: messageText.text

            IconGlyph {
                id: messageIcon
                anchors.verticalCenter: parent.verticalCenter
                glyph: Icons.qrCodeScanner
                color: Theme.accent
            }
            Text {
                id: messageText
                objectName: "messageText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - messageIcon.width - parent.spacing
                text: page.viewModel?.message ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                lineHeight: Theme.lineHeight
            }
        }

        // The decoded text scrolls when it is long; the actions stay in view below it.
        Column {
            id: resultPanel
            objectName: "resultPanel"
            anchors.fill: parent
            anchors.margins: Theme.spacing
            visible: page.hasResult
            spacing: Theme.spacing

            ScrollView {
                id: resultScroll
                width: parent.width
                height: Math.min(resultText.implicitHeight, page.height / 3)
                contentWidth: availableWidth
                clip: true
                // Bars only where there is something to scroll: an idle bar is drawn as nothing,
                // but would still be reported to assistive technology.
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical.policy: resultText.implicitHeight > resultScroll.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff

                PlainText {
                    id: resultText
                    objectName: "resultText"
                    width: resultScroll.availableWidth
                    text: page.viewModel?.result ?? ""
                    font.pixelSize: Theme.fontSubtitle
                }
            }

            Flow {
                width: parent.width
                spacing: Theme.spacingSmall

                TextButton {
                    objectName: "openResult"
                    text: qsTrId("Scanner.Open")
                    glyph: Icons.openInNew
                    command: page.viewModel?.openCommand ?? null
                    visible: page.viewModel?.isOpenVisible ?? false
                }
                TextButton {
                    objectName: "searchResult"
                    text: qsTrId("Scanner.Search")
                    glyph: Icons.search
                    command: page.viewModel?.searchCommand ?? null
                    visible: page.viewModel?.isSearchVisible ?? false
                }
                TextButton {
                    objectName: "copyResult"
                    kind: TextButton.Tonal
                    text: qsTrId("Scanner.Copy")
                    glyph: Icons.contentCopy
                    command: page.viewModel?.copyCommand ?? null
                    visible: page.viewModel?.isCopyVisible ?? false
                }
            }
        }
    }
}
