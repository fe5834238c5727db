pragma Singleton
import QtQuick
import PivomarkState

// Design tokens of the program. Flags come from UiState, which the
// hand-written code sets; colours are chosen here by the dark flag.
QtObject {
    readonly property bool dark: UiState.dark
    readonly property bool compact: UiState.compact
    readonly property bool right_to_left: UiState.right_to_left

    readonly property color brand: "#4F46E5"
    readonly property color bg: dark ? "#0B1020" : "#F5F7FB"
    readonly property color panel: dark ? "#0E1526" : "#FFFFFF"
    readonly property color border: dark ? "#1F2A44" : "#E2E8F0"
    readonly property color text: dark ? "#E5E7EB" : "#0F172A"
    readonly property color text_muted: dark ? "#94A3B8" : "#64748B"

    readonly property color success: "#16A34A"
    readonly property color danger: "#DC2626"
    readonly property color info: "#2563EB"
    readonly property color warning: "#D97706"

    // The accent colour of a toast kind ("success", "error", "info", "warning").
    function toast_color(kind) {
        if (kind === "error") return danger
        if (kind === "info") return info
        if (kind === "warning") return warning
        return success
    }

    // Horizontal alignment of a text that follows the reading direction.
    readonly property int align_start: right_to_left ? Text.AlignRight : Text.AlignLeft
}
