import QtQuick
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// One picture of the image page. It tells its view model when the picture opened or failed,
// and the view model moves on to the next source after a failure.
Item {
    id: root

    required property ImageViewModel viewModel

    ImageViewer {
        id: viewer
        objectName: "viewer"
        anchors.fill: parent
        anchors.topMargin: Theme.touchTarget + Theme.spacingSmall
        anchors.bottomMargin: Theme.touchTarget + 2 * Theme.spacing
        source: String(root.viewModel.image)
        // The site is known once the picture opens; until then it is a picture still loading.
        description: root.viewModel.domain.length > 0 ? root.viewModel.domain : qsTrId("Templates.Picture")
        image.onStatusChanged: root.report()
        Component.onCompleted: root.report()
    }

    function report() {
        const image = viewer.image;
        if (image.status === Image.Ready)
            root.viewModel.imageOpened(image.source);
        else if (image.status === Image.Error)
            root.viewModel.imageFailed(image.source);
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.viewModel.progressIndicatorVisibility && viewer.image.status !== Image.Loading
        running: visible
    }
    Column {
        anchors.centerIn: parent
        visible: root.viewModel.loadingFailedVisibility
        spacing: Theme.spacingSmall
        IconGlyph {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: Icons.brokenImage
            color: Theme.viewerIcon
            font.pixelSize: Theme.iconSizeLarge
        }
        PlainText {
            objectName: "failed"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("Images.LoadingFailed")
            color: Theme.viewerTextSecondary
        }
    }
}
