import QtQuick
import Tovrin.Search.Controls

// Outside text with bold markers: each "<b>" or "</b>" toggles bold, the rest is plain text.
PlainText {
    id: root

    property string markedText

    text: TextMarkup.styled(root.markedText)
    textFormat: Text.StyledText
    Accessible.name: TextMarkup.removeTags(root.markedText)
}
