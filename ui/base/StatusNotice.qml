import QtQuick
import QtQuick.Layouts
import Pivomark

// A rounded message box in the colours of a status kind: the check icon for
// exactly "success", the warning triangle for any other kind, then the
// message wrapping over as many lines as it needs. The box hugs its text:
// max(icon, message height) + `padding` above and below; the icon stays at
// the top, level with the first line. It asks for its message on one line
// beside the icon; a layout may narrow it down to the icon, the gap and the
// message's longest unbreakable piece.
Rectangle {
    id: notice
    property string kind: "danger"
    property string text: ""
    property real padding: 11
    property real icon_size: 17
    property real gap: 10
    property real text_px: 13
    readonly property color tint: Theme.kind_text_color(kind)
    readonly property real message_height: message.implicitHeight

    implicitWidth: 2 * padding + icon_size + gap + message.implicitWidth
    implicitHeight: Math.max(icon_size, message.implicitHeight) + 2 * padding
    // A layout neither squeezes the box over its text nor stretches it.
    Layout.minimumHeight: implicitHeight
    Layout.maximumHeight: implicitHeight
    Layout.minimumWidth: 2 * padding + icon_size + gap + longest_piece.implicitWidth
    radius: 10
    color: Theme.kind_background_color(kind)

    Icon {
        objectName: "notice_icon"
        x: notice.padding
        y: notice.padding
        width: notice.icon_size
        height: notice.icon_size
        source: notice.kind === "success" ? Icons.circle_check : Icons.triangle_alert
        color: notice.tint
    }
    TextLabel {
        id: message
        objectName: "notice_message"
        x: notice.padding + notice.icon_size + notice.gap
        y: notice.padding
        width: Math.max(0, notice.width - x - notice.padding)
        text: notice.text
        px: notice.text_px
        color: notice.tint
        wrapMode: Text.WordWrap
        horizontalAlignment: Theme.align_start
    }
    // Measures only: the message's longest piece on one line.
    TextLabel {
        id: longest_piece
        visible: false
        text: Graphemes.longest_unbreakable(notice.text)
        px: notice.text_px
    }
}
