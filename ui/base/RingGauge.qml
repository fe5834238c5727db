import QtQuick
import QtQuick.Shapes
import Pivomark

// A ring gauge: a muted track ring between the radii `inner` and `outer` of
// a 100 × 100 box stretched over the gauge, the share `ratio` of it in
// `ring_color` growing clockwise from the top (the whole ring from 0.999 on,
// nothing up to 0.001), and `value` over `label` in the hole. While `busy`
// only the track shows, with the turning indicator (28 px) in the hole. The
// ring is never mirrored.
Item {
    id: gauge
    property real ratio: 0
    property string value: ""
    property string label: ""
    property real outer: 44
    property real inner: 30
    property color ring_color: Theme.success
    property real value_px: 22
    property real label_px: 11
    property bool busy: false
    // π as the angle takes it: 3.14159265 as the active-sites ring has
    // always drawn it (whole-number points may come out a few millionths
    // off, 49.999996); the audit's score ring takes the full Math.PI.
    property real pi: 3.14159265
    width: 120
    height: 120

    readonly property string ring_path: circle(outer, 1) + " " + circle(inner, 0)

    // A closed circle of radius r round the centre from its top, clockwise
    // (sweep 1) or counter-clockwise (sweep 0).
    function circle(r, sweep) {
        var top = coordinate(50 - r), bottom = coordinate(50 + r)
        return "M 50 " + top + " A " + r + " " + r + " 0 1 " + sweep + " 50 " + bottom
             + " A " + r + " " + r + " 0 1 " + sweep + " 50 " + top + " Z"
    }
    // A coordinate as single precision in its shortest decimal form.
    function coordinate(x) {
        var f = Math.fround(x)
        for (var digits = 1; digits < 9; ++digits) {
            var shortest = parseFloat(f.toPrecision(digits))
            if (Math.fround(shortest) === f) return String(shortest)
        }
        return String(parseFloat(f.toPrecision(9)))
    }
    function segment_path(share) {
        var large = share > 0.5 ? "1" : "0"
        var angle = share * 2 * gauge.pi
        var s = Math.sin(angle), c = Math.cos(angle)
        return "M 50 " + coordinate(50 - outer) + " A " + outer + " " + outer + " 0 " + large + " 1 "
             + coordinate(50 + outer * s) + " " + coordinate(50 - outer * c)
             + " L " + coordinate(50 + inner * s) + " " + coordinate(50 - inner * c)
             + " A " + inner + " " + inner + " 0 " + large + " 0 50 " + coordinate(50 - inner) + " Z"
    }

    component Ring: Shape {
        id: ring
        property color fill
        property string path
        property int rule: ShapePath.OddEvenFill
        anchors.fill: parent
        ShapePath {
            fillColor: ring.fill
            fillRule: ring.rule
            strokeWidth: -1
            scale: Qt.size(gauge.width / 100, gauge.height / 100)
            PathSvg { path: ring.path }
        }
    }

    Ring {
        objectName: "gauge_track"
        fill: Theme.surface_muted
        path: gauge.ring_path
    }
    Loader {
        objectName: "gauge_full_ring"
        anchors.fill: parent
        active: !gauge.busy && gauge.ratio >= 0.999
        sourceComponent: Ring { fill: gauge.ring_color; path: gauge.ring_path }
    }
    Loader {
        objectName: "gauge_segment"
        anchors.fill: parent
        active: !gauge.busy && gauge.ratio > 0.001 && gauge.ratio < 0.999
        sourceComponent: Ring {
            fill: gauge.ring_color
            rule: ShapePath.WindingFill
            path: gauge.segment_path(gauge.ratio)
        }
    }
    Loader {
        objectName: "gauge_busy"
        active: gauge.busy
        visible: active
        anchors.centerIn: parent
        sourceComponent: LoadingSpinner { width: 28; height: 28 }
    }
    // The value and its label exist only while nothing is running.
    Loader {
        objectName: "gauge_texts"
        active: !gauge.busy
        anchors.verticalCenter: parent.verticalCenter
        width: gauge.width
        sourceComponent: Column {
            width: gauge.width
            TextLabel {
                objectName: "gauge_value"
                width: gauge.width
                text: gauge.value
                px: gauge.value_px
                font.weight: Font.ExtraBold
                color: Theme.text_primary
                horizontalAlignment: Text.AlignHCenter
            }
            TextLabel {
                objectName: "gauge_label"
                width: gauge.width
                text: gauge.label
                px: gauge.label_px
                color: Theme.text_tertiary
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
