import QtQuick
import Pivomark

// The error the service reported inside its audit reply, in a red note as
// high as its wrapped lines (between words, and inside a word longer than
// the note, such as an address, so that no line runs past it); the text
// overhangs it by 8 px at the top and the bottom so its lines, centred,
// fill the note exactly.
Rectangle {
    implicitHeight: message_text.implicitHeight
    radius: 10
    color: Theme.danger_soft
    TextLabel {
        id: message_text
        objectName: "seo_message_text"
        x: 12
        y: -8
        width: parent.width - 24
        height: parent.height + 16
        text: UiState.seo_audit_error
        px: 13
        color: Theme.danger_text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
    }
}
