import QtQuick
import Pivomark

// A rounded message box in the colours of a status kind: the check icon for
// exactly "success", the warning triangle for any other kind, then the
// message wrapping over as many lines as it needs. The box hugs its text:
// max(17, message height) + 11 above and below.
Rectangle {
    id: notice
    property string kind: "danger"
    property string text: ""
    readonly property color tint: Theme.kind_text_color(kind)

    implicitHeight: Math.max(17, message.implicitHeight) + 22
    radius: 10
    color: Theme.kind_background_color(kind)

    Icon {
        objectName: "notice_icon"
        x: 11
        y: 11
        width: 17
        height: 17
        source: notice.kind === "success" ? Icons.circle_check : Icons.triangle_alert
        color: notice.tint
    }
    TextLabel {
        id: message
        objectName: "notice_message"
        x: 11 + 17 + 10
        y: 11
        width: Math.max(0, notice.width - x - 11)
        text: notice.text
        px: 13
        color: notice.tint
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
}
