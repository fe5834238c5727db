import QtQuick
import Pivomark

// One section of the release notes: its header with the tone badge, a
// line, then its items, each a round icon badge, a bold title and the
// item's blocks (description, then its tags), divided by lines.
PageCard {
    id: card
    objectName: "release_section"
    property var section: ({})
    readonly property var items: section.items || []
    implicitHeight: column.implicitHeight
    clip: true

    Column {
        id: column
        width: card.width
        HelpArticleHeader {
            width: parent.width
            icon: card.section.icon || ""
            title: card.section.title || ""
            summary: card.section.summary || ""
            tone: card.section.accent || 0
        }
        Divider {
            width: parent.width
        }
        Repeater {
            model: card.items
            delegate: Item {
                id: item_row
                objectName: "release_item"
                required property var modelData
                required property int index
                readonly property bool last: index === card.items.length - 1
                width: column.width
                height: Math.max(42, item_column.implicitHeight) + 2 * 20 + (last ? 0 : 1)
                // The badge stays at the top however tall the text grows.
                Rectangle {
                    objectName: "release_item_badge"
                    x: 16
                    y: 20
                    width: 42
                    height: 42
                    radius: 21
                    color: Theme.primary_soft
                    Icon {
                        x: 11.5
                        y: 11.5
                        width: 19
                        height: 19
                        source: Icons.icon_by_name(item_row.modelData.icon || "")
                        color: Theme.primary_text
                        Accessible.role: Accessible.Graphic
                    }
                }
                Column {
                    id: item_column
                    objectName: "release_item_text"
                    x: 16 + 42 + 12
                    y: 20
                    width: parent.width - x - 16
                    spacing: 8
                    TextLabel {
                        objectName: "release_item_title"
                        width: parent.width
                        text: item_row.modelData.title || ""
                        px: 15.5
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Theme.align_start
                    }
                    Repeater {
                        model: item_row.modelData.blocks || []
                        delegate: HelpBlock {
                            required property var modelData
                            width: item_column.width
                            row: modelData
                        }
                    }
                }
                Divider {
                    objectName: "release_item_divider"
                    visible: !item_row.last
                    y: parent.height - 1
                    width: parent.width
                }
            }
        }
    }
}
