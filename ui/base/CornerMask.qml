import QtQuick
import QtQuick.Shapes
import Pivomark

// Paints, in `color`, what lies outside the rounded corners of the item it
// covers: laid over a picture whose corners must follow a rounded frame,
// with the colour of what stands behind the frame.
Shape {
    id: mask
    property real radius: 12
    property color color: Theme.surface_raised
    ShapePath {
        fillColor: mask.color
        strokeWidth: -1
        PathSvg {
            path: {
                var r = mask.radius, w = mask.width, h = mask.height
                return "M 0 0 L " + r + " 0 A " + r + " " + r + " 0 0 0 0 " + r + " Z "
                     + "M " + w + " 0 L " + w + " " + r + " A " + r + " " + r + " 0 0 0 " + (w - r) + " 0 Z "
                     + "M " + w + " " + h + " L " + (w - r) + " " + h + " A " + r + " " + r + " 0 0 0 " + w + " " + (h - r) + " Z "
                     + "M 0 " + h + " L 0 " + (h - r) + " A " + r + " " + r + " 0 0 0 " + r + " " + h + " Z"
            }
        }
    }
}
