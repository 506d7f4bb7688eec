import QtQuick
import Tovrin.UI
import Tovrin.Search.Themes

// A picture from the web: only http and https addresses load; it loads and decodes off the UI
// thread at the size shown. A quiet placeholder stands in while it loads, when there is none and
// when it fails. Corners are rounded by `cornerColor`, the colour of what lies around it.
Item {
    id: root

    property string source
    property int fillMode: Image.PreserveAspectCrop
    // Where a cropped picture keeps its part: the middle, or its top for a backdrop.
    property int verticalAlignment: Image.AlignVCenter
    property real radius: Theme.radiusSmall
    property color cornerColor: Theme.surface
    property string description

    readonly property int status: image.status
    readonly property url address: ValueConverters.imageSource(root.source)
    readonly property bool failed: image.status === Image.Error || (root.source.length > 0 && String(root.address).length === 0)

    implicitWidth: 96
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.placeholder
        visible: image.status !== Image.Ready
        IconGlyph {
            anchors.centerIn: parent
            visible: root.width >= 32 && root.height >= 32
            glyph: root.failed ? Icons.brokenImage : Icons.image
            color: Theme.placeholderIcon
            font.pixelSize: Math.min(Theme.iconSizeLarge, Math.min(root.width, root.height) / 2.5)
        }
    }

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        fillMode: root.fillMode
        verticalAlignment: root.verticalAlignment
        // A picture given no room loads nothing: a view that is laid out later, or never shown,
        // fetches and decodes nothing for it (a size of 0 would mean the picture's own size).
        source: root.width > 0 && root.height > 0 ? root.address : ""
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
        clip: root.fillMode === Image.PreserveAspectCrop
        opacity: image.status === Image.Ready ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: Theme.durationNormal
            }
        }
    }

    // Masks the corners outside the rounded rectangle: a ring whose inner edge is the picture as
    // shown (a fitted one leaves bands of the box empty), cut to the box. The cut reaches a pixel
    // past the picture where the box has room, over the edge pixels that a picture placed between
    // pixels half covers.
    Item {
        id: mask
        readonly property real pictureWidth: Math.min(root.width, image.paintedWidth)
        readonly property real pictureHeight: Math.min(root.height, image.paintedHeight)
        readonly property real pictureX: (root.width - mask.pictureWidth) / 2
        readonly property real pictureY: root.verticalAlignment === Image.AlignTop ? 0 : root.verticalAlignment === Image.AlignBottom ? root.height - mask.pictureHeight : (root.height - mask.pictureHeight) / 2
        x: Math.max(0, mask.pictureX - 1)
        y: Math.max(0, mask.pictureY - 1)
        width: Math.min(root.width, mask.pictureX + mask.pictureWidth + 1) - mask.x
        height: Math.min(root.height, mask.pictureY + mask.pictureHeight + 1) - mask.y
        clip: true
        visible: root.radius > 0 && image.status === Image.Ready
        Rectangle {
            x: mask.pictureX - mask.x - root.radius
            y: mask.pictureY - mask.y - root.radius
            width: mask.pictureWidth + 2 * root.radius
            height: mask.pictureHeight + 2 * root.radius
            radius: 2 * root.radius
            color: "transparent"
            border.width: root.radius
            border.color: root.cornerColor
            antialiasing: true
        }
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: root.description
    // A picture with nothing to tell is decoration: out of the tree.
    Accessible.ignored: root.description.length === 0
}
