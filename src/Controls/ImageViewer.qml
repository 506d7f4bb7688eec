import QtQuick
import Tovrin.UI
import Tovrin.Search.Themes

// One picture from the web at its natural size, or scaled down to fit when it is larger than
// the viewer. The decision is remade whenever the viewer's size changes (a rotation, a resize).
// The picture is decoded off the UI thread no larger than the viewer's pixels: a larger one at
// the viewer's size, a smaller one at its own. It shows only once decoded for the present size.
Item {
    id: root

    property string source
    property string description

    readonly property alias image: image
    readonly property url address: ValueConverters.imageSource(root.source)
    readonly property bool failed: image.status === Image.Error || (root.source.length > 0 && String(root.address).length === 0)
    // Shown at the viewer's size: the decoded picture reaches the viewer's width or height.
    readonly property bool fitted: image.status === Image.Ready && image.implicitWidth > 0
                                   && (image.implicitWidth >= root.width - 1 || image.implicitHeight >= root.height - 1)

    QtObject {
        id: layout
        // The decoded picture's pixels as points, scaled down to fit the viewer.
        readonly property real scale: image.implicitWidth > 0 && image.implicitHeight > 0
                                      ? Math.min(1, root.width / image.implicitWidth, root.height / image.implicitHeight) : 1
    }

    Image {
        id: image
        anchors.centerIn: parent
        width: Math.round(image.implicitWidth * layout.scale)
        height: Math.round(image.implicitHeight * layout.scale)
        source: root.width > 0 && root.height > 0 ? root.address : ""
        asynchronous: true
        // The stretch mode keeps Qt's bounded decode from enlarging a smaller picture (a fit mode
        // would scale it up to the bound); the item keeps the decoded picture's proportions, so
        // it is still shown undistorted. A picture's pixels count as the viewer's points, so
        // the bound is the viewer's size in the screen's pixels.
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
        visible: image.status === Image.Ready && String(image.source) === String(root.address)
    }

    Spinner {
        anchors.centerIn: parent
        visible: image.status === Image.Loading
        running: visible
    }
    IconGlyph {
        anchors.centerIn: parent
        visible: root.failed
        glyph: Icons.brokenImage
        color: Theme.placeholderIcon
        font.pixelSize: Theme.iconSizeLarge
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: root.description
}
