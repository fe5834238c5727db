import QtQuick
import Pivomark

// A slim rounded progress bar: the fill is width × clamp(value, 0, 1) and
// glides to each new width over 350 ms (ease-out), in the fill colour or the
// brand gradient. A bar that gets its first width only once created (a page
// sized after it was loaded) shows that first fill at once.
Item {
    id: bar
    property real value: 0
    property color fill_color: Theme.primary
    property bool gradient: false
    readonly property real fill_width: width * Math.min(1, Math.max(0, value))
    implicitHeight: 8

    property bool laid_out: false
    Component.onCompleted: if (width > 0) laid_out = true
    // A bar destroyed before the next turn of the loop (a page left at once)
    // is gone when the call comes.
    onWidthChanged: if (width > 0 && !laid_out) Qt.callLater(function() { if (bar) bar.laid_out = true })

    Rectangle {
        objectName: "progress_track"
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface_muted
    }
    // The fill has its own rounded ends and is held inside the track's
    // rounded shape: a fill narrower than the bar's height stays within the
    // track's round start.
    RoundedBox {
        id: fill
        objectName: "progress_fill"
        width: bar.fill_width
        height: bar.height
        radius: height / 2
        outline_width: bar.width
        color: bar.fill_color
        gradient: bar.gradient ? Theme.brand_gradient : ({})
        Behavior on width {
            enabled: bar.laid_out
            NumberAnimation { duration: 350; easing.type: Easing.Bezier; easing.bezierCurve: [0, 0, 0.58, 1, 1, 1] }
        }
    }
}
