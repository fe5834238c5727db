import QtQuick
import QtTest
import Pivomark

// The theme: kind colours as the table gives them, every themed colour
// following the effective dark flag (never on the login screen), the sizes
// of compact mode, and the two lookups of the icons.
Item {
    id: root
    width: 200
    height: 100

    property string probe_kind: "danger"
    Rectangle { id: bound; width: 10; height: 10; color: Theme.kind_background_color(root.probe_kind) }
    Text { id: bound_text; color: Theme.kind_text_color(root.probe_kind); text: "x" }
    Component { id: logo_image; Image {} }

    TestCase {
        name: "Theme"

        function init() { UiState.app_state = "app" }
        function cleanup() {
            UiState.dark = false
            UiState.compact = false
            UiState.app_state = "login"
            root.probe_kind = "danger"
        }

        function test_kind_colours_data() {
            return [
                { tag: "success", kind: "success", bg: ["#2610b981", "#e7f8f1"], fg: ["#6ee7b7", "#047857"] },
                { tag: "auto", kind: "auto", bg: ["#2610b981", "#e7f8f1"], fg: ["#6ee7b7", "#047857"] },
                { tag: "warning", kind: "warning", bg: ["#26f59e0b", "#fff6e5"], fg: ["#fcd34d", "#b45309"] },
                { tag: "auto_expiree", kind: "auto_expiree", bg: ["#26f59e0b", "#fff6e5"], fg: ["#fcd34d", "#b45309"] },
                { tag: "danger", kind: "danger", bg: ["#26ef4444", "#fdecec"], fg: ["#fca5a5", "#b91c1c"] },
                { tag: "info", kind: "info", bg: ["#2606b6d4", "#e6f8fb"], fg: ["#67e8f9", "#0e7490"] },
                { tag: "primary", kind: "primary", bg: ["#2e4f46e5", "#eef0ff"], fg: ["#a5b4fc", "#4f46e5"] },
                { tag: "manuel", kind: "manuel", bg: ["#2e4f46e5", "#eef0ff"], fg: ["#a5b4fc", "#4f46e5"] },
                { tag: "neutral", kind: "neutral", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
                { tag: "capital Success", kind: "Success", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
                { tag: "SUCCESS", kind: "SUCCESS", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
                { tag: "leading blank", kind: " success", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
                { tag: "empty", kind: "", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
                { tag: "toast kind error", kind: "error", bg: ["#1d2842", "#f1f4f9"], fg: ["#a3adc2", "#475569"] },
            ]
        }
        function test_kind_colours(row) {
            UiState.dark = true
            verify(Qt.colorEqual(Theme.kind_background_color(row.kind), row.bg[0]), "dark background")
            verify(Qt.colorEqual(Theme.kind_text_color(row.kind), row.fg[0]), "dark text")
            UiState.dark = false
            verify(Qt.colorEqual(Theme.kind_background_color(row.kind), row.bg[1]), "light background")
            verify(Qt.colorEqual(Theme.kind_text_color(row.kind), row.fg[1]), "light text")
        }

        function test_switching_dark_recolours_bound_elements() {
            verify(Qt.colorEqual(bound.color, "#fdecec"))
            UiState.dark = true
            verify(Qt.colorEqual(bound.color, "#26ef4444"), "no other event needed")
            verify(Qt.colorEqual(bound_text.color, "#fca5a5"))
            root.probe_kind = "info"
            verify(Qt.colorEqual(bound.color, "#2606b6d4"), "the kind is a dependency too")
        }

        function test_login_screen_is_always_light() {
            UiState.dark = true
            verify(Theme.dark)
            UiState.app_state = "login"
            verify(Theme.dark_mode)
            verify(!Theme.dark)
            verify(Qt.colorEqual(Theme.bg_app, "#f4f6fb"))
            UiState.app_state = "app"
            verify(Qt.colorEqual(Theme.bg_app, "#0b1020"))
        }

        function test_tokens_data() {
            return [
                { tag: "bg_app", name: "bg_app", dark: "#0b1020", light: "#f4f6fb" },
                { tag: "border", name: "border", dark: "#232f49", light: "#e7eaf1" },
                { tag: "border_strong", name: "border_strong", dark: "#314061", light: "#d5dae5" },
                { tag: "surface", name: "surface", dark: "#0e1526", light: "#ffffff" },
                { tag: "surface_raised", name: "surface_raised", dark: "#121a2b", light: "#ffffff" },
                { tag: "surface_subtle", name: "surface_subtle", dark: "#172036", light: "#f8fafc" },
                { tag: "surface_muted", name: "surface_muted", dark: "#1d2842", light: "#f1f4f9" },
                { tag: "text_primary", name: "text_primary", dark: "#e8ebf3", light: "#0f172a" },
                { tag: "text_secondary", name: "text_secondary", dark: "#a3adc2", light: "#475569" },
                { tag: "text_tertiary", name: "text_tertiary", dark: "#6f7a93", light: "#94a3b8" },
                { tag: "scrim", name: "scrim", dark: "#b0000000", light: "#730f172a" },
                { tag: "shadow", name: "shadow", dark: "#66000000", light: "#140f172a" },
                { tag: "primary", name: "primary", dark: "#4f46e5", light: "#4f46e5" },
                { tag: "gold", name: "gold", dark: "#f7aa1d", light: "#f7aa1d" },
            ]
        }
        function test_tokens(row) {
            UiState.dark = true
            verify(Qt.colorEqual(Theme[row.name], row.dark), row.name + " dark: " + Theme[row.name])
            UiState.dark = false
            verify(Qt.colorEqual(Theme[row.name], row.light), row.name + " light: " + Theme[row.name])
        }

        function test_compact_changes_only_the_three_lengths() {
            compare([Theme.bar_height, Theme.menu_item_height, Theme.page_margin], [68, 36, 32])
            var before = Theme.surface
            UiState.compact = true
            compare([Theme.bar_height, Theme.menu_item_height, Theme.page_margin], [54, 30, 16])
            verify(Qt.colorEqual(Theme.surface, before))
        }

        function test_engine_logo_data() {
            return [
                { tag: "google", key: "google", want: "logos/google.png", size: [256, 75] },
                { tag: "bing", key: "bing", want: "logos/bing.png", size: [125, 48] },
                { tag: "yahoo", key: "yahoo", want: "logos/yahoo.png", size: [140, 40] },
                { tag: "yandex", key: "yandex", want: "logos/yandex.png", size: [64, 25] },
                { tag: "baidu", key: "baidu", want: "logos/baidu.png", size: [64, 22] },
                { tag: "chatgpt", key: "chatgpt", want: "logos/chatgpt.png", size: [264, 60] },
                { tag: "gemini", key: "gemini", want: "logos/gemini.png", size: [288, 65] },
                { tag: "perplexity", key: "perplexity", want: "logos/perplexity.png", size: [160, 38] },
                { tag: "ChatGPT", key: "ChatGPT", want: "image://icon/globe" },
                { tag: "empty", key: "", want: "image://icon/globe" },
                { tag: "duckduckgo", key: "duckduckgo", want: "image://icon/globe" },
            ]
        }
        // A logo loads, at its drawing's own pixel size.
        function test_engine_logo(row) {
            var source = Icons.engine_logo(row.key)
            verify(source.endsWith(row.want), source)
            if (!row.size) return
            var image = createTemporaryObject(logo_image, root, { source: source })
            tryCompare(image, "status", Image.Ready)
            compare([image.sourceSize.width, image.sourceSize.height], row.size)
        }

        function test_icon_by_name_data() {
            return [
                { tag: "star", key: "star", want: "star" },
                { tag: "toolbox", key: "toolbox", want: "wrench" },
                { tag: "shield", key: "shield", want: "shield-half" },
                { tag: "wand", key: "wand", want: "wand-sparkles" },
                { tag: "sliders", key: "sliders", want: "sliders-horizontal" },
                { tag: "table", key: "table", want: "table-2" },
                { tag: "pen", key: "pen", want: "square-pen" },
                { tag: "sitemap", key: "sitemap", want: "network" },
                { tag: "card", key: "card", want: "credit-card" },
                { tag: "phone", key: "phone", want: "phone-call" },
                { tag: "search", key: "search", want: "search-check" },
                { tag: "chart-pie", key: "chart-pie", want: "chart-pie" },
                { tag: "Rocket", key: "Rocket", want: "circle-help" },
                { tag: "rocket blank", key: "rocket ", want: "circle-help" },
                { tag: "empty", key: "", want: "circle-help" },
            ]
        }
        function test_icon_by_name(row) {
            compare(Icons.icon_by_name(row.key), "image://icon/" + row.want)
        }

        function test_each_key_its_own_picture() {
            var keys = ["star", "rocket", "toolbox", "chart-pie", "user-cog", "cpu", "server", "shield", "timer",
                        "brain", "bot", "wand", "sliders", "smartphone", "table", "menu", "pen", "file-text",
                        "globe", "stethoscope", "cog", "bell", "sitemap", "card", "phone", "search", "other"]
            var seen = {}
            for (var i = 0; i < keys.length; ++i) {
                var source = Icons.icon_by_name(keys[i])
                verify(!seen[source], "one picture per key: " + source)
                seen[source] = true
            }
        }
    }
}
