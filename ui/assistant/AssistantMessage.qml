import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as Controls
import Pivomark

// One message of the assistant conversation, drawn as formatted blocks:
// the user's questions at the end in the brand colour, the assistant's
// answers at the start beside its picture. Under the bubble: the correction of
// a known question, the time, the copy button and the rating of a known
// answer. A right-click on the bubble offers the copy too.
Item {
    id: message
    required property string role
    required property string time
    required property string text
    required property int id
    required property int feedback
    required property var blocks
    // Only "user", exactly, is the user's own message.
    readonly property bool is_user: role === "user"
    // The bubble fits its content (the widest block) plus its padding, at
    // least as wide as the buttons under it, at most 300 and never past the
    // room beside the picture.
    // A bubble is never narrower than its padding and the least width of
    // its widest block (a button's or a bar's whole label, a proposal's
    // buttons; a paragraph wraps), nor than the buttons under it: the list
    // widens (scrolls sideways) to it.
    readonly property real content_width: blocks_column.widest_block
    readonly property real least_column_width: Math.max(blocks_column.least_block + 24, actions.width)
    readonly property real preferred_column_width: Math.max(least_column_width,
                                                            Math.min(300, Math.max(content_width + 24, actions.width)))
    readonly property real column_width: Math.max(least_column_width,
                                                  Math.min(preferred_column_width, width - (is_user ? 0 : 36)))

    // The column, and the picture with its gap beside an answer.
    implicitWidth: preferred_column_width + (is_user ? 0 : 36)
    readonly property real least_width: least_column_width + (is_user ? 0 : 36)
    implicitHeight: Math.max(is_user ? 0 : 28, bubble.height + 4 + actions.height)

    // The copy handler confirms, or says the clipboard refused the text.
    function copy_message() { UiState.copy_text(message.text) }

    Loader {
        objectName: "assistant_avatar_slot"
        active: !message.is_user
        visible: active
        sourceComponent: Component { AssistantAvatarBadge {} }
    }
    RoundedBox {
        id: bubble
        objectName: "assistant_bubble"
        x: message.is_user ? message.width - width : 36
        width: message.column_width
        height: blocks_column.implicitHeight + 18
        top_left_radius: message.is_user ? 14 : 4
        top_right_radius: message.is_user ? 4 : 14
        bottom_left_radius: 14
        bottom_right_radius: 14
        color: message.is_user ? Theme.primary : Theme.surface_subtle
        border_width: message.is_user ? 0 : 1
        border_color: Theme.border
        // The message as formatted blocks, the same as in the support chat;
        // an answer's links and buttons are the assistant's, a question is
        // its one paragraph of the words as typed. The blocks take the
        // bubble's full inner width, so that in right to left a question
        // narrower than the buttons under it sits at the right.
        Column {
            id: blocks_column
            objectName: "assistant_message_blocks"
            x: 12
            y: 9
            width: bubble.width - 24
            property int block_revision: 0
            // Read again when a block view comes or goes.
            function widest(least) {
                block_revision
                var widest = 0
                for (var i = 0; i < answer_blocks.count; ++i) {
                    var block = answer_blocks.itemAt(i)
                    if (block) widest = Math.max(widest, least ? block.least_width : block.preferred_width)
                }
                return widest
            }
            readonly property real widest_block: widest(false)
            readonly property real least_block: Math.ceil(widest(true))
            // The blocks as a list model kept in place when the message's row
            // is written again (a rating, a new id): only the fields that
            // differ change, so unchanged blocks keep their views, their parts
            // and their pointer's hover; extra blocks go from the end, new
            // ones come at the end.
            ListModel { id: block_rows }
            function sync_blocks() {
                var list = message.blocks ? message.blocks : []
                while (block_rows.count > list.length) block_rows.remove(block_rows.count - 1)
                for (var i = 0; i < list.length; ++i) {
                    if (i >= block_rows.count) {
                        block_rows.append(list[i])
                        continue
                    }
                    var shown = block_rows.get(i)
                    for (var field in list[i])
                        if (shown[field] !== list[i][field]) block_rows.setProperty(i, field, list[i][field])
                }
                forceLayout()
            }
            Component.onCompleted: sync_blocks()
            Connections {
                target: message
                function onBlocksChanged() { blocks_column.sync_blocks() }
            }
            Repeater {
                id: answer_blocks
                model: block_rows
                onItemAdded: ++blocks_column.block_revision
                onItemRemoved: ++blocks_column.block_revision
                // Every block after the first stands 7 px below the one
                // before, a block with nothing to show (0 high) included.
                Item {
                    id: block_slot
                    required property var model
                    required property int index
                    readonly property real gap: index > 0 ? 7 : 0
                    readonly property real preferred_width: shown_block.preferred_width
                    readonly property real least_width: shown_block.Layout.minimumWidth
                    readonly property string kind: shown_block.kind
                    width: blocks_column.width
                    height: gap + shown_block.height
                    MessageBlock {
                        id: shown_block
                        y: block_slot.gap
                        width: block_slot.width
                        block: block_slot.model
                        light_surface: !Theme.dark
                        text_color: Theme.text_primary
                        accent_color: Theme.primary_text
                        assistant: true
                        user_message: message.is_user
                        follow_link: (link) => UiState.follow_assistant_link(link)
                    }
                }
            }
        }
        MouseArea {
            objectName: "assistant_menu_area"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: (mouse) => {
                if (message.open_menu) message.open_menu.close()
                message.open_menu = menu_component.createObject(bubble)
                message.open_menu.popup(mouse.x, mouse.y)
            }
        }
    }
    property var open_menu: null
    Component {
        id: menu_component
        Controls.Menu {
            objectName: "assistant_message_menu"
            onClosed: {
                if (message.open_menu === this) message.open_menu = null
                destroy()
            }
            Controls.MenuItem {
                text: Tr.t("Copier")
                enabled: message.text !== ""
                onTriggered: message.copy_message()
            }
        }
    }
    Row {
        id: actions
        objectName: "assistant_actions"
        y: bubble.height + 4
        x: message.is_user ? message.width - width : 36
        spacing: 6
        Loader {
            objectName: "assistant_edit_button_slot"
            active: message.is_user && message.id > 0 && !UiState.assistant_busy
            visible: active
            sourceComponent: Component {
                MessageActionButton {
                    objectName: "assistant_edit"
                    icon: Icons.square_pen
                    // The pen of the question being corrected is indigo.
                    icon_color: UiState.assistant_edit_message_id === message.id ? Theme.primary : Theme.text_tertiary
                    onClicked: UiState.begin_message_edit(message.id)
                }
            }
        }
        Loader {
            active: message.time !== ""
            visible: active
            sourceComponent: Component {
                TextLabel {
                    objectName: "assistant_time"
                    // Centred on the buttons beside it; alone, as high as its line.
                    height: message.text !== "" || message.id > 0 && !(message.is_user && UiState.assistant_busy)
                            ? 22 : implicitHeight
                    text: message.time
                    px: 10.5
                    color: Theme.text_tertiary
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Theme.align_start
                }
            }
        }
        Loader {
            active: message.text !== ""
            visible: active
            sourceComponent: Component {
                MessageActionButton {
                    objectName: "assistant_copy"
                    icon: Icons.copy
                    onClicked: message.copy_message()
                }
            }
        }
        Repeater {
            model: !message.is_user && message.id > 0 ? [1, -1] : []
            MessageActionButton {
                required property int modelData
                objectName: modelData > 0 ? "assistant_vote_up" : "assistant_vote_down"
                icon: modelData > 0 ? Icons.thumbs_up : Icons.thumbs_down
                // A recorded rating shows in green (helpful) or red (not).
                icon_color: message.feedback !== modelData ? Theme.text_tertiary
                            : modelData > 0 ? Theme.success : Theme.danger
                onClicked: UiState.send_assistant_feedback(message.id, modelData)
            }
        }
    }
}
