import QtQuick
import QtQuick.Layouts
import Pivomark

// One block of a formatted message: exactly one of the text, heading, list
// item, code (also a table row), bar, action, note and prefill parts, chosen
// by `block.kind`; any other kind shows nothing. `block` is one row of
// message_block_rows.
Column {
    id: message_block
    property var block: ({})
    property bool light_surface: true
    // No colour until the message gives its own.
    property color accent_color: "transparent"
    property color text_color: "transparent"
    // The support chat's own looks of the bar, action and prefill parts.
    property bool support_style: false
    // True in the assistant's answers, whose blocks have a look of their own:
    // smaller text, flat bars in their tone's colour, tinted link buttons,
    // and no margins round bars, buttons and proposals.
    property bool assistant: false
    // True for the user's own message in the assistant's conversation: its
    // paragraph shows the words as typed, in white.
    property bool user_message: false
    // Where a link or button of the message leads.
    property var follow_link: (link) => UiState.follow_message_link(link)
    // Where a copy the message offers goes.
    readonly property string kind: block && block.kind ? block.kind : ""
    // The part shown, and what it asks for across: its least width, and
    // its preferred one kept at least that.
    readonly property Item part: {
        var cells = children
        for (var i = 0; i < cells.length; ++i)
            if (cells[i].active && cells[i].item) return cells[i].item
        return null
    }
    Layout.minimumWidth: part ? part.Layout.minimumWidth : 0
    Layout.preferredWidth: !part ? 0 : Math.max(part.Layout.minimumWidth,
                                               part.Layout.preferredWidth >= 0 ? part.Layout.preferredWidth : part.implicitWidth)
    // The width the block would take unwrapped, in whole pixels: what a
    // bubble that fits its content is sized from.
    readonly property real preferred_width: {
        var widest = 0
        var cells = children
        for (var i = 0; i < cells.length; ++i)
            if (cells[i].active) {
                // A part that names its width on one line is taken at its word.
                var named = cells[i].item ? cells[i].item.Layout.preferredWidth : -1
                widest = Math.max(widest, named > 0 ? named : cells[i].implicitWidth)
            }
        return Math.ceil(widest)
    }

    Loader {
        objectName: "text_block"
        active: message_block.kind === "text"
        visible: active
        width: message_block.width
        sourceComponent: TextBlock {
            block: message_block.block
            support_style: message_block.support_style
            text_color: message_block.text_color
            accent_color: message_block.accent_color
            follow_link: message_block.follow_link
            assistant: message_block.assistant
            user_message: message_block.user_message
        }
    }
    Loader {
        objectName: "heading_block"
        active: message_block.kind === "h"
        visible: active
        width: message_block.width
        sourceComponent: HeadingBlock {
            block: message_block.block
            text_color: message_block.text_color
            accent_color: message_block.accent_color
            follow_link: message_block.follow_link
            assistant: message_block.assistant
        }
    }
    Loader {
        objectName: "item_block"
        active: message_block.kind === "li"
        visible: active
        width: message_block.width
        sourceComponent: ListItemBlock {
            block: message_block.block
            text_color: message_block.text_color
            accent_color: message_block.accent_color
            follow_link: message_block.follow_link
            assistant: message_block.assistant
        }
    }
    Loader {
        objectName: "code_block"
        active: message_block.kind === "code" || message_block.kind === "row"
        visible: active
        width: message_block.width
        sourceComponent: CodeBlock { block: message_block.block; assistant: message_block.assistant }
    }
    Loader {
        objectName: "bar_block"
        active: message_block.kind === "bar"
        visible: active
        width: message_block.width
        sourceComponent: BarBlock {
            block: message_block.block
            light_surface: message_block.light_surface
            support_style: message_block.support_style
            assistant: message_block.assistant
        }
    }
    Loader {
        objectName: "action_block"
        active: message_block.kind === "action"
        visible: active
        width: message_block.width
        sourceComponent: message_block.assistant ? assistant_action : support_action
        Component {
            id: support_action
            ActionBlock {
                block: message_block.block
                support_style: message_block.support_style
                follow_link: message_block.follow_link
            }
        }
        Component {
            id: assistant_action
            AssistantActionBlock { block: message_block.block; follow_link: message_block.follow_link }
        }
    }
    Loader {
        objectName: "note_block"
        active: message_block.kind === "note"
        visible: active
        width: message_block.width
        sourceComponent: NoteBlock { block: message_block.block }
    }
    Loader {
        objectName: "prefill_block"
        active: message_block.kind === "prefill"
        visible: active
        width: message_block.width
        sourceComponent: message_block.support_style ? support_prefill : proposal_prefill
        Component {
            id: support_prefill
            SupportPrefillCard { block: message_block.block }
        }
        Component {
            id: proposal_prefill
            PrefillBlock { block: message_block.block; assistant: message_block.assistant }
        }
    }
}
