import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pivomark

// A progress bar of a formatted message: the caption and the value in
// percent on one line, the filled track below. The bar reads the same way
// in every language: caption at the left, value at the right, the fill
// growing from the left edge. In the assistant's answers the bar is flat:
// a 7 px track in the theme's muted colour filled with its tone's one
// colour, the value bold in the text colour right after the caption, and no
// margin above or below.
Item {
    id: bar_block
    property var block: ({})
    property bool light_surface: true
    property bool assistant: false
    readonly property int percent: block.percent || 0
    // An answer's bar is filled by its exact fraction, kept within the
    // track (a fraction that is not a number fills it); elsewhere by the
    // whole percent.
    readonly property real ratio: Number(block.ratio)
    readonly property real fill_width: assistant
                                       ? Math.fround((isNaN(ratio) ? 1 : Math.max(0, Math.min(1, ratio))) * width)
                                       : Math.max(0, Math.min(100, percent)) * width / 100
    // In the support chat the surface alone picks the colours, whatever the
    // theme, and only the colour words green, orange and red tint the fill.
    // The assistant's answers have flat bars in one colour per level word,
    // compared exactly; elsewhere the theme's colours and both kinds of word.
    property bool support_style: false
    readonly property color caption_color: assistant ? Theme.text_secondary
                                           : !light_surface ? "#CBD5E1"
                                           : support_style ? "#475569" : Theme.text_secondary
    readonly property color track_color: assistant ? Theme.surface_muted
                                         : light_surface ? "#E2E8F0" : support_style ? "#334155" : Theme.border_strong
    readonly property string tone: block.color || ""
    readonly property bool green: tone === "green" || (!support_style && tone === "success")
    readonly property bool orange: tone === "orange" || (!support_style && tone === "warning")
    readonly property bool red: tone === "red" || (!support_style && tone === "danger")
    readonly property var fill_colors: assistant
                                      ? (tone === "danger" ? [Theme.danger, Theme.danger]
                                         : tone === "warning" ? [Theme.warning, Theme.warning]
                                         : tone === "success" ? ["#10B981", "#10B981"]
                                         : [Theme.primary, Theme.primary])
                                      : green ? ["#22C55E", "#16A34A"]
                                      : orange ? [Theme.warning, "#EA580C"]
                                      : red ? [Theme.danger, "#DC2626"]
                                      : [Theme.primary, Theme.pink]
    readonly property real margin_top: assistant ? 0 : 4
    readonly property real track_height: assistant ? 7 : 10
    // The caption takes all the room the value leaves it; elsewhere than in
    // the assistant's answers down to a lone ellipsis (or to its own width,
    // when it is narrower than one), in them never below its whole width.
    implicitWidth: caption.implicitWidth + value.implicitWidth
    Layout.minimumWidth: (assistant ? caption.implicitWidth : Math.min(ellipsis_metrics.advanceWidth, caption.implicitWidth))
                         + value.implicitWidth
    implicitHeight: margin_top + caption.height + 4 + track_height + (assistant ? 0 : 8)

    TextLabel {
        id: caption
        objectName: "bar_caption"
        y: bar_block.margin_top
        width: bar_block.width - value.width
        text: bar_block.block.label || ""
        px: 12
        font.weight: bar_block.assistant ? Font.Normal : Font.DemiBold
        color: bar_block.caption_color
        elide: bar_block.assistant ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: Theme.align_start
    }
    TextMetrics { id: ellipsis_metrics; text: "…"; font: caption.font }
    TextLabel {
        id: value
        objectName: "bar_value"
        y: bar_block.margin_top
        x: bar_block.width - width
        // An answer's bar shows its value as the answer's reader wrote it
        // (none leaves the line to the caption); a chart's bar its own
        // value; any other bar its percent.
        text: bar_block.assistant || bar_block.block.value ? bar_block.block.value || "" : bar_block.percent + "%"
        px: 12
        font.weight: bar_block.assistant ? Font.Bold : Font.DemiBold
        color: bar_block.assistant ? Theme.text_primary : bar_block.caption_color
        horizontalAlignment: Theme.align_start
    }
    Rectangle {
        id: track
        objectName: "bar_track"
        y: caption.y + caption.height + 4
        width: bar_block.width
        height: bar_block.track_height
        radius: bar_block.assistant ? 4 : 6
        color: bar_block.track_color
        Rectangle {
            objectName: bar_block.support_style ? "" : "bar_fill"
            visible: !bar_block.support_style
            width: bar_block.fill_width
            height: track.height
            radius: track.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: bar_block.fill_colors[0] }
                GradientStop { position: 1; color: bar_block.fill_colors[1] }
            }
        }
        // In the support chat the fill stays inside the track's rounded
        // outline: a fill narrower than the two corners takes the track's
        // curve at its left end and its own at its right end.
        Shape {
            id: support_fill
            objectName: bar_block.support_style ? "bar_fill" : ""
            visible: bar_block.support_style
            width: bar_block.fill_width
            height: track.height
            readonly property alias gradient: support_gradient
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    id: support_gradient
                    x1: 0
                    x2: support_fill.width
                    GradientStop { position: 0; color: bar_block.fill_colors[0] }
                    GradientStop { position: 1; color: bar_block.fill_colors[1] }
                }
                PathPolyline {
                    path: bar_block.support_style
                          ? bar_block.fill_in_track(support_fill.width, support_fill.height, track.radius) : []
                }
            }
        }
    }

    // How far a rounded corner of radius `r` eats into a box `h` high at
    // height `y`, from the box's side.
    function corner_inset(r, h, y) {
        var d = y < r ? r - y : y > h - r ? y - (h - r) : 0
        return r - Math.sqrt(Math.max(0, r * r - d * d))
    }
    // The outline of a fill `w` wide and `h` high with corners of radius
    // `r` (at most half its size) cut to a track's outline with the same
    // corners: the track's curve on the left, the fill's on the right.
    function fill_in_track(w, h, r) {
        if (w <= 0 || h <= 0) return []
        var track_r = Math.min(r, h / 2)
        var fill_r = Math.min(r, w / 2, h / 2)
        var rows = 40
        var right = [], left = []
        for (var i = 0; i <= rows; ++i) {
            var y = h * i / rows
            var from = corner_inset(track_r, h, y)
            var to = Math.max(from, w - corner_inset(fill_r, h, y))
            right.push(Qt.point(to, y))
            left.unshift(Qt.point(from, y))
        }
        return right.concat(left, [right[0]])
    }
}
