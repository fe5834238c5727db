import QtQuick
import QtQuick.Layouts
import Pivomark

// One cross-analysis block: its title (the AI icon for the AI block, the
// network icon otherwise), help tip, export button and search field, the
// ranked lines with their share bars (the empty text, or the no-match text
// while searching, when there is none) and the sentences about it. A
// block that goes takes its search with it.
AnalyticsCard {
    id: table
    // {key, title, help, empty_text, lines: [{label, value, ratio}], phrases}
    property var block: ({})
    property string search_text: ""
    readonly property string block_key: block.key || ""
    // The width it would like: its widest part (its whole header, its
    // widest line or a sentence on one line) and its sides. The search
    // field asks for less than the header that holds the export pair. The
    // sentences are measured from the block itself, so the width never waits
    // on their items.
    natural_width: 32 + Math.ceil(Math.max(header_natural_width, rows.natural_width, phrases_width))
    readonly property real phrases_width: {
        const phrases = block.phrases || []
        let widest = 0
        for (let i = 0; i < phrases.length; ++i) widest = Math.max(widest, phrase_metrics.advanceWidth(phrases[i]))
        return widest
    }
    // The sentences' font: the UI's at 12 px.
    FontMetrics {
        id: phrase_metrics
        font.pointSize: 12 * 72 / 96
    }

    Component.onDestruction: if (search_text !== "" && block_key !== "") UiState.block_search_changed(block_key, "")

    // Its parent's layout never makes it narrower than its whole header:
    // its title has no other place to be read in full.
    title_whole: true
    Layout.minimumWidth: minimum_width
    title: block.title || ""
    help_text: block.help || ""
    icon: block_key === "x_ia" ? Icons.brain : Icons.network
    icon_tint: "#8B5CF6"
    header_tool: block_key === "" ? null : export_tool
    search_row: block_key === "" ? null : search_tool

    Component {
        id: export_tool
        BlockExportButton { block_key: table.block_key }
    }
    Component {
        id: search_tool
        BlockSearchField {
            block_key: table.block_key
            text: table.search_text
            onTextChanged: table.search_text = text
        }
    }

    CardRowsList {
        id: rows
        objectName: "cross_rows"
        rows: table.block.lines || []
        loading: UiState.analytics_loading
        searching: table.search_text !== ""
        empty_text: table.block.empty_text || ""
        bar_color: "#8B5CF6"
        width: table.inner_width
    }
    // The sentences, each as wide as the card's content.
    Repeater {
        model: table.block.phrases || []
        delegate: TextLabel {
            required property string modelData
            objectName: "cross_phrase"
            width: table.inner_width
            text: modelData
            px: 12
            color: Theme.text_secondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Theme.align_start
        }
    }
}
