import QtQuick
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
    readonly property real fill_width: Math.max(0, Math.min(100, percent)) * width / 100
    readonly property color caption_color: assistant ? Theme.text_secondary
                                           : light_surface ? Theme.text_secondary : "#CBD5E1"
    // The support's colour words and the assistant's level words alike; the
    // assistant knows only its level words, compared exactly.
    readonly property string tone: block.color || ""
    readonly property var fill_colors: assistant
                                      ? (tone === "danger" ? [Theme.danger, Theme.danger]
                                         : tone === "warning" ? [Theme.warning, Theme.warning]
                                         : tone === "success" ? ["#10B981", "#10B981"]
                                         : [Theme.primary, Theme.primary])
                                      : tone === "green" || tone === "success" ? ["#22C55E", "#16A34A"]
                                      : tone === "orange" || tone === "warning" ? [Theme.warning, "#EA580C"]
                                      : tone === "red" || tone === "danger" ? [Theme.danger, "#DC2626"]
                                      : [Theme.primary, Theme.pink]
    readonly property real margin_top: assistant ? 0 : 4
    readonly property real gap: assistant ? 0 : 8
    readonly property real track_height: assistant ? 7 : 10
    implicitWidth: caption.implicitWidth + gap + value.implicitWidth
    implicitHeight: margin_top + caption.height + 4 + track_height + (assistant ? 0 : 8)

    TextLabel {
        id: caption
        objectName: "bar_caption"
        y: bar_block.margin_top
        width: bar_block.width - value.width - bar_block.gap
        text: bar_block.block.label || ""
        px: 12
        font.weight: bar_block.assistant ? Font.Normal : Font.DemiBold
        color: bar_block.caption_color
        elide: Text.ElideRight
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: value
        objectName: "bar_value"
        y: bar_block.margin_top
        x: bar_block.width - width
        text: bar_block.percent + "%"
        px: 12
        font.weight: bar_block.assistant ? Font.Bold : Font.DemiBold
        color: bar_block.assistant ? Theme.text_primary : bar_block.caption_color
    }
    Rectangle {
        id: track
        objectName: "bar_track"
        y: caption.y + caption.height + 4
        width: bar_block.width
        height: bar_block.track_height
        radius: bar_block.assistant ? 4 : 6
        color: bar_block.assistant ? Theme.surface_muted : bar_block.light_surface ? "#E2E8F0" : Theme.border_strong
        Rectangle {
            objectName: "bar_fill"
            width: bar_block.fill_width
            height: track.height
            radius: track.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: bar_block.fill_colors[0] }
                GradientStop { position: 1; color: bar_block.fill_colors[1] }
            }
        }
    }
}
