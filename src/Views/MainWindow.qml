import QtQuick
import QtQuick.Window

Window {
    id: window

    width: 400
    height: 720
    visible: true
    title: qsTr("Tovrin Search")
    color: "#F6F3EE"

    Text {
        anchors.centerIn: parent
        text: window.title
        textFormat: Text.PlainText
        color: "#0E5A5A"
        font.pixelSize: 24
    }
}
