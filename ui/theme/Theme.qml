pragma Singleton
import QtQuick
import PivomarkState

// Design tokens of the program. The flags come from UiState, which the
// hand-written code sets; every themed colour follows `dark`, so switching the
// theme recolours each bound element without any other event. A themed token
// reads (dark value) : (light value).
QtObject {
    // --- Flags
    readonly property bool compact: UiState.compact
    readonly property bool dark_mode: UiState.dark
    // The login screen is always drawn light.
    readonly property bool login_screen: UiState.app_state === "login"
    readonly property bool dark: dark_mode && !login_screen
    readonly property bool rtl: UiState.right_to_left
    // Horizontal alignment of a text that follows the reading direction.
    readonly property int align_start: rtl ? Text.AlignRight : Text.AlignLeft

    // --- Colours
    readonly property color info: "#06B6D4"
    readonly property color bg_app: dark ? "#0B1020" : "#F4F6FB"
    // The login screen's background, a touch bluer than the app's in light.
    readonly property color bg_login: dark ? bg_app : "#F4F5FB"
    readonly property color border: dark ? "#232F49" : "#E7EAF1"
    readonly property color border_strong: dark ? "#314061" : "#D5DAE5"
    readonly property color danger: "#EF4444"
    readonly property color danger_soft: dark ? "#26EF4444" : "#FDECEC"
    readonly property color danger_text: dark ? "#FCA5A5" : "#B91C1C"
    readonly property color info_soft: dark ? "#2606B6D4" : "#E6F8FB"
    readonly property color info_text: dark ? "#67E8F9" : "#0E7490"
    readonly property color white: "#FFFFFF"
    readonly property color scrim: dark ? "#B0000000" : "#730F172A"
    readonly property color gold: "#F7AA1D"
    readonly property color primary: "#4F46E5"
    readonly property color primary_deep: "#4338CA"
    readonly property color primary_deeper: "#3730A3"
    readonly property color primary_soft: dark ? "#2E4F46E5" : "#EEF0FF"
    readonly property color primary_soft_hover: dark ? "#444F46E5" : "#E0E3FF"
    readonly property color primary_text: dark ? "#A5B4FC" : "#4F46E5"
    readonly property color pink: "#EC4899"
    readonly property color shadow: dark ? "#66000000" : "#140F172A"
    readonly property color surface: dark ? "#0E1526" : "#FFFFFF"
    readonly property color success: "#10B981"
    readonly property color success_soft: dark ? "#2610B981" : "#E7F8F1"
    readonly property color success_text: dark ? "#6EE7B7" : "#047857"
    readonly property color surface_raised: dark ? "#121A2B" : "#FFFFFF"
    readonly property color surface_subtle: dark ? "#172036" : "#F8FAFC"
    readonly property color surface_muted: dark ? "#1D2842" : "#F1F4F9"
    // The hover text bubble keeps the desktop style's tooltip colours.
    readonly property color bubble_background: dark ? "#2C2C2C" : "#F0F0F0"
    readonly property color bubble_border: dark ? "#14FFFFFF" : "#73000000"
    readonly property color bubble_text: dark ? "#FFFFFF" : "#E6000000"
    readonly property color text_primary: dark ? "#E8EBF3" : "#0F172A"
    readonly property color text_secondary: dark ? "#A3ADC2" : "#475569"
    readonly property color text_tertiary: dark ? "#6F7A93" : "#94A3B8"
    readonly property color warning: "#F59E0B"
    readonly property color warning_soft: dark ? "#26F59E0B" : "#FFF6E5"
    readonly property color warning_text: dark ? "#FCD34D" : "#B45309"

    // --- Gradients, drawn by RoundedBox: an angle in degrees (135: from the
    // top-left corner to the bottom-right one) and stops [position, colour].
    readonly property var brand_gradient: ({ angle: 135, stops: [[0, "#4F46E5"], [0.55, "#7C3AED"], [1, "#DB2777"]] })
    readonly property var brand_gradient_soft: dark
        ? { angle: 135, stops: [[0, "#334F46E5"], [0.6, "#267C3AED"], [1, "#22DB2777"]] }
        : { angle: 135, stops: [[0, "#EEF0FF"], [0.6, "#F5EDFF"], [1, "#FDEEF6"]] }

    // --- Text sizes (px)
    readonly property real type_2xl: 28
    readonly property real type_3xl: 34
    readonly property real type_base: 13.5
    readonly property real type_lg: 18
    readonly property real type_md: 15
    readonly property real type_sm: 12.5
    readonly property real type_xl: 22
    readonly property real type_xs: 11

    // --- Lengths
    readonly property real bar_height: compact ? 54 : 68
    readonly property real menu_item_height: compact ? 30 : 36
    readonly property real fixed_width: 112
    readonly property real page_margin: compact ? 16 : 32
    // The room a scrolling page keeps below its content, launcher lane included.
    readonly property real page_bottom_padding: 112
    // The assistant launcher floats in the window's bottom-right corner over
    // the pages: its size, its margin to the window's edges, and the lane it
    // takes, with a 12 px gap, from the window's right edge, which a page's
    // fixed bottom bar leaves free of controls.
    readonly property real launcher_size: 58
    readonly property real launcher_margin: 24
    readonly property real launcher_lane: launcher_margin + launcher_size + 12
    // The corner radius of the cards' drop shadows.
    readonly property real card_radius: 14
    readonly property real radius_lg: 14
    readonly property real radius_md: 12
    readonly property real radius_sm: 8
    readonly property real radius_xl: 20
    readonly property real radius_xs: 6
    readonly property real space_1: 4
    readonly property real space_10: 40
    readonly property real space_2: 8
    readonly property real space_3: 12
    readonly property real space_4: 16
    readonly property real space_5: 20
    readonly property real space_6: 24
    readonly property real space_8: 32

    // --- Status kinds: the tint behind an element that shows the kind, and
    // the colour of its text, dot or icon. Exact, case-sensitive words; any
    // other word is neutral.
    function kind_background_color(kind) {
        switch (kind) {
        case "success": case "auto": return success_soft
        case "warning": case "auto_expiree": return warning_soft
        case "danger": return danger_soft
        case "info": return info_soft
        case "primary": case "manuel": return primary_soft
        default: return surface_muted
        }
    }
    function kind_text_color(kind) {
        switch (kind) {
        case "success": case "auto": return success_text
        case "warning": case "auto_expiree": return warning_text
        case "danger": return danger_text
        case "info": return info_text
        case "primary": case "manuel": return primary_text
        default: return text_secondary
        }
    }

    // The colour `t` of the way from `a` to `b` (0 gives `a`, 1 gives `b`):
    // a fill that fades with the pointer this way still follows a theme
    // switch at once.
    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t)
    }
}
