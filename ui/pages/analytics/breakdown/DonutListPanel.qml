import QtQuick
import Pivomark

// A breakdown block whose body is a ring with its legend: `rows` (the ring's
// slices), the block's total in the ring's hole over "visites". The block
// asks for its labels whole; short of room its legend's labels end in "…"
// (each shows whole in its tooltip), its counts and the ring whole.
BreakdownListBlock {
    id: donut
    property var rows: []
    property string center_value: ""
    body_minimum_width: body_item ? body_item.least_width : 0

    body: DonutLegendList {
        rows: donut.rows
        searching: donut.searching
        block_key: donut.list_key
        center_value: donut.center_value
        center_caption: Tr.t("visites")
    }
}
