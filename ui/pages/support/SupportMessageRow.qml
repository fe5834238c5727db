import QtQuick
import Pivomark

// One message of the support conversation: a bubble at the start for the
// support team's replies, at the end for the user's own messages, with the
// author and the date above the text. `message` is one map of
// UiState.support_messages; `width_limit` caps the bubble's width.
Item {
    id: row
    property var message: ({})
    property real width_limit: width
    readonly property bool from_support: message.from_support === true
    readonly property bool at_start: from_support !== Theme.rtl

    implicitHeight: bubble.height

    Rectangle {
        id: bubble
        objectName: "message_bubble"
        x: row.at_start ? 0 : row.width - width
        width: Math.min(row.width_limit, Math.max(meta.implicitWidth, body.implicitWidth) + 28)
        height: column.implicitHeight + 20
        radius: 12
        color: row.from_support ? Theme.surface_subtle : Theme.primary_soft
        border.width: row.from_support ? 1 : 0
        border.color: Theme.border

        Column {
            id: column
            x: 14
            y: 10
            width: bubble.width - 28
            spacing: 4
            TextLabel {
                id: meta
                objectName: "message_meta"
                width: parent.width
                text: (row.message.author || "") + (row.message.date_label ? " · " + row.message.date_label : "")
                px: Theme.type_xs
                font.weight: Font.DemiBold
                color: Theme.text_tertiary
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            TextLabel {
                id: body
                objectName: "message_text"
                width: parent.width
                text: row.message.text || ""
                px: Theme.type_base
                wrapMode: Text.Wrap
                horizontalAlignment: Theme.align_start
            }
        }
    }
}
