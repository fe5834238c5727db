import QtQuick
import Pivomark

// A link button of a formatted message: its label; a click follows its
// target (a web or e-mail address, or a page of the program).
Item {
    id: action_block
    property var block: ({})
    implicitHeight: button.height + 8

    PageButton {
        id: button
        objectName: "action_button"
        y: 4
        x: Theme.rtl ? action_block.width - width : 0
        kind: "outline"
        icon: Icons.external_link
        text: action_block.block.label || ""
        onClicked: UiState.follow_message_link(action_block.block.target || "")
    }
}
