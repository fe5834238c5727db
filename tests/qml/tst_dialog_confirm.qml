import QtQuick
import QtTest
import Pivomark

// The confirmation dialog on its own (layout, busy state, its two answers)
// and the window's four confirmations built on it.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: dialog_component
        ConfirmDialog {
            width: root.width
            height: root.height
            title: "Supprimer ce site de votre compte ?"
            message: "exemple.fr"
            confirm_text: "Supprimer"
        }
    }

    Component {
        id: bare_component
        ConfirmDialog { width: root.width; height: root.height }
    }

    SignalSpy { id: cancel_spy; signalName: "cancel" }
    SignalSpy { id: confirm_spy; signalName: "confirm" }

    TestCase {
        name: "ConfirmDialog"
        when: windowShown

        function make() {
            var d = createTemporaryObject(dialog_component, root)
            cancel_spy.clear(); cancel_spy.target = d
            confirm_spy.clear(); confirm_spy.target = d
            return d
        }
        function part(d, name) { return findChild(d, name) }
        function centre_of(d, name) {
            var it = part(d, name)
            return it.mapToItem(d, it.width / 2, it.height / 2)
        }
        function cleanup() { UiState.dark = false; UiState.app_state = "login"; UiState.right_to_left = false }

        function test_card_is_centred_with_its_computed_height() {
            var d = make()
            var card = part(d, "dialog_card")
            compare(card.width, 440)
            var header = Math.max(44, part(d, "confirm_title").implicitHeight)
            compare(card.height, 24 + header + 14 + part(d, "confirm_message").height + 14 + 46 + 24)
            compare(card.x, (1280 - 440) / 2)
            compare(card.y, (800 - card.height) / 2)
            var confirm = part(d, "confirm_confirm_button")
            var right = confirm.mapToItem(card, confirm.width, 0).x
            compare(right, 440 - 24, "buttons packed against the row's end")
        }

        // The card keeps 440 px and its content's height whatever the
        // window: in a window too small for it, it is centred and runs past
        // the edges.
        function test_card_ignores_the_window_size_data() {
            return [
                { tag: "narrow window", w: 400, h: 800, lines: 1 },
                { tag: "low window, long message", w: 1280, h: 200, lines: 40 },
            ]
        }
        function test_card_ignores_the_window_size(row) {
            var d = make()
            d.width = row.w
            d.height = row.h
            d.message = new Array(row.lines + 1).join("Une ligne de message assez longue pour passer à la suivante. ")
            var card = part(d, "dialog_card")
            var header = Math.max(44, part(d, "confirm_title").implicitHeight)
            tryCompare(card, "height", 24 + header + 14 + part(d, "confirm_message").height + 14 + 46 + 24)
            compare(card.width, 440)
            compare(card.x, (row.w - 440) / 2)
            compare(card.y, (row.h - card.height) / 2)
        }

        // The dialog takes no keyboard focus and no key: Escape and Tab go
        // on to the window.
        function test_keys_pass_through() {
            var d = make()
            mouseClick(d, 10, 10)
            d.busy = true
            mouseClick(d, 10, 10)
            verify(!d.activeFocus && !part(d, "dialog_key_scope").activeFocus, "a click beside the card takes no focus")
            d.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(cancel_spy.count, 1, "only the first click, not Escape")
            keyClick(Qt.Key_Tab)
            verify(!part(d, "dialog_key_scope").activeFocus)
        }

        function test_clicks_data() {
            return [
                { tag: "scrim", busy: false, at: "scrim", cancels: 1, confirms: 0 },
                { tag: "scrim while busy", busy: true, at: "scrim", cancels: 0, confirms: 0 },
                { tag: "card", busy: false, at: "card", cancels: 0, confirms: 0 },
                { tag: "cancel", busy: false, at: "confirm_cancel_button", cancels: 1, confirms: 0 },
                { tag: "cancel while busy", busy: true, at: "confirm_cancel_button", cancels: 0, confirms: 0 },
                { tag: "confirm", busy: false, at: "confirm_confirm_button", cancels: 0, confirms: 1 },
                { tag: "confirm while busy", busy: true, at: "confirm_confirm_button", cancels: 0, confirms: 0 },
            ]
        }
        function test_clicks(row) {
            var d = make()
            d.busy = row.busy
            var p = row.at === "scrim" ? Qt.point(10, 10)
                  : row.at === "card" ? centre_of(d, "confirm_message") : centre_of(d, row.at)
            mouseClick(d, p.x, p.y)
            compare(cancel_spy.count, row.cancels)
            compare(confirm_spy.count, row.confirms)
        }

        function test_busy_shows_a_spinner_before_the_label() {
            var d = make()
            var button = part(d, "confirm_confirm_button")
            var label = part(d, "confirm_confirm_label")
            var idle = button.width
            compare(idle, label.implicitWidth + 32)
            compare(part(d, "confirm_spinner"), null)
            d.busy = true
            var spinner = part(d, "confirm_spinner")
            verify(spinner !== null)
            compare(spinner.width, 16)
            tryCompare(button, "width", 16 + 8 + label.implicitWidth + 32)
            compare(part(d, "confirm_confirm_label"), label, "the label is not re-created")
            verify(spinner.mapToItem(button, 0, 0).x < label.mapToItem(button, 0, 0).x)
            compare(part(d, "confirm_cancel_button").opacity, 0.5)
            d.busy = false
            tryVerify(function() { return part(d, "confirm_spinner") === null })
            tryCompare(button, "width", idle)
        }

        function test_empty_texts_leave_bare_buttons() {
            var d = make()
            d.cancel_text = ""
            d.confirm_text = ""
            tryVerify(function() { return part(d, "confirm_cancel_label") === null })
            tryCompare(part(d, "confirm_cancel_button"), "width", 32)
            tryCompare(part(d, "confirm_confirm_button"), "width", 32)
            d.busy = true
            tryCompare(part(d, "confirm_confirm_button"), "width", 16 + 32, 5000, "spinner alone")
        }

        function test_default_labels_and_icon() {
            var d = createTemporaryObject(bare_component, root)
            compare(part(d, "confirm_cancel_label").text, "Annuler")
            compare(part(d, "confirm_icon").source, Icons.triangle_alert)
        }

        function test_colours_follow_the_theme() {
            var d = make()
            UiState.app_state = "app"
            var card = part(d, "dialog_card")
            var scrim = part(d, "dialog_scrim")
            verify(Qt.colorEqual(card.color, "#FFFFFF"))
            verify(Qt.colorEqual(scrim.color, "#730F172A"))
            verify(Qt.colorEqual(part(d, "confirm_cancel_label").color, "#0F172A"))
            UiState.dark = true
            verify(Qt.colorEqual(card.color, "#121A2B"))
            verify(Qt.colorEqual(card.border.color, "#232F49"))
            verify(Qt.colorEqual(scrim.color, "#B0000000"))
            verify(Qt.colorEqual(part(d, "confirm_cancel_label").color, "#E8EBF3"))
            verify(Qt.colorEqual(part(d, "confirm_confirm_label").color, "#FFFFFF"))
            verify(Qt.colorEqual(part(d, "confirm_confirm_background").color, "#EF4444"))
        }

        function test_right_to_left_aligns_texts_right() {
            var d = make()
            UiState.right_to_left = true
            compare(part(d, "confirm_title").horizontalAlignment, Text.AlignRight)
            compare(part(d, "confirm_message").horizontalAlignment, Text.AlignRight)
            compare(part(d, "confirm_confirm_label").horizontalAlignment, Text.AlignRight)
        }

        // The confirm button keeps its normal red once busy, even with the
        // pointer still on it after the click that made it busy.
        function test_busy_confirm_shows_no_hover_colour() {
            var d = make()
            var p = centre_of(d, "confirm_confirm_button")
            mouseMove(d, p.x, p.y)
            var bg = part(d, "confirm_confirm_background")
            tryVerify(function() { return Qt.colorEqual(bg.color, "#DC2626") })
            d.busy = true
            tryVerify(function() { return Qt.colorEqual(bg.color, "#EF4444") })
        }
    }
}
