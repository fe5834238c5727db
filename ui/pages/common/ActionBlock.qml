import QtQuick
import Pivomark

// A link button of a formatted message: its label; a click follows its
// target (a web or e-mail address, a page of the program, or in the
// assistant's answers every proposal put into the form). The button stands
// at the block's left edge in every language.
Item {
    id: action_block
    property var block: ({})
    property var follow_link: (link) => UiState.follow_message_link(link)
    implicitWidth: button.implicitWidth
    implicitHeight: button.height + 8

    PageButton {
        id: button
        objectName: "action_button"
        y: 4
        kind: "outline"
        icon: action_block.block.target === "#applyall" ? Icons.check : Icons.external_link
        text: action_block.block.label || ""
        onClicked: action_block.follow_link(action_block.block.target || "")
    }
}
