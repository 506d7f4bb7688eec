import QtQuick
import Tovrin.Search.Themes

// The app's plain wordmark.
Text {
    id: root

    text: "tovrin"
    textFormat: Text.PlainText
    color: Theme.accent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontWordmark
    font.weight: Font.Bold
    font.letterSpacing: -0.5
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTrId("Resources.AppName")
}
