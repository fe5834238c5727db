import QtQuick
import Pivomark

// One place on the live map: a disc of `marker.radius` with a white rim,
// centred on the place (x, y as fractions of the map area), green, blue or
// violet by `marker.colour`. A dot with visitors on the site right now
// (`marker.active`) blinks with the card's phase; hovering shows the
// place's label in a bubble to the right of the disc, or to its left where
// the map's right edge would cut it. The hovered dot and its bubble stand
// above the other dots.
Item {
    id: dot
    property var marker: ({})
    property real area_width: 0
    property real area_height: 0
    property bool blink_phase: false
    readonly property real radius: marker.radius || 5
    x: (marker.x || 0) * area_width - radius
    y: (marker.y || 0) * area_height - radius
    width: 2 * radius
    height: 2 * radius
    opacity: marker.active && blink_phase ? 0.55 : 0.85
    z: hover.containsMouse ? 1 : 0

    Rectangle {
        objectName: "map_dot_disc"
        anchors.fill: parent
        radius: dot.radius
        color: dot.marker.colour || "#4B47C2"
        border.width: 1.5
        border.color: Theme.white

        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
        }
        Loader {
            objectName: "map_dot_tooltip"
            active: hover.containsMouse
            visible: active
            readonly property real right_x: 2 * dot.radius + 4
            readonly property real bubble_width: item ? item.width : 0
            // Within the map area: to the right, else to the left, else from
            // the area's left edge for a label wider than either side.
            x: dot.x + right_x + bubble_width <= dot.area_width ? right_x
               : dot.x - 4 - bubble_width >= 0 ? -4 - bubble_width
               : -dot.x
            y: dot.radius - 12
            // The label's box is its one-line width rounded up to a whole
            // pixel, 7 px in from either side of the bubble.
            sourceComponent: Rectangle {
                width: words.width + 14
                height: 24
                radius: 6
                color: "#111827"
                TextLabel {
                    id: words
                    objectName: "map_dot_tooltip_text"
                    x: 7
                    y: (24 - height) / 2
                    width: Math.ceil(implicitWidth)
                    height: implicitHeight
                    px: 11.5
                    color: Theme.white
                    horizontalAlignment: Theme.align_start
                    verticalAlignment: Text.AlignVCenter
                    text: dot.marker.tooltip || ""
                }
            }
        }
    }
}
