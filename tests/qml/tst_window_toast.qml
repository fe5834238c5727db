import QtQuick
import QtTest
import Pivomark

// The toast's look by kind, its size from the measured text (8 px wider than
// its content, at most 420 px; a text cell of at most 340 px that wraps), and
// its place near the bottom right-hand corner.
Item {
    id: root
    width: 1280
    height: 800

    ToastPanel {
        id: toast
        window_width: root.width
        window_height: root.height
    }
    // The toast's text as the toast sets it: 13 px, weight 500, Inter.
    TextLabel {
        id: sample
        visible: false
        px: 13
        font.weight: Font.Medium
    }
    TextMetrics {
        id: metrics
        font: sample.font
    }

    TestCase {
        name: "WindowToast"
        when: windowShown

        // Both runs over: faded fully and the rise or fall at its end, which
        // may have been retargeted when the text was measured again.
        function at_rest(shown) {
            var y = shown ? root.height - toast.height - 24 : root.height + 10
            tryVerify(function() { return toast.opacity === (shown ? 1 : 0) && !toast.motion.running && toast.y === y },
                      5000, "the toast " + (shown ? "shown" : "hidden") + " and still")
        }
        function show(text, kind) {
            UiState.toast_text = text
            UiState.toast_kind = kind
            UiState.toast_visible = true
            at_rest(true)
        }
        function cleanup() {
            UiState.toast_visible = false
            UiState.toast_kind = "success"
            UiState.app_state = "login"
            UiState.dark = false
            at_rest(false)
        }

        function test_kinds_data() {
            return [
                { tag: "error", kind: "error", disc: "#33EF4444", icon: Icons.triangle_alert, tint: "#FCA5A5" },
                { tag: "info", kind: "info", disc: "#3306B6D4", icon: Icons.info, tint: "#67E8F9" },
                { tag: "success", kind: "success", disc: "#3310B981", icon: Icons.check, tint: "#6EE7B7" },
                { tag: "warning looks like success", kind: "warning", disc: "#3310B981", icon: Icons.check, tint: "#6EE7B7" },
                { tag: "unknown word", kind: "Error", disc: "#3310B981", icon: Icons.check, tint: "#6EE7B7" },
                { tag: "empty kind", kind: "", disc: "#3310B981", icon: Icons.check, tint: "#6EE7B7" },
            ]
        }
        function test_kinds(row) {
            show("Site enregistré.", row.kind)
            var disc = findChild(toast, "toast_disc")
            var icon = findChild(toast, "toast_icon")
            verify(Qt.colorEqual(disc.color, row.disc), "disc " + disc.color)
            compare(icon.source, row.icon)
            verify(Qt.colorEqual(icon.color, row.tint), "tint " + icon.color)
            compare(Qt.rect(disc.x, disc.y, disc.width, disc.height), Qt.rect(14, 14, 28, 28))
            compare(Qt.rect(icon.x, icon.y, icon.width, icon.height), Qt.rect(6.5, 6.5, 15, 15))
        }

        function test_sizes_data() {
            return [
                { tag: "one word", text: "Copié." },
                { tag: "a sentence", text: "Vos préférences ont été enregistrées." },
                { tag: "wraps at 340 px", text: "Impossible d'enregistrer l'alerte : le service ne répond pas pour le moment, réessayez dans quelques minutes s'il vous plaît." },
            ]
        }
        function test_sizes(row) {
            show(row.text, "success")
            metrics.text = row.text
            var preferred = Math.ceil(metrics.advanceWidth)
            var width = Math.min(Math.min(preferred, 340) + 72 + 8, 420)
            compare(toast.width, width)
            var message = findChild(toast, "toast_text")
            compare(message.x, 54)
            compare(message.y, 14)
            compare(message.width, Math.min(width - 72, 340))
            var lines = message.lineCount
            if (preferred > 340) verify(lines > 1, "the long text wraps")
            else compare(lines, 1)
            compare(toast.height, Math.max(28, message.implicitHeight) + 28)
            compare(message.height, toast.height - 28)
            // Near the bottom right-hand corner: 24 px from both edges outside the app.
            compare(toast.x, root.width - toast.width - 24)
            compare(toast.y, root.height - toast.height - 24)
        }

        // The content's least, preferred and largest widths, 72 px beside the
        // text: the least holds the longest unbreakable run, the largest is
        // 412 px unless that run needs more, and a run wider than the 340 px
        // text cell makes the preferred width its own. The box is never
        // narrower than that least width: such a run is shown whole inside
        // it, not drawn past its edge.
        function test_content_widths_data() {
            return [
                { tag: "one word", text: "Copié.", run: "Copié." },
                { tag: "words that wrap", text: "Vos préférences ont été enregistrées pour toutes vos fiches.", run: "enregistrées" },
                { tag: "a run wider than the cell", text: "Référence ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ introuvable", run: "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ" },
            ]
        }
        function test_content_widths(row) {
            show(row.text, "success")
            metrics.text = row.run
            var least = Math.ceil(metrics.advanceWidth) + 72
            metrics.text = row.text
            var whole = Math.ceil(metrics.advanceWidth)
            compare(toast.content_minimum_width, least)
            compare(toast.content_maximum_width, Math.max(least, 412))
            compare(toast.content_preferred_width, Math.max(least - 72, Math.min(whole, 340)) + 72)
            compare(toast.width, Math.max(Math.min(toast.content_preferred_width + 8, 420), least + 8))
            if (row.tag === "a run wider than the cell") verify(least > 412, "the run is wider than 340 px")
            var message = findChild(toast, "toast_text")
            verify(message.contentWidth <= message.width, "the text within its cell")
            verify(message.x + message.width + 18 <= toast.width, "the text cell within the box")
        }

        function test_a_short_text_gives_the_smallest_box() {
            show("Ok", "info")
            compare(toast.height, 56)
        }

        function test_a_long_text_gives_the_widest_box() {
            show("Une phrase très longue qui ne tient pas sur une seule ligne du panneau et qui passe donc à la ligne.", "info")
            compare(toast.width, 420)
        }

        function test_leaves_room_for_the_launcher_in_the_app() {
            show("Copié.", "success")
            UiState.app_state = "app"
            compare(toast.x, root.width - toast.width - 98, "moves at once, not animated")
            UiState.app_state = "login"
            compare(toast.x, root.width - toast.width - 24)
        }

        // The card follows the theme shown: the login screen is light even
        // when the user chose the dark theme.
        function test_card_follows_the_theme_shown_data() {
            return [
                { tag: "login, light", app: false, dark: false, card: "#0F172A" },
                { tag: "login, dark chosen", app: false, dark: true, card: "#0F172A" },
                { tag: "app, light", app: true, dark: false, card: "#0F172A" },
                { tag: "app, dark", app: true, dark: true, card: "#1E293B" },
            ]
        }
        function test_card_follows_the_theme_shown(data) {
            UiState.app_state = data.app ? "app" : "login"
            UiState.dark = data.dark
            show("Copié.", "success")
            var card = findChild(toast, "toast_card")
            verify(Qt.colorEqual(card.color, data.card), String(card.color))
            waitForRendering(card)
            var at = card.mapToItem(root, card.width - 6, card.height / 2)
            verify(Qt.colorEqual(grabImage(root).pixel(at.x, at.y), data.card))
        }

        function test_text_alignment_follows_the_reading_direction() {
            show("Copié.", "success")
            var message = findChild(toast, "toast_text")
            compare(message.horizontalAlignment, Text.AlignLeft)
            UiState.right_to_left = true
            compare(message.horizontalAlignment, Text.AlignRight)
            compare(findChild(toast, "toast_disc").x, 14, "the disc stays on the left")
            UiState.right_to_left = false
        }

        // Once made, the card stays: a toast hidden with its text cleared at
        // once still fades out with its card, and the next one shows in it.
        function test_the_card_stays_once_made() {
            show("Copié.", "success")
            var card = findChild(toast, "toast_card")
            UiState.toast_visible = false
            UiState.toast_text = ""
            compare(findChild(toast, "toast_card"), card, "the card fading out")
            at_rest(false)
            show("Site enregistré.", "info")
            compare(findChild(toast, "toast_card"), card, "the next toast in the same card")
        }

        function test_hidden_below_the_window_edge() {
            compare(toast.y, root.height + 10)
            compare(toast.opacity, 0)
        }
    }
}
