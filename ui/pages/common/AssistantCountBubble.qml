import QtQuick
import Pivomark

// The red count bubble over the corner of the assistant's button: 40 px in
// from the carrier's start and 2 px over its top edge, a 20 px circle ringed
// in the window's background, with UiState.assistant_unread_count centred
// in it (a wider number overflows both sides equally).
Item {
    id: bubble
    readonly property string count_text: String(UiState.assistant_unread_count)
    x: 40
    y: -2
    width: 20
    height: 20

    Rectangle {
        objectName: "bubble_circle"
        anchors.fill: parent
        radius: 10
        color: Theme.danger
        border.width: 2
        border.color: Theme.bg_app
        Accessible.ignored: true
    }
    TextLabel {
        objectName: "bubble_text"
        x: (bubble.width - width) / 2
        y: (bubble.height - height) / 2
        text: bubble.count_text
        px: 10.5
        font.weight: Font.Bold
        color: Theme.white
        horizontalAlignment: Theme.align_start
    }
}
