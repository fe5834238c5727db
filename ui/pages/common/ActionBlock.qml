import QtQuick
import Pivomark

// A link button of a formatted message: its label; a click follows its
// target (a web or e-mail address, a page of the program, or in the
// assistant's answers every proposal put into the form). The button stands
// at the block's left edge in every language. In the assistant's answers it
// is a brand-tinted button, its label before an arrow, exactly 32 px high.
Item {
    id: action_block
    property var block: ({})
    property var follow_link: (link) => UiState.follow_message_link(link)
    property bool assistant: false
    implicitWidth: button.implicitWidth
    implicitHeight: button.height + (assistant ? 0 : 8)

    PageButton {
        id: button
        objectName: "action_button"
        y: action_block.assistant ? 0 : 4
        kind: action_block.assistant ? "soft" : "outline"
        icon: action_block.assistant ? Icons.arrow_right
              : action_block.block.target === "#applyall" ? Icons.check : Icons.external_link
        icon_after: action_block.assistant
        text: action_block.block.label || ""
        onClicked: action_block.follow_link(action_block.block.target || "")
    }
}
