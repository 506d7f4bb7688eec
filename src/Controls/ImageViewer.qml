import QtQuick
import Tovrin.UI
import Tovrin.Search.Themes

// One picture from the web at its natural size, or scaled down to fit when it is larger than
// the viewer. The decision is remade whenever the viewer's size changes (a rotation, a resize).
// The picture shows only once the decision is made for it, never with the previous one's.
Item {
    id: root

    property string source
    property string description

    readonly property alias image: image
    readonly property url address: ValueConverters.imageSource(root.source)
    readonly property bool fitted: layout.fitted

    function resetLayout() {
        const naturalWidth = image.implicitWidth;
        const naturalHeight = image.implicitHeight;
        if (image.status !== Image.Ready || String(image.source) !== String(root.address) || naturalWidth === 0 || naturalHeight === 0)
            return;
        layout.fitted = Math.min(root.width / naturalWidth, root.height / naturalHeight) < 1;
        layout.decidedFor = String(image.source);
    }

    onWidthChanged: root.resetLayout()
    onHeightChanged: root.resetLayout()

    QtObject {
        id: layout
        property bool fitted: false
        property string decidedFor // the address whose layout is decided
    }

    Image {
        id: image
        anchors.centerIn: parent
        // One fill mode for both layouts: changing it would load the picture again.
        width: root.fitted ? root.width : implicitWidth
        height: root.fitted ? root.height : implicitHeight
        source: root.address
        asynchronous: true
        visible: image.status === Image.Ready && layout.decidedFor === String(image.source)
        fillMode: Image.PreserveAspectFit
        onStatusChanged: root.resetLayout()
    }

    Spinner {
        anchors.centerIn: parent
        visible: image.status === Image.Loading
        running: visible
    }
    IconGlyph {
        anchors.centerIn: parent
        visible: image.status === Image.Error || (root.source.length > 0 && String(root.address).length === 0)
        glyph: Icons.brokenImage
        color: Theme.placeholderIcon
        font.pixelSize: Theme.iconSizeLarge
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: root.description
}
