import QtQuick
import QtQuick.Shapes
import Pivomark

// A 120 × 120 ring gauge: a muted track ring, the share `ratio` of it in
// green growing clockwise from the top (the whole ring from 0.999 on,
// nothing up to 0.001), and `value` over `label` in the hole. The paths are
// drawn in a 100 × 100 box stretched over the gauge; the ring is never
// mirrored.
Item {
    id: gauge
    property real ratio: 0
    property string value: ""
    property string label: ""
    width: 120
    height: 120

    readonly property string ring_path: "M 50 6 A 44 44 0 1 1 50 94 A 44 44 0 1 1 50 6 Z "
                                        + "M 50 20 A 30 30 0 1 0 50 80 A 30 30 0 1 0 50 20 Z"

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
        var angle = share * 2 * 3.14159265
        var s = Math.sin(angle), c = Math.cos(angle)
        return "M 50 6 A 44 44 0 " + large + " 1 " + coordinate(50 + 44 * s) + " " + coordinate(50 - 44 * c)
             + " L " + coordinate(50 + 30 * s) + " " + coordinate(50 - 30 * c)
             + " A 30 30 0 " + large + " 0 50 20 Z"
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
        active: gauge.ratio >= 0.999
        sourceComponent: Ring { fill: Theme.success; path: gauge.ring_path }
    }
    Loader {
        objectName: "gauge_segment"
        anchors.fill: parent
        active: gauge.ratio > 0.001 && gauge.ratio < 0.999
        sourceComponent: Ring {
            fill: Theme.success
            rule: ShapePath.WindingFill
            path: gauge.segment_path(gauge.ratio)
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: gauge.width
        TextLabel {
            objectName: "gauge_value"
            width: gauge.width
            text: gauge.value
            px: 22
            font.weight: Font.ExtraBold
            color: Theme.text_primary
            horizontalAlignment: Text.AlignHCenter
        }
        TextLabel {
            objectName: "gauge_label"
            width: gauge.width
            text: gauge.label
            px: 11
            color: Theme.text_tertiary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
