import QtQuick
import QtQuick.Layouts
import Pivomark

// A button of an assistant answer: a brand-tinted card that hugs its label
// and its arrow, 32 px high; a label wider than the answer keeps the card at
// its whole width, never cut. A click follows the block's target.
Item {
    id: action_block
    property var block: ({})
    property var follow_link: (link) => UiState.follow_assistant_link(link)
    implicitWidth: card.implicitWidth
    // Never narrower than its label and arrow.
    Layout.minimumWidth: implicitWidth
    implicitHeight: 32

    PageButton {
        id: card
        objectName: "action_button"
        width: implicitWidth
        height: 32
        kind: "soft"
        // The pointer's changes fade; a theme switch recolours the card at once.
        theme_fades: false
        // The 15 px arrow sits 8.5 px down, centred in the 32 px card.
        snap_to_pixels: false
        icon: Icons.arrow_up_right
        icon_after: true
        text: action_block.block.label || ""
        onClicked: action_block.follow_link(action_block.block.target || "")
    }
}
