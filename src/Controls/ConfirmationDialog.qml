import QtQuick
import Tovrin.Search.Controls
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tovrin.Search.Themes

// A yes/no question over the page. Escape, a tap outside and "No" answer no. A dialog, so that
// the popup that assistive technology meets is the question itself, named by its title.
T.Dialog {
    id: root

    required property ConfirmationRequest request

    title: root.request.title
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * Theme.spacing, 400) : 400
    implicitHeight: Math.max(root.implicitBackgroundHeight + root.topInset + root.bottomInset, root.implicitContentHeight + root.topPadding + root.bottomPadding)
    padding: Theme.spacingLarge
    onClosed: root.request.answer(false)

    function answer(yes) {
        root.request.answer(yes);
        root.close();
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.durationNormal
        }
    }

    contentItem: Column {
        spacing: Theme.spacing
        PlainText {
            width: root.availableWidth
            text: root.request.title
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
        }
        PlainText {
            width: root.availableWidth
            text: root.request.text
            color: Theme.textSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: Theme.spacingSmall
            TextButton {
                kind: TextButton.Flat
                text: root.request.noText
                onClicked: root.answer(false)
            }
            TextButton {
                kind: TextButton.Filled
                text: root.request.yesText
                focus: true
                onClicked: root.answer(true)
            }
        }
    }
}
