import QtQuick
import Pivomark

// One message of the assistant conversation: the user's questions on the
// right in the brand colour, the assistant's answers on the left;
// the time under it, and the answer's rating or the question's correction
// once the service knows the message.
Item {
    id: message
    required property bool from_user
    required property string time
    required property string text
    required property int id
    required property int feedback
    required property int index
    required property var blocks
    property real max_bubble_width: width * 0.82

    height: bubble.height + 4 + foot.height
    readonly property bool at_end: from_user

    Rectangle {
        id: bubble
        objectName: "assistant_bubble"
        x: message.at_end ? message.width - width : 0
        width: message.from_user ? Math.min(message.max_bubble_width, body.implicitWidth + 24) : message.max_bubble_width
        height: (message.from_user ? body.height : answer.implicitHeight) + 18
        radius: Theme.radius_md
        color: message.from_user ? Theme.primary : Theme.surface_subtle
        border.width: message.from_user ? 0 : 1
        border.color: Theme.border
        TextLabel {
            id: body
            objectName: "assistant_message_text"
            x: 12
            y: 9
            width: bubble.width - 24
            visible: message.from_user
            text: message.text
            color: Theme.white
            wrapMode: Text.Wrap
            horizontalAlignment: Theme.align_start
        }
        // The answer as formatted blocks, the same as in the support chat.
        Column {
            id: answer
            objectName: "assistant_message_blocks"
            x: 12
            y: 9
            width: bubble.width - 24
            visible: !message.from_user
            spacing: 4
            Repeater {
                model: message.from_user ? [] : message.blocks
                MessageBlock {
                    required property var modelData
                    width: answer.width
                    block: modelData
                    light_surface: !Theme.dark
                }
            }
        }
    }
    Row {
        id: foot
        y: bubble.height + 4
        x: message.at_end ? message.width - width : 0
        height: 18
        spacing: 6
        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: message.time
            px: 10.5
            color: Theme.text_tertiary
        }
        Repeater {
            // Rating of a known answer, correction of a known question.
            model: message.id <= 0 ? [] : message.from_user ? [{ icon: Icons.square_pen, vote: "" }]
                 : [{ icon: Icons.thumbs_up, vote: "up" }, { icon: Icons.thumbs_down, vote: "down" }]
            Item {
                required property var modelData
                readonly property bool chosen: modelData.vote === "up" ? message.feedback > 0
                                             : modelData.vote === "down" ? message.feedback < 0 : false
                objectName: modelData.vote === "" ? "assistant_edit" : "assistant_vote_" + modelData.vote
                width: 18
                height: 18
                Icon {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    source: parent.modelData.icon
                    color: parent.chosen ? Theme.primary_text : Theme.text_tertiary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (parent.modelData.vote === "") UiState.begin_message_edit(message.index)
                        else UiState.send_assistant_feedback(String(message.id), parent.modelData.vote)
                    }
                }
            }
        }
    }
}
