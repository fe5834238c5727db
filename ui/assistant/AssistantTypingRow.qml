import QtQuick
import Pivomark

// While an answer is awaited: a row drawn like an answer, the assistant's
// picture beside a one-line bubble with the turning loader and what the
// assistant is doing. The bubble is as wide as its text (never wrapped nor
// cut) plus 49 px, and the row keeps its left-to-right order in every
// language.
Item {
    id: typing_row
    objectName: "assistant_typing"
    property string status: ""
    implicitWidth: 36 + bubble.width
    implicitHeight: 38

    AssistantAvatarBadge {}
    RoundedBox {
        id: bubble
        objectName: "assistant_typing_bubble"
        x: 36
        width: Math.ceil(status_text.implicitWidth) + 49
        height: 38
        top_left_radius: 4
        top_right_radius: 14
        bottom_left_radius: 14
        bottom_right_radius: 14
        color: Theme.surface_subtle
        border_width: 1
        border_color: Theme.border
        LoadingSpinner { x: 12; y: 11.5; width: 15; height: 15 }
        TextLabel {
            id: status_text
            objectName: "assistant_typing_text"
            x: 35
            width: Math.ceil(implicitWidth)
            height: 38
            text: typing_row.status
            px: 12.5
            color: Theme.text_secondary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Theme.align_start
        }
    }
}
