import QtQuick
import QtQuick.Layouts
import Tovrin.Search.App
import Tovrin.Search.Controls
import Tovrin.Search.Themes

// The image page: the pictures of the images tab full screen, one at a time. A swipe, the arrow
// keys or the side buttons move between them, the selection following; the bar at the foot
// opens the picture's site, shares its link and saves it.
FocusScope {
    id: page

    // Read null-safely: the page slides out after its view model has gone.
    required property ImagesViewModel viewModel

    readonly property alias pictures: pictures
    readonly property ImageViewModel current: page.viewModel?.selectedItem ?? null

    focus: true

    function _move(step) {
        const index = pictures.currentIndex + step;
        if (index >= 0 && index < pictures.count && page.viewModel)
            page.viewModel.selectedIndex = index;
    }
    function _showSelected() {
        if (page.selectedIndex >= 0 && pictures.currentIndex !== page.selectedIndex)
            pictures.positionViewAtIndex(page.selectedIndex, ListView.Beginning);
        pictures.currentIndex = page.selectedIndex;
    }

    Keys.onLeftPressed: page._move(-1)
    Keys.onRightPressed: page._move(1)

    // The selection follows the view model, whoever moved it.
    readonly property int selectedIndex: page.viewModel?.selectedIndex ?? -1
    onSelectedIndexChanged: page._showSelected()

    Rectangle {
        anchors.fill: parent
        color: Theme.viewerBackground
    }

    ListView {
        id: pictures
        objectName: "pictures"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: Theme.durationNormal
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        cacheBuffer: 0
        clip: true
        model: page.viewModel?.items ?? null
        Component.onCompleted: page._showSelected()
        onMovementEnded: {
            if (page.viewModel)
                page.viewModel.selectedIndex = pictures.currentIndex;
        }
        Accessible.role: Accessible.List

        // qmllint disable unqualified
        delegate: PicturePage {
            width: ListView.view.width
            height: ListView.view.height
        }
        // qmllint enable unqualified
    }

    // The top bar: back, the site of the picture, its place among the others.
    Rectangle {
        id: topBar
        width: parent.width
        height: Theme.touchTarget + 2 * Theme.spacingTiny
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.viewerBar }
            GradientStop { position: 1; color: Theme.viewerFade }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingTiny
            anchors.rightMargin: Theme.spacing
            spacing: Theme.spacingSmall
            IconButton {
                objectName: "back"
                glyph: Icons.arrowBack
                color: Theme.viewerText
                text: qsTrId("Images.Back")
                onClicked: page.viewModel?.goBack()
            }
            PlainText {
                objectName: "domain"
                Layout.fillWidth: true
                text: page.current ? page.current.domain : ""
                color: Theme.viewerText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            PlainText {
                objectName: "position"
                visible: pictures.count > 1
                text: qsTrId("Images.Position").arg(pictures.currentIndex + 1).arg(pictures.count)
                color: Theme.viewerTextSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }

    // Previous and next, for the mouse and the keyboard.
    IconButton {
        objectName: "previous"
        // A dark disc keeps the arrow readable over a light picture.
        Rectangle {
            z: -1
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: Theme.viewerDisc
        }
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        visible: pictures.currentIndex > 0
        glyph: Icons.chevronLeft
        color: Theme.viewerText
        text: qsTrId("Images.Previous")
        onClicked: page._move(-1)
    }
    IconButton {
        objectName: "next"
        // A dark disc keeps the arrow readable over a light picture.
        Rectangle {
            z: -1
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: Theme.viewerDisc
        }
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingTiny
        anchors.verticalCenter: parent.verticalCenter
        visible: pictures.currentIndex < pictures.count - 1
        glyph: Icons.chevronRight
        color: Theme.viewerText
        text: qsTrId("Images.Next")
        onClicked: page._move(1)
    }

    // The actions of the picture on screen; disabled while it is being saved.
    Rectangle {
        id: actions
        anchors.bottom: parent.bottom
        width: parent.width
        height: bar.implicitHeight + 2 * Theme.spacingSmall
        visible: page.current !== null
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.viewerFade }
            GradientStop { position: 1; color: Theme.viewerBarStrong }
        }
        RowLayout {
            id: bar
            anchors.centerIn: parent
            spacing: Theme.spacingLarge
            PictureAction {
                objectName: "showSite"
                glyph: Icons.openInNew
                text: qsTrId("Images.OpenSite")
                command: page.current ? page.current.showSiteCommand : null
                enabled: page.current !== null && page.current.isActionEnabled
            }
            PictureAction {
                objectName: "share"
                glyph: Icons.share
                text: qsTrId("Images.Share")
                command: page.current ? page.current.shareCommand : null
                enabled: page.current !== null && page.current.isActionEnabled
            }
            PictureAction {
                objectName: "save"
                glyph: Icons.download
                text: qsTrId("Images.Save")
                command: page.current ? page.current.saveCommand : null
                enabled: page.current !== null && page.current.isActionEnabled
            }
        }
    }

    // Nothing to show: the tab had no pictures when the page opened.
    PlainText {
        anchors.centerIn: parent
        visible: pictures.count === 0
        text: qsTrId("Images.NoPictures")
        color: Theme.viewerTextSecondary
    }
}
