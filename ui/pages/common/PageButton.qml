import QtQuick
import Pivomark

// The buttons of the pages, one look per kind: "primary" (brand colour,
// deeper while hovered, deepest while pressed, a glow that grows from 8 to
// 14 px under the pointer), "outline" (surface with a strong border, tinted
// while hovered), "soft" (brand-tinted face and brand-coloured content,
// deeper tint while hovered) and "plain" (no border, transparent until
// hovered). Smaller than the base: 32 px high, 12 px padding, a 15 px icon.
ContentButton {
    property string kind: "outline"
    readonly property bool primary: kind === "primary"
    readonly property bool soft: kind === "soft"

    implicitHeight: 32
    radius: 9
    padding: 12
    icon_size: 15
    busy_size: icon_size
    label_px: Theme.type_sm
    content_color: primary ? Theme.white : soft ? Theme.primary_text : Theme.text_primary
    icon_color: primary ? Theme.white : soft ? Theme.primary_text : Theme.text_secondary
    face_color: primary ? Theme.primary : soft ? Theme.primary_soft
                : kind === "outline" ? Theme.surface_raised : "transparent"
    hover_color: primary ? Theme.primary_deep : soft ? Theme.primary_soft_hover : Theme.surface_muted
    // Only the brand face deepens while pressed; the others are lit only
    // while the pointer is over them, held down or not.
    pressed_color: primary ? Theme.primary_deeper : hover_face
    border_width: kind === "outline" ? 1 : 0
    shadow_color: primary ? "#404F46E5" : "transparent"
    snap_to_pixels: true
}
