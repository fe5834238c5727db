import QtQuick
import Pivomark

// A breakdown drawn as a ring: the 120 px ring with the block's total in
// its hole on the left and, beside it, centred in the list's height, one
// legend row per slice (made while the page shows it), or a grey line while
// there is none. `whole_width` is the width at which every legend row
// shows its label whole; `natural_width` the width the list asks for, every
// label whole, or the grey line on one line while there is no slice;
// `least_width` the narrowest it may be, the labels down to their "…" and
// the counts whole.
Item {
    id: list
    // A list model of {key, label, path, color, value} slices, or an array.
    property var rows: null
    property bool searching: false
    property string block_key: ""
    property string center_value: ""
    property string center_caption: ""
    readonly property int row_count: !rows ? 0 : rows.count !== undefined ? rows.count : (rows.length || 0)
    readonly property real legend_x: 132
    readonly property real legend_width: Math.max(0, width - legend_x)
    // Over all the rows, those out of view included, so that the block
    // keeps its width while the page scrolls.
    readonly property real whole_width: legend_x + RowWidths.widest(
        list.rows,
        [{ field: "label", font: row_face.label_font, measure: "line" },
         { field: "value", font: row_face.count_font, measure: "line" }],
        widths => row_face.whole_for(Math.ceil(widths[0]), Math.ceil(widths[1])))
    readonly property real natural_width: empty_line.item ? legend_x + Math.ceil(empty_line.item.implicitWidth) : whole_width
    readonly property real least_width: legend_x + RowWidths.widest(
        list.rows,
        [{ field: "label", font: row_face.label_font, measure: "line" },
         { field: "value", font: row_face.count_font, measure: "line" }],
        widths => row_face.least_for(Math.ceil(widths[0]), Math.ceil(widths[1])))
    // Never shown: the rows' face, for their widths.
    DonutLegendRow { id: row_face; visible: false }

    implicitWidth: natural_width
    implicitHeight: Math.max(120, legend.implicitHeight)

    DonutChart {
        objectName: "legend_ring"
        width: 120
        height: 120
        segments: list.rows
        center_value: list.center_value
        center_label: list.center_caption
    }
    Column {
        id: legend
        objectName: "legend_area"
        x: list.legend_x
        y: Math.max(0, (list.height - height) / 2)
        width: list.legend_width
        spacing: 6
        Loader {
            id: empty_line
            objectName: "legend_empty"
            active: list.row_count === 0
            visible: active
            width: parent.width
            sourceComponent: EmptyListState { searching: list.searching }
        }
        InViewList {
            id: legend_rows
            width: parent.width
            spacing: legend.spacing
            model: list.rows
            delegate: DonutLegendRow {
                required property var model
                objectName: "legend_row"
                width: legend.width
                slice: model.modelData !== undefined ? model.modelData : model
                block_key: list.block_key
            }
        }
    }
}
