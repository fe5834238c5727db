import QtQuick
import QtTest
import Pivomark

// The main window: its size, title and background, and its seventeen layers,
// each present exactly while its condition holds, new each time, drawn in
// slot order below the toast.
Item {
    id: root

    AppWindow {
        id: win
        visible: true
    }

    Component { id: field_component; TextField { x: 300; y: 300; width: 300 } }
    Component { id: area_component; TextArea { x: 300; y: 300; width: 300 } }
    // A focusable item inside a window-wide loader, as a layer's elements are.
    Component {
        id: loaded_component
        Loader {
            width: 1000
            height: 600
            focus: true
            sourceComponent: Item { objectName: "loaded_item"; x: 600; y: 20; width: 40; height: 40; focus: true }
        }
    }
    SignalSpy { id: search_spy; target: UiState; signalName: "search_changed" }
    Component { id: window_component; AppWindow { visible: true } }

    TestCase {
        name: "WindowLayers"
        when: windowShown

        // Writes the current page and, while the signed-in screen stands,
        // waits for the page area's next update, where its slots follow it.
        function show_page(page) {
            UiState.current_page = page
            var area = findChild(win.contentItem, "page_area")
            if (area) tryCompare(area, "shown_page", page)
        }

        readonly property var layer_names: [
            "layer_login", "layer_app", "layer_assistant_teaser", "layer_assistant_panel",
            "layer_assistant_launcher", "layer_search_palette", "layer_account_menu", "layer_delete_site",
            "layer_cancellation_request", "layer_about", "layer_update_dialog", "layer_discovery_email",
            "layer_company_number", "layer_client_card", "layer_validate_cancellation",
            "layer_cancel_subscription", "layer_cancel_job",
        ]

        // Writes the application state and waits for the window's next
        // update, where the login screen and the shell follow it.
        function set_state(state) {
            UiState.app_state = state
            tryCompare(win, "shown_state", state)
        }

        function layer_of(name) { return findChild(win.contentItem, name) }
        function live_layers() {
            var out = []
            for (var i = 0; i < layer_names.length; ++i) {
                var l = layer_of(layer_names[i])
                if (l.active && l.item) out.push(layer_names[i])
            }
            return out
        }
        function reset() {
            set_state("login")
            show_page("dashboard")
            UiState.assistant_teaser = ""
            UiState.assistant_open = false
            UiState.search_palette_open = false
            UiState.account_menu_open = false
            UiState.delete_site_id = 0
            UiState.cancellation_request_open = false
            UiState.about_open = false
            UiState.update_available = false
            UiState.discovery_email_open = false
            UiState.company_number_open = false
            UiState.client_card_open = false
            UiState.validate_cancellation_open = false
            UiState.cancel_subscription_site = ""
            UiState.cancel_job_confirm_open = false
            UiState.window_title = ""
            UiState.dark = false
            UiState.toast_visible = false
        }
        function init() { reset() }
        function cleanupTestCase() { reset() }

        function test_window_size_and_limits() {
            compare(win.width, 1280)
            compare(win.height, 800)
            compare(win.minimumWidth, 1024)
            compare(win.minimumHeight, 680)
        }

        // The title is the status text alone: the job's progress line while
        // one runs, nothing (not the brand) while none does.
        function test_title_is_the_status_text() {
            compare(win.title, "")
            UiState.window_title = "42 % – Référencement – Pivomark"
            compare(win.title, "42 % – Référencement – Pivomark")
            UiState.window_title = ""
            compare(win.title, "")
        }

        function test_background_is_light_on_the_login_screen() {
            UiState.dark = true
            verify(Qt.colorEqual(win.color, "#F4F6FB"))
            verify(Qt.colorEqual(win.palette.base, "#FFFFFF"), "light standard widgets")
            set_state("app")
            verify(Qt.colorEqual(win.color, "#0B1020"))
            verify(Qt.colorEqual(win.palette.base, "#0E1526"), "dark standard widgets")
            verify(Qt.colorEqual(win.palette.text, "#E8EBF3"))
            set_state("login")
            verify(Qt.colorEqual(win.color, "#F4F6FB"))
            verify(Qt.colorEqual(win.palette.base, "#FFFFFF"))
        }

        // A standard menu's rows draw their text in the window text colour
        // over the window colour, the light one while highlighted and the
        // midlight one while pressed: each stays readable in both themes.
        function test_menu_rows_stay_readable_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_menu_rows_stay_readable(row) {
            function luminance(c) {
                const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
                return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
            }
            function contrast(a, b) {
                const la = luminance(a), lb = luminance(b)
                return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
            }
            UiState.dark = row.dark
            set_state("app")
            const text = win.palette.windowText
            for (const role of ["window", "light", "midlight"])
                verify(contrast(text, win.palette[role]) >= 4.5,
                       role + " " + win.palette[role] + " under " + text + ": " + contrast(text, win.palette[role]))
            set_state("login")
            UiState.dark = false
        }

        function test_first_frame_holds_the_login_screen_alone() {
            compare(live_layers(), ["layer_login"])
            compare(findChild(win.contentItem, "toast_panel").opacity, 0)
        }

        // A window makes its first screen at its first update, for the state
        // it finds then: a state written after it is built (the discovery
        // mode's start) is the one it opens on, with no login screen made
        // on the way.
        function test_the_first_screen_is_the_state_of_the_first_update_data() {
            return [
                { tag: "signed out", written: "", shown: "login", layer: "layer_login" },
                { tag: "discovery starting", written: "app", shown: "app", layer: "layer_app" },
            ]
        }
        function test_the_first_screen_is_the_state_of_the_first_update(row) {
            compare(UiState.app_state, "login")
            var opened = createTemporaryObject(window_component, root)
            var states = []
            opened.shown_stateChanged.connect(function() { states.push(opened.shown_state) })
            compare(findChild(opened.contentItem, "layer_login").item, null, "nothing made while it is built")
            if (row.written !== "") UiState.app_state = row.written
            tryCompare(opened, "shown_state", row.shown)
            compare(states, [row.shown])
            verify(findChild(opened.contentItem, row.layer).item !== null)
            if (row.shown !== "login") compare(findChild(opened.contentItem, "layer_login").item, null)
            set_state("login")
        }

        function test_signing_in_swaps_the_login_screen_for_the_shell() {
            set_state("app")
            compare(live_layers(), ["layer_app", "layer_assistant_launcher"])
            set_state("login")
            compare(live_layers(), ["layer_login"])
            set_state("admin")
            compare(live_layers(), [], "no state but login and app")
        }

        function test_each_condition_data() {
            return [
                // At the page's end, where the launcher's lane shows no content.
                { tag: "teaser", app: true, set: function() { UiState.page_scroll_y = -1e6; UiState.assistant_teaser = "Besoin d'aide ?" }, want: "layer_assistant_teaser" },
                { tag: "panel", app: true, set: function() { UiState.assistant_open = true }, want: "layer_assistant_panel" },
                { tag: "palette", app: true, set: function() { UiState.search_palette_open = true }, want: "layer_search_palette" },
                { tag: "account menu", app: false, set: function() { UiState.account_menu_open = true }, want: "layer_account_menu" },
                { tag: "site deletion", app: false, set: function() { UiState.delete_site_id = 7 }, want: "layer_delete_site" },
                { tag: "negative site id", app: false, set: function() { UiState.delete_site_id = -1 }, want: "layer_delete_site" },
                { tag: "cancellation request", app: false, set: function() { UiState.cancellation_request_open = true }, want: "layer_cancellation_request" },
                { tag: "about", app: false, set: function() { UiState.about_open = true }, want: "layer_about" },
                { tag: "update dialog", app: false, set: function() { UiState.update_available = true }, want: "layer_update_dialog" },
                { tag: "offers e-mail", app: false, set: function() { UiState.discovery_email_open = true }, want: "layer_discovery_email" },
                { tag: "company number", app: false, set: function() { UiState.company_number_open = true }, want: "layer_company_number" },
                { tag: "client card", app: false, set: function() { UiState.client_card_open = true }, want: "layer_client_card" },
                { tag: "validation", app: false, set: function() { UiState.validate_cancellation_open = true }, want: "layer_validate_cancellation" },
                { tag: "subscription", app: false, set: function() { UiState.cancel_subscription_site = "exemple.fr" }, want: "layer_cancel_subscription" },
                { tag: "job", app: false, set: function() { UiState.cancel_job_confirm_open = true }, want: "layer_cancel_job" },
            ]
        }
        function test_each_condition(row) {
            if (row.app) set_state("app")
            var before = live_layers()
            row.set()
            var after = live_layers()
            verify(after.indexOf(row.want) >= 0, row.want + " shown")
            compare(after.length, before.length + 1, "and nothing else")
            if (!row.app) compare(after[0], "layer_login", "drawn above the login screen")
        }

        function test_app_layers_never_show_on_the_login_screen() {
            UiState.assistant_teaser = "Besoin d'aide ?"
            UiState.assistant_open = true
            UiState.search_palette_open = true
            compare(live_layers(), ["layer_login"])
        }

        function test_teaser_waits_for_the_panel_to_close() {
            set_state("app")
            UiState.page_scroll_y = -1e6
            UiState.assistant_open = true
            UiState.assistant_teaser = "Une question ?"
            verify(live_layers().indexOf("layer_assistant_teaser") < 0)
            UiState.assistant_open = false
            verify(live_layers().indexOf("layer_assistant_teaser") >= 0)
        }

        // Above the launcher: the bubble's right edge 24 px from the
        // window's, its bottom 92 px above the window's, 150 px higher on
        // the support page (where the launcher rises too).
        function test_teaser_stands_above_the_launcher_data() {
            return [{ tag: "a page", page: "ping", lift: 0 }, { tag: "the support page", page: "support", lift: 150 }]
        }
        function test_teaser_stands_above_the_launcher(row) {
            set_state("app")
            show_page(row.page)
            UiState.assistant_teaser = "🎯 Prêt pour votre prochaine action SEO ?"
            var teaser = layer_of("layer_assistant_teaser")
            var launcher = layer_of("layer_assistant_launcher")
            tryVerify(function() { return teaser.item !== null && teaser.width > 0 })
            compare(teaser.x + teaser.width, win.width - 24)
            compare(teaser.y + teaser.height, win.height - 92 - row.lift)
            verify(teaser.y + teaser.height <= launcher.y, "above the launcher")
        }

        // The bubble is its text's one-line width + 54, at most 300, and
        // 22 px taller than the wrapped text, which stays 44 px narrower.
        function test_teaser_fits_its_text_data() {
            return [{ tag: "short", text: "Une question ?", one_line: true },
                    { tag: "long", text: "Besoin d'un coup de main pour améliorer votre référencement local ? Je suis là.",
                      one_line: false }]
        }
        function test_teaser_fits_its_text(row) {
            set_state("app")
            show_page("ping")
            UiState.assistant_teaser = row.text
            var teaser = layer_of("layer_assistant_teaser")
            tryVerify(function() { return teaser.item !== null && teaser.width > 0 })
            var text = findChild(teaser.item, "teaser_text")
            compare(text.width, teaser.item.width - 44)
            compare(teaser.item.height, text.implicitHeight + 22)
            if (row.one_line) {
                verify(teaser.item.width < 300)
                compare(text.lineCount, 1)
            } else {
                compare(teaser.item.width, 300)
                verify(text.lineCount > 1)
            }
        }

        function test_no_launcher_on_the_admin_page() {
            set_state("app")
            show_page("admin")
            UiState.assistant_teaser = "Une question ?"
            compare(live_layers(), ["layer_app", "layer_assistant_teaser"])
        }

        function test_a_layer_shown_again_is_a_new_one() {
            UiState.about_open = true
            var first = layer_of("layer_about").item
            UiState.about_open = false
            compare(layer_of("layer_about").item, null)
            UiState.about_open = true
            verify(layer_of("layer_about").item !== first)
        }

        function test_the_shell_is_rebuilt_at_each_sign_in() {
            set_state("app")
            var shell = layer_of("layer_app").item
            verify(shell)
            set_state("login")
            var login = layer_of("layer_login").item
            set_state("app")
            verify(layer_of("layer_app").item !== shell)
            set_state("login")
            verify(layer_of("layer_login").item !== login)
        }

        // Only "app" exactly shows the shell; "login" exactly the login screen.
        function test_near_miss_states_show_neither_data() {
            return [{ tag: "capital", state: "App" }, { tag: "trailing space", state: "app " },
                    { tag: "empty", state: "" }, { tag: "login capital", state: "Login" }]
        }
        function test_near_miss_states_show_neither(row) {
            set_state(row.state)
            compare(live_layers(), [])
        }

        // Leaving the signed-in state and coming back before the window's
        // next update keeps the shell and the page on show, with their state;
        // the login screen is never built meanwhile.
        function test_signed_in_state_left_and_back_before_the_update_keeps_the_shell() {
            set_state("app")
            show_page("sites")
            var shell = layer_of("layer_app").item
            var page = findChild(shell, "page_slot_sites").item
            verify(page)
            UiState.app_state = "login"
            UiState.app_state = "app"
            compare(layer_of("layer_app").item, shell)
            // A call queued after the writes runs after the window's update.
            var updated = false
            Qt.callLater(function() { updated = true })
            tryVerify(function() { return updated })
            compare(win.shown_state, "app")
            compare(layer_of("layer_app").item, shell)
            compare(findChild(shell, "page_slot_sites").item, page)
            compare(layer_of("layer_login").item, null)
        }

        // Signing out: the shell and the page on show go at the window's next
        // update, the login screen comes in the same update.
        function test_signing_out_swaps_both_layers_at_the_next_update() {
            set_state("app")
            show_page("sites")
            UiState.app_state = "login"
            compare(live_layers(), ["layer_app", "layer_assistant_launcher"], "nothing released by the write")
            tryCompare(win, "shown_state", "login")
            compare(live_layers(), ["layer_login"])
        }

        function test_later_slots_lie_above_and_the_toast_above_all() {
            var children = findChild(win.contentItem, "key_root").children
            var order = []
            for (var i = 0; i < children.length; ++i) order.push(children[i].objectName)
            for (var k = 0; k + 1 < layer_names.length; ++k)
                verify(order.indexOf(layer_names[k]) < order.indexOf(layer_names[k + 1]), layer_names[k])
            compare(order[order.length - 1], "toast_panel")
        }

        function test_two_confirmations_the_later_on_top() {
            UiState.delete_site_id = 3
            UiState.cancel_job_confirm_open = true
            // The job confirmation's card is what lies under the window's centre.
            var job = layer_of("layer_cancel_job").item
            var hit = win.contentItem.childAt(win.width / 2, win.height / 2)
            compare(hit.objectName, "key_root")
            var top = hit.childAt(win.width / 2, win.height / 2)
            compare(top, layer_of("layer_cancel_job"))
            verify(job)
        }

        function test_full_window_layers_cover_the_window() {
            UiState.client_card_open = true
            var l = layer_of("layer_client_card")
            compare(Qt.size(l.width, l.height), Qt.size(win.width, win.height))
        }

        // Control+K (or Meta+K) opens the palette from inside a text field or
        // area too, where the standard binding would delete to the end of the
        // line: the text typed stays as it was.
        function test_palette_shortcut_wins_in_text_inputs_data() {
            return [
                { tag: "field, Control", make: field_component, input: "field_input", modifier: Qt.ControlModifier },
                { tag: "area, Control", make: area_component, input: "area_input", modifier: Qt.ControlModifier },
                { tag: "field, Meta", make: field_component, input: "field_input", modifier: Qt.MetaModifier },
            ]
        }
        function test_palette_shortcut_wins_in_text_inputs(row) {
            set_state("app")
            win.requestActivate()
            tryVerify(function() { return win.active })
            var holder = createTemporaryObject(row.make, win.contentItem, { text: "bonjour tout le monde" })
            var input = findChild(holder, row.input)
            input.forceActiveFocus()
            input.cursorPosition = 7
            tryVerify(function() { return input.activeFocus })
            keyClick(Qt.Key_K, row.modifier)
            verify(UiState.search_palette_open, "the palette opened")
            compare(input.text, "bonjour tout le monde")
        }

        // In the palette's own search field the shortcut starts the search
        // over: the query is emptied and searched again, the palette stays.
        function test_palette_shortcut_in_the_palette_starts_over() {
            set_state("app")
            win.requestActivate()
            tryVerify(function() { return win.active })
            keyClick(Qt.Key_K, Qt.ControlModifier)
            verify(UiState.search_palette_open)
            var field = null
            tryVerify(function() {
                field = findChild(win.contentItem, "search_field")
                return field !== null && field.activeFocus
            })
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_O)
            compare(UiState.search_query, "seo")
            search_spy.clear()
            keyClick(Qt.Key_K, Qt.ControlModifier)
            verify(UiState.search_palette_open, "still open")
            compare(UiState.search_query, "")
            compare(field.text, "")
            compare(search_spy.count, 1)
            compare(search_spy.signalArguments[0][0], "")
            verify(field.activeFocus, "the field keeps the keyboard")
        }

        // The window's shortcuts take the keyboard back from a text field
        // on a press that no element takes, and lie in the Tab chain.
        function test_shortcuts_take_the_keyboard_on_a_bare_press_and_by_tab() {
            win.requestActivate()
            tryVerify(function() { return win.active })
            var key_root = findChild(win.contentItem, "key_root")
            var holder = createTemporaryObject(field_component, win.contentItem, { x: 600, y: 20 })
            var input = findChild(holder, "field_input")
            input.forceActiveFocus()
            tryVerify(function() { return input.activeFocus })
            mouseClick(win.contentItem, 20, win.height - 20)
            verify(key_root.activeFocus, "a bare press")

            input.forceActiveFocus()
            tryVerify(function() { return input.activeFocus })
            for (var i = 0; i < 60 && !key_root.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(key_root.activeFocus, "Tab reaches the shortcuts")
        }

        // A press on the field that holds the keyboard, beside its text or on
        // its caption, leaves the keyboard in the field; a bare press beside
        // it, or beside a focused item of a layer, still gives it to the
        // shortcuts.
        function test_a_press_on_the_focused_field_keeps_its_keyboard_data() {
            return [
                { tag: "the frame's padding", make: field_component, input: "field_input", part: "field_frame", x: 4, keeps: true },
                { tag: "the caption", make: field_component, input: "field_input", part: "field_label", x: 4, keeps: true },
                { tag: "beside the field", make: field_component, input: "field_input", part: "field_frame", x: -20, keeps: false },
                { tag: "beside an item of a layer", make: loaded_component, input: "loaded_item", part: "loaded_item", x: -20, keeps: false },
            ]
        }
        function test_a_press_on_the_focused_field_keeps_its_keyboard(row) {
            win.requestActivate()
            tryVerify(function() { return win.active })
            var key_root = findChild(win.contentItem, "key_root")
            var holder = createTemporaryObject(row.make, win.contentItem,
                                               row.make === field_component
                                               ? { x: 600, y: 20, label: "Adresse e-mail", show_icon: true, icon: Icons.mail } : {})
            var input = findChild(holder, row.input)
            tryVerify(function() { return input !== null })
            input.forceActiveFocus()
            tryVerify(function() { return input.activeFocus })
            var part = findChild(holder, row.part)
            var at = part.mapToItem(win.contentItem, row.x, part.height / 2)
            mouseClick(win.contentItem, at.x, at.y)
            compare(input.activeFocus, row.keeps)
            compare(key_root.activeFocus, !row.keeps)
        }

        // With a dialog open, Tab from the shortcuts still reaches its key
        // scope, and Escape from there closes it.
        function test_tab_reaches_an_open_dialog_and_escape_closes_it() {
            set_state("app")
            win.requestActivate()
            tryVerify(function() { return win.active })
            var key_root = findChild(win.contentItem, "key_root")
            key_root.forceActiveFocus()
            UiState.about_open = true
            var scope = null
            tryVerify(function() { scope = findChild(layer_of("layer_about"), "dialog_key_scope"); return scope !== null })
            for (var i = 0; i < 200 && !scope.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(scope.activeFocus, "Tab reaches the dialog")
            keyClick(Qt.Key_Escape)
            verify(!UiState.about_open, "Escape closes it")
        }

        // Key presses go to the window's shortcuts and nowhere else: a key
        // they leave moves nothing on the page shown; it scrolls by the
        // wheel and its scroll bars.
        function test_keys_the_shortcuts_leave_do_not_scroll_the_page_data() {
            return [
                { tag: "down", key: Qt.Key_Down, from: 0 },
                { tag: "up", key: Qt.Key_Up, from: 800 },
                { tag: "page down", key: Qt.Key_PageDown, from: 0 },
                { tag: "page up", key: Qt.Key_PageUp, from: 800 },
                { tag: "home", key: Qt.Key_Home, from: 800 },
                { tag: "end", key: Qt.Key_End, from: 0 },
            ]
        }
        function test_keys_the_shortcuts_leave_do_not_scroll_the_page(row) {
            set_state("app")
            show_page("sites")
            win.requestActivate()
            tryVerify(function() { return win.active })
            var slot = findChild(win.contentItem, "page_slot_sites")
            tryVerify(function() { return slot.item !== null })
            slot.item.content_height = 3000
            slot.item.contentY = row.from
            var key_root = findChild(win.contentItem, "key_root")
            key_root.forceActiveFocus()
            tryVerify(function() { return key_root.activeFocus })
            keyClick(row.key)
            compare(slot.item.contentY, row.from)
        }

        // The controls of a page that lie in view, in window coordinates:
        // buttons and text inputs, found by their object names.
        function controls_in_view(item, view, out) {
            if (!item.visible) return
            var name = item.objectName
            if (name.endsWith("_button") || name === "area_input" || name === "field_input") {
                var r = item.mapToItem(win.contentItem, 0, 0, item.width, item.height)
                var v = view.mapToItem(win.contentItem, 0, 0, view.width, view.height)
                var x = Math.max(r.x, v.x), y = Math.max(r.y, v.y)
                var w = Math.min(r.x + r.width, v.x + v.width) - x
                var h = Math.min(r.y + r.height, v.y + v.height) - y
                if (w > 0 && h > 0) out.push({ name: name, rect: Qt.rect(x, y, w, h) })
            }
            for (var i = 0; i < item.children.length; ++i) controls_in_view(item.children[i], view, out)
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }
        // The assistant launcher floats over the pages: at the end of any
        // page's scrolling, no button or text input lies under it.
        function test_launcher_covers_no_control_data() {
            var rows = []
            var pages = ["dashboard", "sites", "support", "invoices", "majauto", "faq"]
            for (var i = 0; i < pages.length; ++i) {
                rows.push({ tag: pages[i], page: pages[i], lang: "fr" })
                rows.push({ tag: pages[i] + " in Hebrew", page: pages[i], lang: "he" })
            }
            return rows
        }
        function test_launcher_covers_no_control(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            set_state("app")
            UiState.support_draft = "Bonjour"
            show_page(row.page)
            var slot = findChild(win.contentItem, "page_slot_" + row.page)
            tryVerify(function() { return slot.item !== null })
            var page = slot.item
            if (page.contentHeight !== undefined) page.contentY = Math.max(0, page.contentHeight - page.height)
            var launcher = layer_of("layer_assistant_launcher")
            var bounds = Qt.rect(launcher.x, launcher.y, launcher.width, launcher.height)
            var found = []
            controls_in_view(page, slot, found)
            if (row.page === "support") verify(found.length >= 2, "the send button and the draft are seen")
            for (var i = 0; i < found.length; ++i)
                verify(!overlaps(found[i].rect, bounds), found[i].name + " lies under the launcher")
            UiState.support_draft = ""
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
        }

        // In Hebrew too: the pages keep the lane below their content free
        // for it, not a side of the window.
        function test_launcher_sits_in_the_bottom_right_corner_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_launcher_sits_in_the_bottom_right_corner(row) {
            UiState.right_to_left = row.rtl
            set_state("app")
            var l = layer_of("layer_assistant_launcher")
            compare(Qt.rect(l.x, l.y, l.width, l.height), Qt.rect(win.width - 82, win.height - 82, 58, 58))
            UiState.right_to_left = false
        }

        // A shown toast stands 24 px above the window's bottom edge on every
        // page, whatever a page draws along that edge.
        function test_toast_keeps_its_place_on_every_page_data() {
            return [{ tag: "a page", page: "ping" }, { tag: "the support page", page: "support" }]
        }
        function test_toast_keeps_its_place_on_every_page(row) {
            set_state("app")
            show_page(row.page)
            var toast = findChild(win.contentItem, "toast_panel")
            UiState.toast_text = "Votre message a bien été envoyé au support."
            UiState.toast_visible = true
            tryVerify(function() { return !toast.motion.running && toast.y === win.height - toast.height - 24 }, 5000,
                      "the toast at rest 24 px above the bottom edge")
            compare(toast.x, win.width - toast.width - 98)
        }
    }
}
