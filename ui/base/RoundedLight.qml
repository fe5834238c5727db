import QtQuick
import QtQuick.Shapes
import Pivomark

// A round patch of light drawn inside a rounded box of this item's size:
// `color` from its centre (`center_x`, `center_y`) out to `hold` of `reach`,
// then fading to nothing at `fade_end` of it; nothing shows past the box's
// rounded corners, whatever part of the patch lies beyond them. With `hold`
// just below `fade_end` it is a sharp disc of radius `reach`.
Shape {
    id: light
    property real radius: 0
    property real center_x: 0
    property real center_y: 0
    property real reach: 0
    property color color: "transparent"
    property real hold: 0
    property real fade_end: 1

    ShapePath {
        id: outline
        readonly property real r: Math.max(0, Math.min(light.radius, light.width / 2, light.height / 2))
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: light.center_x
            centerY: light.center_y
            centerRadius: Math.max(light.reach, 0.001)
            focalX: centerX
            focalY: centerY
            GradientStop { position: 0; color: light.color }
            GradientStop { position: light.hold; color: light.color }
            GradientStop { position: light.fade_end; color: Qt.rgba(light.color.r, light.color.g, light.color.b, 0) }
        }
        PathSvg {
            path: {
                const w = light.width, h = light.height, r = outline.r
                return "M " + r + " 0 H " + (w - r) + " A " + r + " " + r + " 0 0 1 " + w + " " + r
                     + " V " + (h - r) + " A " + r + " " + r + " 0 0 1 " + (w - r) + " " + h
                     + " H " + r + " A " + r + " " + r + " 0 0 1 0 " + (h - r)
                     + " V " + r + " A " + r + " " + r + " 0 0 1 " + r + " 0 Z"
            }
        }
    }
}
