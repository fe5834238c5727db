import QtQuick
import Pivomark

// Two ways side by side on one card, a rule between them: the old one
// muted (`title` over `text`), the better one in the brand colour
// (`title2` over `text2`).
Rectangle {
    id: compare_card
    property var block: ({})
    objectName: "help_block_compare"
    height: Math.max(first.implicitHeight, second.implicitHeight) + 28
    radius: 12
    color: Theme.surface_subtle
    border.width: 1
    border.color: Theme.border
    readonly property real side_width: Math.max(0, (width - 85) / 2)
    HelpCompareSide {
        id: first
        x: 16
        y: 14
        width: compare_card.side_width
        icon: Icons.history
        accent: Theme.text_tertiary
        body_color: Theme.text_secondary
        title: compare_card.block.title || ""
        text: compare_card.block.text || ""
    }
    Rectangle {
        objectName: "help_compare_rule"
        x: 16 + compare_card.side_width + 26
        y: 14
        width: 1
        height: Math.max(0, compare_card.height - 28)
        color: Theme.border
    }
    HelpCompareSide {
        id: second
        x: 16 + compare_card.side_width + 26 + 1 + 26
        y: 14
        width: compare_card.side_width
        icon: Icons.wand_sparkles
        accent: Theme.primary_text
        body_color: Theme.text_primary
        title: compare_card.block.title2 || ""
        text: compare_card.block.text2 || ""
    }
}
