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
// or removed) is a new revision.
ColumnLayout {
    id: tab
    property var first_blocks: UiState.cross_tables_first
    property var other_blocks: UiState.cross_tables_rest
    property int revision: 0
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
    BlocksRow { objectName: "crossings_first_row"; blocks: tab.first_blocks }
    BlocksRow { objectName: "crossings_second_row"; blocks: tab.other_blocks }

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
                block: tab.block_at(blocks_row.blocks, index, tab.revision)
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
