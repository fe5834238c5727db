import QtQuick
import Pivomark

// The body of a ranked statistics list: five pulsing bars while the figures
// load, else one CardRow per entry of `rows` in model order, made while the
// page shows it, or the empty text (the no-match text while searching) when
// there is none. It neither caps, filters nor sorts: the rows come ready.
Column {
    id: list
    // A list model of {key, label, value, ratio} rows, or an array of them.
    property var rows: null
    property bool loading: false
    property bool searching: false
    property string empty_text: ""
    property string block_key: ""
    property color bar_color: Theme.primary
    readonly property int row_count: !rows ? 0 : rows.count !== undefined ? rows.count : (rows.length || 0)
    // What its present parts ask for: the widest row, and the empty text on
    // one line while it is shown (the loading bars ask for no width).
    readonly property real natural_width: Math.max(ranked.item ? ranked.item.widest : 0,
                                                   empty.item ? Math.ceil(empty.item.implicitWidth) : 0)
    // The narrowest a row can be (its rank and figure whole).
    readonly property real least_width: ranked.item ? ranked.item.least : 0

    spacing: 12
    // The ranked part stays, with no row, under the empty text: a Column
    // leaves out an empty item, so its gap is kept here.
    bottomPadding: !loading && row_count === 0 ? 12 : 0

    // The face of the rows' figures.
    TextLabel { id: value_face; visible: false; px: 12.5; font.weight: Font.DemiBold }
    Loader {
        objectName: "rows_skeleton"
        active: list.loading
        visible: active
        width: list.width
        sourceComponent: CardRowsSkeleton { }
    }
    Loader {
        id: empty
        objectName: "rows_empty"
        active: !list.loading && list.row_count === 0
        visible: active
        width: list.width
        sourceComponent: NoSearchResults {
            searching: list.searching
            empty_text: list.empty_text
        }
    }
    Loader {
        id: ranked
        objectName: "rows_ranked"
        active: !list.loading
        visible: active
        width: list.width
        sourceComponent: InViewList {
            spacing: 12
            // What its rows ask for, apart from the width they are given:
            // the rank and the widest figure of all the rows whole, those
            // out of view included, and 60 px for the label.
            readonly property real least: list.row_count === 0 ? 0
                : 26 + 8 + TextWidths.widest_on_one_line(RowWidths.texts(list.rows, "value"), value_face.font)
            readonly property real widest: least + 60
            model: list.rows
            delegate: CardRow {
                required property var model
                required property int index
                objectName: "card_row"
                width: list.width
                row_index: index
                entry: model.modelData !== undefined ? model.modelData : model
                block_key: list.block_key
                bar_color: list.bar_color
            }
        }
    }
}
