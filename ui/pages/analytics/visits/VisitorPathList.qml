import QtQuick
import Pivomark

// The rows of one visitor-path card, one under another, made while the
// page shows them, or its empty text while it has none (no text at
// all when `empty_text` is empty). `rows` is the state's list model or, in tests, a plain array.
// Each row takes the list's width.
Column {
    id: list
    property var rows: []
    property string empty_text: ""
    readonly property int count: rows ? (rows.count !== undefined ? rows.count : rows.length) : 0
    // What its rows ask for over all of them, those out of view included
    // (`asked_width`), so that its card keeps its width while
    // the page scrolls: on one line, or the empty text while it is shown;
    // and at its narrowest, each path down to its longest word.
    readonly property var row_widths: RowWidths.widest_rows(list.rows, [
        { field: "subtitle", font: caption_face.font, measure: "line" },
        { field: "ia", font: caption_face.font, measure: "set" },
        { field: "contact", font: caption_face.font, measure: "set" },
        { field: "title", font: path_face.font, measure: "line" },
        { field: "title", font: path_face.font, measure: "word" },
        { field: "figure", font: figure_face.font, measure: "line" }])
    // The width a row asks for (VisitorPathRow.least_width) whose caption is
    // `caption` px long, with the chips it shows, whose path is `path` px
    // (its longest word for its least width) and whose figure `figure` px
    // (0: no figure).
    // The chips take their cells as the row gives them: 22 and 48 px, or
    // their text's width where it is longer (the Japanese "contact").
    function asked_width(caption, ia, contact, path, figure) {
        const chips = (ia ? 6 + Math.max(22, ai_face.implicitWidth) : 0) + (contact ? 6 + Math.max(48, contact_face.implicitWidth) : 0)
        const caption_line = caption > 0 || ia || contact ? caption + chips : 0
        return Math.max(caption_line, path + (figure > 0 ? 8 + figure : 0))
    }
    function widest(least) {
        let widest = 0
        for (const w of row_widths)
            widest = Math.max(widest, asked_width(Math.ceil(w[0]), w[1] > 0, w[2] > 0, least ? w[4] : w[3], Math.ceil(w[5])))
        return widest
    }
    readonly property real natural_width: Math.max(empty.item ? empty.item.implicitWidth : 0, widest(false))
    readonly property real least_width: widest(true)
    // Never shown: the faces of a row's caption, path, figure and chips.
    TextLabel { id: caption_face; visible: false; px: 11 }
    TextLabel { id: path_face; visible: false; px: 12 }
    TextLabel { id: figure_face; visible: false; px: 12; font.weight: Font.Bold }
    VisitMarkerChip { id: ai_face; visible: false }
    VisitMarkerChip { id: contact_face; visible: false; contact: true }
    spacing: 8

    InViewList {
        id: path_rows
        width: list.width
        spacing: list.spacing
        model: list.rows
        delegate: VisitorPathRow {
            required property var model
            row: model.modelData !== undefined ? model.modelData : model
            width: list.width
        }
    }
    Loader {
        id: empty
        objectName: "path_list_empty"
        active: list.count === 0 && list.empty_text !== ""
        visible: active
        width: list.width
        sourceComponent: TextLabel {
            text: list.empty_text
            px: 12.5
            color: Theme.text_tertiary
            horizontalAlignment: Theme.align_start
            // One line while the card is wide enough; a translation wider
            // than the card goes on to further lines within it.
            wrapMode: Text.Wrap
        }
    }
}
