import QtQuick
import Pivomark

// The audit's 150 px score ring: the score out of 100 in green from
// "success", amber from "warning", red otherwise, the score over "/ 100"
// in its hole; while an audit runs, the track and the turning indicator.
RingGauge {
    id: gauge
    property int score: 0
    property string score_kind: ""
    property bool loading: false
    width: 150
    height: 150
    outer: 45
    inner: 33
    ratio: Math.max(0, Math.min(1, Math.fround(score / 100)))
    ring_color: score_kind === "success" ? Theme.success : score_kind === "warning" ? Theme.warning : Theme.danger
    value: String(score)
    label: "/ 100"
    value_px: 40
    label_px: 12
    busy: loading
    pi: Math.PI
}
