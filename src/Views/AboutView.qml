import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The about page: the wordmark and the version with its build date, then four actions in this
// order: rate the app, send feedback, the maker's other apps, the licence. The view model may go
// before the page has left, so every read of it is null-safe.
FocusScope {
    id: page

    required property AboutViewModel viewModel

    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    IconButton {
        id: back
        objectName: "back"
        x: Theme.spacingTiny
        y: Theme.spacingTiny
        glyph: Icons.arrowBack
        text: qsTrId("About.Back")
        onClicked: page.viewModel?.goBack()
    }

    Flickable {
        id: content
        anchors.top: back.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + Theme.spacingLarge
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        VerticalScrollBar {
            flickable: content
        }

        FocusInSight {
            flickable: content
        }

        PageColumn {
            width: parent.width
            height: column.height

            Column {
                id: column
                width: parent.width
                spacing: Theme.spacing

                PlainText {
                    width: parent.width
                    text: qsTrId("About.Title")
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.Heading
                }
                Card {
                    width: parent.width
                    height: identity.height + 2 * Theme.spacingLarge

                    Column {
                        id: identity
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spacing
                        spacing: Theme.spacingSmall
                        Wordmark {
                            anchors.horizontalCenter: parent.horizontalCenter
                            font.pixelSize: Theme.fontHeadline
                        }
                        PlainText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTrId("Resources.AppName")
                            font.pixelSize: Theme.fontSubtitle
                            font.weight: Font.Medium
                        }
                        PlainText {
                            objectName: "version"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: page.viewModel?.version ?? ""
                            color: Theme.textSecondary
                        }
                    }
                }
                Card {
                    width: parent.width
                    height: actions.height + 2 * Theme.spacingSmall

                    Column {
                        id: actions
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spacingSmall

                        AboutAction {
                            objectName: "review"
                            width: parent.width
                            glyph: Icons.rateReview
                            text: qsTrId("About.Review")
                            command: page.viewModel?.reviewCommand ?? null
                        }
                        AboutAction {
                            objectName: "feedback"
                            width: parent.width
                            glyph: Icons.feedback
                            text: qsTrId("About.Feedback")
                            command: page.viewModel?.feedbackCommand ?? null
                        }
                        AboutAction {
                            objectName: "applications"
                            width: parent.width
                            glyph: Icons.apps
                            text: qsTrId("About.OtherApps")
                            command: page.viewModel?.showApplicationsCommand ?? null
                        }
                        AboutAction {
                            objectName: "license"
                            width: parent.width
                            glyph: Icons.description
                            text: qsTrId("About.License")
                            command: page.viewModel?.showLicenseCommand ?? null
                        }
                    }
                }
            }
        }
    }
}
