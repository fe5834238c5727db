import QtQuick
import QtQuick.Layouts
import Pivomark

// One item of the release notes: a round tinted badge with the item's icon,
// beside it the bold heading and the item's blocks (its description, then
// its tags). Every item but the last ends with a line. Nothing reacts to
// the pointer. Its least width is the heading's longest word or the widest
// block's least width, its natural one the wider of the heading on one
// line (the heading's own width unwrapped) and the widest block's natural
// width, each with the badge and the paddings (86 px). Its height for its
// width is reported to the section.
Item {
    id: item_row
    objectName: "item_row"
    property var entry: ({})
    property bool last: false
    implicitHeight: Math.max(42, item_column.implicitHeight) + 2 * 20 + (last ? 0 : 1)
    Layout.minimumHeight: implicitHeight
    Layout.minimumWidth: Math.max(Math.ceil(heading_word.implicitWidth), widest_block("minimum")) + 86
    implicitWidth: Math.max(Layout.minimumWidth,
                            Math.max(Math.ceil(heading.implicitWidth), widest_block("natural")) + 86)

    function widest_block(kind) {
        var widest = 0
        var cells = blocks_column.children
        for (var i = 0; i < cells.length; ++i) {
            var cell = cells[i]
            widest = Math.max(widest, kind === "minimum" ? cell.Layout.minimumWidth : cell.implicitWidth)
        }
        return widest
    }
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
            source: Icons.icon_by_name(item_row.entry.icon || "")
            color: Theme.primary_text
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
            id: heading
            objectName: "release_item_title"
            width: parent.width
            text: item_row.entry.title || ""
            px: 15.5
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
        // The blocks stand 8 px apart, 8 px under the title.
        Column {
            id: blocks_column
            objectName: "release_item_blocks"
            width: parent.width
            spacing: 8
            Repeater {
                model: item_row.entry.blocks || []
                delegate: ArticleBlock {
                    required property var modelData
                    width: item_column.width
                    block: modelData
                }
            }
        }
    }
    Text { id: heading_word; visible: false; textFormat: Text.PlainText; font: heading.font; text: Graphemes.longest_unbreakable(heading.text) }
    Loader {
        active: !item_row.last
        y: item_row.height - 1
        width: item_row.width
        sourceComponent: Divider { objectName: "row_divider" }
    }
}
