import QtQuick
import Pivomark

// The widths the rows of a detail block ask for, over every row, those not
// made included, measured from the rows' texts: the least width a block's
// column keeps and its natural width, after the block's kind ("kv", "bars",
// "hn", "list", "links"; another kind asks for nothing), and the muted line
// a block without rows shows in their place (none for "kv" and "links").
Item {
    id: widths
    visible: false
    readonly property var empty_texts: ({
        hn: Tr.t("Aucun titre Hn détecté."), bars: Tr.t("Aucune donnée."), list: Tr.t("Aucun élément.")
    })
    function empty_text(kind) {
        return empty_texts.hasOwnProperty(kind) ? empty_texts[kind] : ""
    }
    // The least width (`least`) or the natural width of a column of `items`.
    function widest(kind, items, least) {
        const count = items ? (items.count !== undefined ? items.count : items.length) : 0
        if (count === 0) return empty_faces.hasOwnProperty(kind) ? empty_faces[kind].implicitWidth : 0
        if (!rows.hasOwnProperty(kind)) return 0
        return RowWidths.widest(items, rows[kind].measures, least ? rows[kind].least : rows[kind].natural)
    }
    // Per kind: the fields measured and the widths a row asks for from
    // them (`SeoRowSizes`, as the row itself lays them out).
    readonly property var rows: ({
        kv: {
            measures: [{ field: "badge", font: badge_face.label_font, measure: "line" },
                       { field: "badge", font: badge_face.label_font, measure: "set" }],
            least: w => SeoRowSizes.kv_least(w[1] > 0, badge_face.natural_width(w[0])),
            // The value gives way down to nothing: no natural width of its own.
            natural: w => 0
        },
        bars: {
            measures: [{ field: "label", font: name_face.font, measure: "set" }],
            least: w => SeoRowSizes.bar_row,
            natural: w => SeoRowSizes.bar_row
        },
        hn: {
            measures: [{ field: "level", font: heading_face.font, measure: "kind" },
                       { field: "value", font: heading_face.font, measure: "line" }],
            least: w => SeoRowSizes.heading_least(w[0], w[1], heading_dots.advanceWidth),
            natural: w => SeoRowSizes.heading_natural(w[0], w[1])
        },
        list: {
            measures: [{ field: "label", font: name_face.font, measure: "line" },
                       { field: "value", font: detail_face.font, measure: "line" },
                       { field: "badge", font: badge_face.label_font, measure: "line" },
                       { field: "badge", font: badge_face.label_font, measure: "set" }],
            least: w => SeoRowSizes.list_least(w[0], name_dots.advanceWidth, w[1], detail_dots.advanceWidth,
                                               w[3] > 0, badge_face.natural_width(w[2])),
            natural: w => SeoRowSizes.list_natural(w[0], w[1], w[3] > 0, badge_face.natural_width(w[2]))
        },
        links: {
            measures: [{ field: "label", font: name_face.font, measure: "line" }],
            least: w => SeoRowSizes.link_least(w[0], name_dots.advanceWidth),
            natural: w => SeoRowSizes.link_natural(w[0])
        }
    })
    readonly property var empty_faces: ({ hn: hn_empty, bars: bars_empty, list: list_empty })

    // Never shown: the faces of the rows' texts and of the muted lines.
    TextLabel { id: heading_face; px: 13 }
    TextLabel { id: name_face; px: 13; font.weight: Font.DemiBold }
    TextLabel { id: detail_face; px: 12 }
    Badge { id: badge_face }
    TextMetrics { id: heading_dots; font: heading_face.font; text: "…" }
    TextMetrics { id: name_dots; font: name_face.font; text: "…" }
    TextMetrics { id: detail_dots; font: detail_face.font; text: "…" }
    SeoEmptyLine { id: hn_empty; objectName: ""; text: widths.empty_texts.hn }
    SeoEmptyLine { id: bars_empty; objectName: ""; text: widths.empty_texts.bars }
    SeoEmptyLine { id: list_empty; objectName: ""; text: widths.empty_texts.list }
}
