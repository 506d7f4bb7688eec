import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The alert that heads the home page: the date and the city on the alert's colour or picture,
// the page's own search box and voice button, and the alert's lines, each on its own shade.
Rectangle {
    id: root

    required property AlertViewModel viewModel
    readonly property alias searchBox: searchBox
    // How far the box may scroll under the top before it counts as gone.
    readonly property int searchBoxMargin: searchBox.topMargin

    implicitHeight: content.implicitHeight
    radius: Theme.radius
    color: root.viewModel.backgroundColor
    clip: true

    // The picture fills the block from the top and is cropped below. Until it has loaded, and
    // when it cannot be, the alert's own colour stands in: the texts are made to be read on it.
    WebImage {
        id: picture
        objectName: "alertImage"
        visible: root.viewModel.hasImage && picture.status === Image.Ready
        anchors.fill: parent
        verticalAlignment: Image.AlignTop
        source: root.viewModel.imageUrl
        radius: root.radius
        cornerColor: Theme.background
    }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: Theme.spacing
        }

        Item {
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            implicitHeight: Math.max(date.implicitHeight, city.implicitHeight)
            height: implicitHeight

            PlainText {
                id: date
                objectName: "alertDate"
                anchors.left: parent.left
                width: Math.min(implicitWidth, parent.width * 0.6)
                text: root.viewModel.date
                color: root.viewModel.color
                font.pixelSize: Theme.fontSubtitle
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            PlainText {
                id: city
                objectName: "alertCity"
                anchors.right: parent.right
                anchors.baseline: date.baseline
                width: Math.min(implicitWidth, parent.width - date.width - Theme.spacing)
                horizontalAlignment: Text.AlignRight
                text: root.viewModel.city
                color: root.viewModel.color
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }

        // The home page's own search box: a tap moves to the main search bar.
        Item {
            width: parent.width
            height: searchBox.height + searchBox.topMargin + Theme.spacing

            ButtonBase {
                id: searchBox
                objectName: "kavloSearchBox"
                readonly property int topMargin: Theme.spacingSmall

                x: Theme.spacing
                y: searchBox.topMargin
                width: parent.width - 2 * Theme.spacing
                height: Theme.controlHeight
                text: qsTrId("Controls.SearchPlaceholder")
                focusPolicy: Qt.TabFocus
                onClicked: root.viewModel.focusSearchBar()

                background: Rectangle {
                    radius: height / 2
                    color: Theme.surface
                    border.width: Theme.borderWidth
                    border.color: Theme.outline
                    FocusRing {
                        shown: searchBox.visualFocus
                        cornerRadius: parent.radius
                    }
                }
                contentItem: Item {
                    IconGlyph {
                        x: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: Icons.search
                        color: Theme.textSecondary
                    }
                    Wordmark {
                        x: Theme.spacing + Theme.iconSize + Theme.spacingSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Accessible.role: Accessible.Button
                Accessible.searchEdit: true
            }

            IconButton {
                id: voiceButton
                objectName: "alertVoiceButton"
                anchors.right: searchBox.right
                anchors.rightMargin: Theme.spacingTiny
                anchors.verticalCenter: searchBox.verticalCenter
                visible: root.viewModel.isSpeechRecognizerAvailable
                glyph: Icons.mic
                color: Theme.accent
                text: qsTrId("Controls.Speech")
                focusPolicy: Qt.NoFocus
                onClicked: root.viewModel.launchSpeechRecognizer()
            }
        }

        // The alert's lines.
        Column {
            objectName: "alertLines"
            width: parent.width
            visible: root.viewModel.hasItems

            Repeater {
                model: root.viewModel.items
                delegate: ClickableRow {
                    id: line
                    required property AlertItemViewModel viewModel
                    width: parent ? parent.width : 0
                    item: line.viewModel
                    cornerRadius: 0
                    topPadding: Theme.spacingSmall + Theme.spacingTiny
                    bottomPadding: Theme.spacingSmall + Theme.spacingTiny
                    text: line.viewModel.title
                    background: Rectangle {
                        color: line.viewModel.backgroundColor
                        Rectangle {
                            anchors.fill: parent
                            color: line.pressed ? Theme.pressed : line.hovered ? Theme.hover : "transparent"
                        }
                        // In the line's own text colour and inside it: the accent would not show on
                        // the alert's shade, and the next line would cover a ring outside.
                        FocusRing {
                            shown: line.visualFocus
                            cornerRadius: 0
                            anchors.margins: Theme.focusRingWidth
                            border.color: line.viewModel.color
                        }
                    }
                    contentItem: PlainText {
                        text: line.viewModel.title
                        color: line.viewModel.color
                        font.weight: Font.Medium
                    }
                }
            }
            // Keeps the last shade off the rounded corners.
            Item {
                width: parent.width
                height: Theme.radius
            }
        }
    }
}
