import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The account menu: its panel, identity, entries and what each does, the
// update row's labels and actions, and one menu entry on its own.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: menu_component
        AccountMenu { anchors.fill: parent }
    }
    Component {
        id: item_component
        AccountMenuItem { width: 304; label: "Mon compte" }
    }
    Component {
        id: squeezed_item_component
        RowLayout {
            property alias entry: entry
            property alias column: column
            width: 60
            spacing: 0
            ColumnLayout {
                id: column
                Layout.fillWidth: true
                spacing: 0
                AccountMenuItem { id: entry; label: "Historique des traitements"; icon: Icons.history }
                AccountMenuItem { label: "À propos"; icon: Icons.info }
            }
            Item { Layout.fillWidth: true; implicitWidth: 400 }
        }
    }

    SignalSpy { id: spy; target: UiState }

    TestCase {
        name: "AccountMenu"
        when: windowShown

        function init() {
            UiState.app_state = "app"
            UiState.account_menu_open = true
            UiState.about_open = false
            UiState.discovery_mode = false
            UiState.user_first_name = "Claire"
            UiState.user_email = "claire@exemple.fr"
            UiState.update_busy = false
            UiState.available_version = ""
            UiState.update_status_text = ""
            UiState.app_version = "14.0.6"
            spy.clear()
        }
        function cleanup() {
            UiState.dark = false
            UiState.right_to_left = false
            UiState.app_state = "login"
            UiState.account_menu_open = false
            UiState.about_open = false
            UiState.user_first_name = ""
            UiState.user_email = ""
            UiState.avatar_initials = "PM"
            UiState.app_version = ""
        }
        function make() { return createTemporaryObject(menu_component, root) }
        function entry(m, label) {
            var found = null
            function walk(it) {
                for (var i = 0; i < it.children.length && !found; ++i) {
                    var c = it.children[i]
                    if (c.label === label && c.hasOwnProperty("danger")) found = c
                    else walk(c)
                }
            }
            walk(m)
            return found
        }
        function click(it) { mouseClick(it, it.width / 2, it.height / 2) }

        function test_panel_hangs_from_the_right() {
            var panel = findChild(make(), "account_menu_panel")
            compare(panel.width, 320)
            compare(panel.x, 1280 - 340)
            compare(panel.y, 62)
        }

        function test_identity_lines() {
            var m = make()
            compare(findChild(m, "account_menu_name").text, "Claire")
            compare(findChild(m, "account_menu_email").text, "claire@exemple.fr")
            UiState.user_first_name = ""
            compare(findChild(m, "account_menu_name").text, "claire@exemple.fr", "e-mail on both lines")
            UiState.right_to_left = true
            compare(findChild(m, "account_menu_name").horizontalAlignment, Text.AlignRight)
        }

        // The menu's avatar shows the initials the header's shows, whatever the
        // names they were made from.
        function test_avatar_shows_the_session_initials() {
            UiState.user_first_name = " Claire"
            UiState.avatar_initials = "CD"
            var initials = findChild(findChild(make(), "account_menu_header"), "avatar_initials")
            compare(initials.text, "CD")
            UiState.avatar_initials = "PM"
            compare(initials.text, "PM")
        }

        function test_entries_data() {
            return [
                { tag: "account", label: "Mon compte", signal_name: "open_page", arg: "account" },
                { tag: "prefs", label: "Préférences", signal_name: "open_page", arg: "prefs" },
                { tag: "history", label: "Historique des traitements", signal_name: "open_page", arg: "history" },
                { tag: "emails", label: "Mes E-mails", signal_name: "open_page", arg: "emails" },
                { tag: "support", label: "Contacter le support", signal_name: "open_page", arg: "support" },
                { tag: "faq", label: "FAQ & aide", signal_name: "open_page", arg: "faq" },
                { tag: "sign out", label: "Déconnexion", signal_name: "sign_out" },
                { tag: "leave discovery", demo: true, label: "Quitter le mode découverte", signal_name: "leave_discovery" },
            ]
        }
        function test_entries(row) {
            UiState.discovery_mode = !!row.demo
            var m = make()
            spy.signalName = row.signal_name
            spy.clear()
            var e = entry(m, row.label)
            verify(e !== null, row.label)
            click(e)
            compare(spy.count, 1)
            if (row.arg) compare(spy.signalArguments[0][0], row.arg)
            verify(!UiState.account_menu_open, "closed before the action")
        }

        function test_about_opens_the_dialog_and_theme_keeps_the_menu() {
            var m = make()
            spy.signalName = "toggle_theme"
            spy.clear()
            var theme = findChild(m, "account_menu_theme")
            compare(theme.label, "Thème sombre")
            compare(theme.icon, Icons.moon)
            click(theme)
            compare(spy.count, 1)
            verify(UiState.account_menu_open)
            UiState.dark = true
            compare(theme.label, "Thème clair")
            compare(theme.icon, Icons.sun)
            click(findChild(m, "account_menu_about"))
            verify(!UiState.account_menu_open)
            verify(UiState.about_open)
        }

        function test_backdrop_closes_panel_does_not() {
            var m = make()
            var panel = findChild(m, "account_menu_panel")
            mouseClick(findChild(m, "account_menu_version"), 2, 2)
            verify(UiState.account_menu_open)
            mouseClick(m, 10, 400)
            verify(!UiState.account_menu_open)
        }

        function test_version_line_data() {
            return [
                { tag: "light", dark: false, color: "#475569" },
                { tag: "dark", dark: true, color: "#a3adc2" },
            ]
        }
        function test_version_line(row) {
            UiState.dark = row.dark
            var line = findChild(make(), "account_menu_version")
            compare(line.text, "Version installée : 14.0.6")
            compare(line.font.weight, Font.DemiBold)
            compare(String(line.color), row.color)
        }

        function test_update_row_data() {
            return [
                { tag: "idle", busy: false, version: "", label: "Rechercher une mise à jour", signal_name: "check_for_updates", count: 1 },
                { tag: "busy", busy: true, version: "15.0.0", label: "Recherche en cours…", signal_name: "check_for_updates", count: 0 },
                { tag: "found", busy: false, version: "15.0.0", label: "Installer la version \u206815.0.0\u2069", signal_name: "install_update", count: 1 },
            ]
        }
        function test_update_row(row) {
            UiState.update_busy = row.busy
            UiState.available_version = row.version
            var m = make()
            var r = findChild(m, "account_menu_update")
            compare(r.label, row.label)
            spy.signalName = row.signal_name
            spy.clear()
            click(r)
            compare(spy.count, row.count)
            verify(UiState.account_menu_open, "the update row leaves the menu open")
        }

        function test_update_row_absent_in_discovery_and_status_line() {
            UiState.discovery_mode = true
            var m = make()
            compare(findChild(m, "account_menu_update"), null)
            compare(findChild(m, "account_menu_update_status"), null)
            UiState.update_status_text = "Votre logiciel est à jour (version 14.0.6)."
            tryVerify(function() { return findChild(m, "account_menu_update_status") !== null })
            compare(findChild(m, "account_menu_update_status").text, "Votre logiciel est à jour (version 14.0.6).")
        }

        function test_status_line_wraps_centred_and_shrinks_the_panel() {
            var m = make()
            var panel = findChild(m, "account_menu_panel")
            var without = panel.height
            UiState.update_status_text = "Erreur : impossible de vérifier les mises à jour. Vérifiez votre connexion internet."
            var status = findChild(m, "account_menu_update_status")
            verify(status.lineCount > 1, "a long message wraps")
            compare(status.width, 304)
            compare(status.horizontalAlignment, Text.AlignHCenter)
            UiState.right_to_left = true
            compare(status.horizontalAlignment, Text.AlignHCenter, "centred in Hebrew too")
            UiState.update_status_text = ""
            compare(panel.height, without, "an empty status removes its cell")
        }

        // The pointer's tooltip over the name and e-mail lines.
        function hover(area, x, y) {
            mouseMove(area, x, y)
        }
        function test_identity_tooltips_data() {
            return [
                { tag: "name", area: "account_menu_name_tip", text: "Claire" },
                { tag: "e-mail", area: "account_menu_email_tip", text: "claire@exemple.fr" },
            ]
        }
        function test_identity_tooltips(row) {
            var m = make()
            var area = findChild(m, row.area)
            compare(area.width, 230)
            compare(area.delay, 500)
            hover(area, 20, 5)
            verify(!area.showing, "nothing before the pointer rests")
            tryVerify(function() { return area.showing }, 3000)
            var bubble = area.bubble
            compare(bubble.x, 20, "its corner at the pointer")
            compare(bubble.y, 5 + 8, "8 px below it")
            compare(findChild(bubble.contentItem, "tooltip_text").text, row.text)
            mouseClick(root, 1200, 700)
            verify(area.showing, "a click does not close it")
            mouseMove(root, 5, 790)
            verify(!area.showing, "leaving closes it at once")
            compare(area.bubble, null)
        }

        function test_tooltip_waits_for_the_pointer_to_stop() {
            var m = make()
            var area = findChild(m, "account_menu_name_tip")
            // A wait far longer than the test: the movements alone never open it.
            area.delay = 60000
            for (var i = 0; i < 6; ++i) {
                hover(area, 10 + 10 * i, 5)
                verify(!area.showing, "a moving pointer opens nothing")
            }
            compare(area.pointer_x, 60, "the last position is kept")
            area.delay = 0
            hover(area, 70, 6)
            verify(area.showing, "no wait at all: the next movement opens it")
            compare(area.bubble.x, 70)
            mouseMove(root, 5, 790)
            verify(!area.showing)
        }

        function test_long_name_gets_a_wider_bubble_and_empty_one_its_padding() {
            UiState.user_first_name = "Marie-Claire-Anne-Sophie de la Tour d'Auvergne-Lauraguais"
            var m = make()
            var area = findChild(m, "account_menu_name_tip")
            hover(area, 5, 5)
            tryVerify(function() { return area.showing }, 3000)
            verify(area.bubble.width > 230, "the full name, wider than the line")
            mouseMove(root, 5, 790)
            UiState.user_email = ""
            var email_area = findChild(m, "account_menu_email_tip")
            hover(email_area, 5, 5)
            tryVerify(function() { return email_area.showing }, 3000)
            compare(email_area.bubble.width, 18)
            mouseMove(root, 5, 790)
        }

        // An entry asks its layout for its label + 36 px as its least width,
        // not only as its natural one: a column of entries squeezed by its
        // row keeps the widest entry's width.
        function test_item_keeps_its_label_width_in_a_narrow_layout() {
            var row = createTemporaryObject(squeezed_item_component, root)
            var label = findChild(row.entry, "menu_item_label")
            // Layouts place items on whole pixels.
            tryVerify(function() { return Math.abs(row.entry.width - (label.implicitWidth + 36)) < 1 })
            verify(row.column.width >= label.implicitWidth + 36 - 1, "the column keeps the widest entry")
        }

        function test_item_colours_data() {
            return [
                { tag: "light", dark: false, danger: false, text: "#0F172A", hover: "#F1F4F9" },
                { tag: "light danger", dark: false, danger: true, text: "#B91C1C", hover: "#FDECEC" },
                { tag: "dark", dark: true, danger: false, text: "#E8EBF3", hover: "#1D2842" },
                { tag: "dark danger", dark: true, danger: true, text: "#FCA5A5", hover: "#26EF4444" },
            ]
        }
        function test_item_colours(row) {
            UiState.dark = row.dark
            var it = createTemporaryObject(item_component, root, { danger: row.danger })
            var bg = findChild(it, "menu_item_background")
            verify(Qt.colorEqual(bg.color, "transparent"))
            mouseMove(it, 50, 19)
            verify(Qt.colorEqual(bg.color, row.hover))
            verify(Qt.colorEqual(findChild(it, "menu_item_label").color, row.text))
            compare(findChild(it, "menu_item_label").x, 36)
            compare(it.implicitWidth, findChild(it, "menu_item_label").implicitWidth + 36)
        }
    }
}
