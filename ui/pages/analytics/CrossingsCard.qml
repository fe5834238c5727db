import QtQuick
import QtQuick.Layouts
import Pivomark

// The cross-analysis tab: its title, then the blocks in two rows (the
// first two side by side, the others under them), each block as high as
// its content and at the top of its row; the blocks of a row each start
// from their content's width and share the rest. A block keeps its card, and its
// search field, while the analytics logic replaces the lists' contents
// (after every search, for instance); only a change in the number of
// blocks builds a row anew. Any change of a list (a block replaced, added
// or removed) is a new revision, which a block showing the same record
// as before lets pass.
ColumnLayout {
    id: tab
    property var first_blocks: UiState.cross_tables_first
    property var other_blocks: UiState.cross_tables_rest
    property int revision: 0
    // The narrowest the tab can be, which the page keeps by scrolling
    // sideways: its whole title after the icon, or a row of blocks at their
    // minimum widths, whichever is wider.
    readonly property real minimum_width: Math.max(16 + 8 + Math.ceil(title.implicitWidth),
                                                   first_row.minimum_width, second_row.minimum_width)
    spacing: 12

    function block_count(list) {
        return !list ? 0 : list.count !== undefined ? list.count : list.length
    }
    // The block of a row, or an empty block while a row that is going
    // away can no longer be read.
    function block_at(list, index, revision) {
        const found = list.get !== undefined ? list.get(index) : list[index]
        return found ? found : ({})
    }
    // Whether two records show the same: their texts, their lines and their
    // sentences.
    function same_block(a, b) {
        if (!a || !b) return a === b
        if (a.key !== b.key || a.title !== b.title || a.help !== b.help || a.empty_text !== b.empty_text) return false
        function same_list(x, y, same_item) {
            x = x || []
            y = y || []
            if (x.length !== y.length) return false
            for (let i = 0; i < x.length; ++i) if (!same_item(x[i], y[i])) return false
            return true
        }
        return same_list(a.phrases, b.phrases, (x, y) => x === y)
            && same_list(a.lines, b.lines, (x, y) => x.lead === y.lead && x.label === y.label
                                                     && x.value === y.value && x.ratio === y.ratio)
    }
    Connections {
        target: tab.first_blocks && tab.first_blocks.count !== undefined ? tab.first_blocks : null
        function onDataChanged() { tab.revision++ }
        function onRowsInserted() { tab.revision++ }
        function onRowsRemoved() { tab.revision++ }
    }
    Connections {
        target: tab.other_blocks && tab.other_blocks.count !== undefined ? tab.other_blocks : null
        function onDataChanged() { tab.revision++ }
        function onRowsInserted() { tab.revision++ }
        function onRowsRemoved() { tab.revision++ }
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true
        Icon {
            source: Icons.network
            color: Theme.primary
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
        }
        TextLabel {
            id: title
            objectName: "crossings_title"
            text: Tr.t("Croisements")
            px: 15
            font.weight: Font.Bold
            horizontalAlignment: Theme.align_start
            verticalAlignment: Text.AlignVCenter
            // Never cut: a long title widens the tab instead.
            Layout.minimumWidth: Math.ceil(implicitWidth)
            Layout.fillWidth: true
        }
    }
    BlocksRow { id: first_row; objectName: "crossings_first_row"; blocks: tab.first_blocks }
    BlocksRow { id: second_row; objectName: "crossings_second_row"; blocks: tab.other_blocks }

    component BlocksRow: SharedWidthRow {
        id: blocks_row
        property var blocks: []
        Layout.fillWidth: true
        Repeater {
            id: made
            model: tab.block_count(blocks_row.blocks)
            onItemAdded: blocks_row.take_cards()
            onItemRemoved: blocks_row.take_cards()
            delegate: CrossTable {
                required property int index
                // The row's record as its list holds it now. The block takes
                // it only when it shows something else, so a change in
                // another block leaves this one's lines and sentences alone.
                readonly property var record: tab.block_at(blocks_row.blocks, index, tab.revision)
                onRecordChanged: if (!tab.same_block(block, record)) block = record
                Component.onCompleted: block = record
                share: blocks_row.share
                Layout.fillWidth: true
                Layout.preferredWidth: natural_width + share
                Layout.alignment: Qt.AlignTop
            }
        }
        function take_cards() {
            var out = []
            for (var i = 0; i < made.count; ++i) if (made.itemAt(i)) out.push(made.itemAt(i))
            cards = out
        }
    }
}
