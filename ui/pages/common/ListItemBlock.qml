import QtQuick
import QtQuick.Layouts
import Pivomark

// One item of a list in a formatted message: a round bullet in a 5 px
// column, then the item's text wrapped to the rest of the width.
// The bullet stays on the left in right-to-left mode.
Item {
    id: list_item
    property var block: ({})
    property color text_color: Theme.text_primary
    property color accent_color: Theme.primary_text
    property var follow_link: (link) => UiState.follow_message_link(link)
    // In the assistant's answers the bullet is brand indigo in both themes
    // and stands 7 px down, beside the first line.
    property bool assistant: false
    implicitWidth: 13 + (assistant ? item_text.Layout.preferredWidth : item_text.implicitWidth)
    // The wrapped text asks for nothing across: the bullet and its gap do.
    Layout.minimumWidth: 13
    implicitHeight: Math.max(5, item_text.implicitHeight)

    FontMetrics { id: metrics; font: item_text.font }

    Rectangle {
        objectName: "list_item_bullet"
        width: 5
        height: 5
        radius: 3
        y: list_item.assistant ? 7 : Math.round((metrics.height - height) / 2)
        color: list_item.assistant ? Theme.primary : list_item.accent_color
    }
    TextBlock {
        id: item_text
        objectName: "list_item_text"
        x: 13
        width: list_item.width - 13
        block: list_item.block
        text_color: list_item.text_color
        accent_color: list_item.accent_color
        follow_link: list_item.follow_link
        assistant: list_item.assistant
    }
}
