import QtQuick
import Pivomark

// The rounded corners of a picture frame: each corner square of the parent
// is painted in `color` (what lies around the frame) outside an arc of
// `radius`, so that a picture and a bar inside end on the curve.
Item {
    id: corners
    property real radius: 12
    property color color: Theme.surface_raised
    anchors.fill: parent

    Repeater {
        model: [[0, 0], [1, 0], [0, 1], [1, 1]]
        Item {
            required property var modelData
            x: modelData[0] * (corners.width - corners.radius)
            y: modelData[1] * (corners.height - corners.radius)
            width: corners.radius
            height: corners.radius
            clip: true
            Rectangle {
                x: -corners.radius / 2 - parent.x
                y: -corners.radius / 2 - parent.y
                width: corners.width + corners.radius
                height: corners.height + corners.radius
                radius: 1.5 * corners.radius
                color: "transparent"
                border.width: corners.radius / 2
                border.color: corners.color
            }
        }
    }
}
