import QtQuick
import Pivomark

// A breakdown block whose body is a ranked list: `rows` ({key, label, value,
// ratio} each) with bars in the block's accent colour, `empty_text` while
// there is none, the loading bars while the statistics load.
BreakdownListBlock {
    id: ranked
    property var rows: []
    property string empty_text: ""
    property bool loading: UiState.analytics_loading
    body_minimum_width: body_item ? body_item.least_width : 0

    body: CardRowsList {
        objectName: "panel_rows"
        rows: ranked.rows
        loading: ranked.loading
        searching: ranked.searching
        empty_text: ranked.empty_text
        block_key: ranked.list_key
        bar_color: ranked.accent_color
    }
}
