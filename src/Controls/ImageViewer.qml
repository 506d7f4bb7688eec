import QtQuick
import Tovrin.UI
import Tovrin.Search.Themes

// One picture from the web at its natural size, or scaled down to fit when it is larger than
// the viewer. The decision is remade whenever the viewer's size changes (a rotation, a resize).
Item {
    id: root

    property string source
    property string description

    readonly property alias image: image
    readonly property url address: ValueConverters.imageSource(root.source)
    readonly property bool fitted: image.fillMode === Image.PreserveAspectFit

    function resetLayout() {
        const naturalWidth = image.implicitWidth;
        const naturalHeight = image.implicitHeight;
        if (image.status !== Image.Ready || (naturalWidth === 0 && naturalHeight === 0))
            return;
        const scale = Math.min(root.width / naturalWidth, root.height / naturalHeight);
        image.fillMode = scale < 1 ? Image.PreserveAspectFit : Image.Pad;
        image.visible = true;
    }

    onSourceChanged: {
        image.visible = false;
        image.source = ValueConverters.imageSource(root.source);
    }
    onWidthChanged: root.resetLayout()
    onHeightChanged: root.resetLayout()

    Image {
        id: image
        anchors.centerIn: parent
        width: root.fitted ? root.width : implicitWidth
        height: root.fitted ? root.height : implicitHeight
        asynchronous: true
        visible: false
        fillMode: Image.Pad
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
