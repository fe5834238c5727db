pragma Singleton
import QtQuick

// The widths the rows and cards of the SEO audit's detail blocks ask for,
// from the widths of their texts and pills: each row lays itself out with
// them, and its block's column measures rows not made with them too.
QtObject {
    // A pill squeezed by its row: to 60 px at the most, never beyond its
    // natural width.
    function pill_least(natural) { return Math.min(natural, 60) }
    // A row's pill and the 12 px before it, none without a pill.
    function pill_cell(has_pill, natural, least) {
        return has_pill ? 12 + (least ? pill_least(natural) : natural) : 0
    }
    // A key-value row: the key's 220 px and its gap, the value down to
    // nothing, then the pill.
    function kv_least(has_pill, pill) { return 220 + 12 + pill_cell(has_pill, pill, true) }
    // A bar row: its rank, label and value cells and their three gaps; the
    // track alone gives way.
    readonly property int bar_rank: 22
    readonly property int bar_label: 200
    readonly property int bar_value: 48
    readonly property int bar_spacing: 10
    readonly property int bar_row: bar_rank + bar_label + bar_value + 3 * bar_spacing
    // A heading row: the indent, the 34 px tag and its 8 px gap, then the
    // heading, which gives way down to "…" (or its whole text when shorter).
    function heading_indent(level) { return (Number(level) || 0) * 22 }
    function heading_start(level) { return heading_indent(level) + 34 + 8 }
    function heading_least(level, heading, dots) { return heading_start(level) + Math.min(heading, dots) }
    function heading_natural(level, heading) { return heading_start(level) + heading }
    // A list row: the wider of its two lines (each down to "…"), then the
    // pill.
    function list_least(name, name_dots, detail, detail_dots, has_pill, pill) {
        return Math.max(Math.min(name, name_dots), Math.min(detail, detail_dots)) + pill_cell(has_pill, pill, true)
    }
    function list_natural(name, detail, has_pill, pill) {
        return Math.max(name, detail) + pill_cell(has_pill, pill, false)
    }
    // A link row: the icon and its gaps, then the anchor text down to "…".
    function link_least(text, dots) { return 40 + Math.min(text, dots) }
    function link_natural(text) { return 40 + text }
    // A detail card: its wider cell, heading or rows, and its 16 px insets.
    function card_least(heading, body) { return Math.max(heading, body) + 32 }
}
