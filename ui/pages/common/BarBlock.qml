import QtQuick
import Pivomark

// A progress bar of a formatted message: the caption and the value in
// percent on one line, the filled track below. The bar reads the same way
// in every language: caption at the left, value at the right, the fill
// growing from the left edge.
Item {
    id: bar_block
    property var block: ({})
    property bool light_surface: true
    readonly property int percent: block.percent || 0
    readonly property real fill_width: Math.max(0, Math.min(100, percent)) * width / 100
    // In the support chat the surface alone picks the colours, whatever the
    // theme, and only the colour words green, orange and red tint the fill;
    // the assistant's answers follow the theme and take its level words too.
    property bool support_style: false
    readonly property color caption_color: !light_surface ? "#CBD5E1"
                                           : support_style ? "#475569" : Theme.text_secondary
    readonly property color track_color: light_surface ? "#E2E8F0" : support_style ? "#334155" : Theme.border_strong
    readonly property string tone: block.color || ""
    readonly property bool green: tone === "green" || (!support_style && tone === "success")
    readonly property bool orange: tone === "orange" || (!support_style && tone === "warning")
    readonly property bool red: tone === "red" || (!support_style && tone === "danger")
    readonly property var fill_colors: green ? ["#22C55E", "#16A34A"]
                                      : orange ? [Theme.warning, "#EA580C"]
                                      : red ? [Theme.danger, "#DC2626"]
                                      : [Theme.primary, Theme.pink]
    implicitWidth: caption.implicitWidth + 8 + value.implicitWidth
    implicitHeight: 4 + caption.height + 4 + 10 + 8

    TextLabel {
        id: caption
        objectName: "bar_caption"
        y: 4
        width: bar_block.width - value.width - 8
        text: bar_block.block.label || ""
        px: 12
        font.weight: Font.DemiBold
        color: bar_block.caption_color
        elide: Text.ElideRight
        horizontalAlignment: Theme.align_start
    }
    TextLabel {
        id: value
        objectName: "bar_value"
        y: 4
        x: bar_block.width - width
        text: bar_block.percent + "%"
        px: 12
        font.weight: Font.DemiBold
        color: bar_block.caption_color
    }
    Rectangle {
        id: track
        objectName: "bar_track"
        y: caption.y + caption.height + 4
        width: bar_block.width
        height: 10
        radius: 6
        color: bar_block.track_color
        Rectangle {
            objectName: "bar_fill"
            width: bar_block.fill_width
            height: 10
            radius: 6
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: bar_block.fill_colors[0] }
                GradientStop { position: 1; color: bar_block.fill_colors[1] }
            }
        }
    }
}
