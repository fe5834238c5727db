import QtQuick
import Pivomark

// A breakdown block whose body is a ring with its legend: `rows` (the ring's
// slices), the block's total in the ring's hole over "visites".
BreakdownListBlock {
    id: donut
    property var rows: []
    property string center_value: ""

    body: DonutLegendList {
        rows: donut.rows
        searching: donut.searching
        block_key: donut.list_key
        center_value: donut.center_value
        center_caption: Tr.t("visites")
    }
}
