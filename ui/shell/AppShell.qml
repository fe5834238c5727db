import QtQuick
import Pivomark

// The signed-in screen: the page area shows the current page.
Rectangle {
    color: Theme.bg
    Text {
        anchors.centerIn: parent
        text: UiState.current_page
        textFormat: Text.PlainText
        color: Theme.text
        font.pixelSize: 20
    }
}
