import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The update dialog and the administrator's client card: their card sizes,
// the update dialog's busy and failed states and its buttons, the client
// card's field texts, its notice and its three actions.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: update_dialog; UpdateDialog {} }
    Component { id: client_card; AdminClientCard {} }
    Component {
        id: window_below
        MouseArea {
            property int clicks: 0
            anchors.fill: parent
            focus: true
            onClicked: clicks += 1
        }
    }

    SignalSpy { id: install_spy; target: UiState; signalName: "install_update" }
    SignalSpy { id: link_spy; target: UiState; signalName: "open_link" }
    SignalSpy { id: connect_spy; target: UiState; signalName: "admin_connect_client" }

    LayoutSettle { id: layouts }

    TestCase {
        name: "DialogUpdateCard"
        when: windowShown

        function sample_card() {
            return {
                email: "lea@exemple.fr", name: "Léa Martin", initials: "LM", societe: "Boulangerie Martin",
                siren: "123456789", telephone: "01 02 03 04 05", ville: "Lyon (France)", resiliation: 0,
                resiliation_label: "Non", messages_count: 3, messages_last: "12/11/2026",
                sites_count: 2, sites: "a.fr, b.fr", crm_url: "https://crm.pivomark.fr/c/12"
            }
        }
        function set_card(changes) {
            var c = UiState.client_card
            var s = sample_card()
            for (var k in s) c[k] = s[k]
            for (var j in changes) c[j] = changes[j]
            UiState.client_card = c
        }
        function reset() {
            UiState.update_busy = false
            UiState.update_error_text = ""
            UiState.update_status_text = ""
            UiState.available_version = "14.0.7"
            UiState.app_version = "14.0.6"
            UiState.update_available = true
            UiState.client_card_open = true
            UiState.admin_connecting_email = ""
            UiState.right_to_left = false
            set_card({})
            for (var s of [install_spy, link_spy, connect_spy]) s.clear()
        }
        function init() { reset() }
        function cleanupTestCase() {
            reset()
            UiState.update_available = false
            UiState.client_card_open = false
        }

        function open(component, w, h) {
            var d = createTemporaryObject(component, root, { width: w, height: h })
            verify(d)
            layouts.settle(d)
            return d
        }

        function test_card_size_data() {
            return [
                { tag: "update, wide", component: update_dialog, w: 1280, h: 800, card: 460, max_h: 760 },
                { tag: "update, narrow", component: update_dialog, w: 420, h: 800, card: 380, max_h: 760 },
                { tag: "update, short", component: update_dialog, w: 1280, h: 150, card: 460, max_h: 110 },
                { tag: "client card, wide", component: client_card, w: 1280, h: 800, card: 620, max_h: 740 },
                { tag: "client card, narrow", component: client_card, w: 600, h: 800, card: 560, max_h: 740 },
                { tag: "client card, short", component: client_card, w: 1280, h: 300, card: 620, max_h: 240 },
            ]
        }
        function test_card_size(data) {
            var d = open(data.component, data.w, data.h)
            var card = findChild(d, "dialog_card")
            compare(card.width, data.card)
            verify(card.height <= data.max_h)
            compare(card.x, (data.w - data.card) / 2)
            compare(card.y, (data.h - card.height) / 2)
        }

        function test_update_texts_data() {
            return [
                { tag: "offered", busy: false, status: "", error: "",
                  shown: /Rien n'est installé/, note: false, spinner: false, later: true },
                { tag: "job running", busy: true, status: "Téléchargement de la nouvelle version…", error: "",
                  shown: /^Téléchargement/, note: false, spinner: true, later: false },
                { tag: "failed", busy: false, status: "Erreur", error: "Erreur : la mise à jour n'a pas pu être installée. Réessayez plus tard.",
                  shown: /Rien n'est installé/, note: true, spinner: false, later: true },
                { tag: "running again after a failure", busy: true, status: "Vérification…", error: "Erreur",
                  shown: /^Vérification/, note: false, spinner: true, later: false },
            ]
        }
        function test_update_texts(data) {
            UiState.update_busy = data.busy
            UiState.update_status_text = data.status
            UiState.update_error_text = data.error
            var d = open(update_dialog, 1280, 800)
            compare(findChild(d, "update_title").text, "Une nouvelle version \u206814.0.7\u2069 est disponible")
            compare(findChild(d, "update_installed").text, "Version installée : 14.0.6")
            verify(data.shown.test(findChild(d, "update_status").text))
            compare(findChild(d, "update_note").active, data.note)
            if (data.note) compare(findChild(d, "update_error").text, data.error)
            compare(findChild(d, "update_spinner").active, data.spinner)
            compare(findChild(d, "update_install_icon").active, !data.spinner)
            compare(findChild(d, "update_later").enabled, data.later)
            compare(findChild(d, "update_later").opacity, data.later ? 1 : 0.5)
            compare(findChild(d, "update_install").opacity, 1)
        }

        function test_update_buttons_data() {
            return [
                { tag: "install", button: "update_install", busy: false, installs: 1, open: true },
                { tag: "install while busy", button: "update_install", busy: true, installs: 0, open: true },
                { tag: "later", button: "update_later", busy: false, installs: 0, open: false },
                { tag: "later while busy", button: "update_later", busy: true, installs: 0, open: true },
                { tag: "backdrop", button: "dialog_backdrop", busy: false, installs: 0, open: true },
            ]
        }
        function test_update_buttons(data) {
            UiState.update_busy = data.busy
            var d = open(update_dialog, 1280, 800)
            var target = findChild(d, data.button)
            if (data.button === "dialog_backdrop") mouseClick(target, 5, 5)
            else mouseClick(target)
            compare(install_spy.count, data.installs)
            compare(UiState.update_available, data.open)
            compare(UiState.available_version, "14.0.7")
        }

        // Under the pointer the buttons light up, but not while a job runs.
        function test_update_hover_states_data() {
            return [
                { tag: "later", button: "update_later", busy: false, later: true, install: false },
                { tag: "install", button: "update_install", busy: false, later: false, install: true },
                { tag: "later while busy", button: "update_later", busy: true, later: false, install: false },
                { tag: "install while busy", button: "update_install", busy: true, later: false, install: false },
            ]
        }
        function test_update_hover_states(data) {
            UiState.update_busy = data.busy
            var d = open(update_dialog, 1280, 800)
            var target = findChild(d, data.button)
            mouseMove(target, target.width / 2, target.height / 2)
            tryCompare(d, "later_hovered", data.later)
            tryCompare(d, "install_hovered", data.install)
            compare(d.install_pressed, false)
            compare(d.window_width, 1280)
            compare(d.window_height, 800)
        }

        // The install button's icon sits on the half pixel (11.5 px) and the
        // spinner at 12 px of the 40 px button; both buttons' labels span
        // their button's whole height.
        function test_update_install_contents_data() {
            return [
                { tag: "offered", busy: false, part: "update_install_icon", y: 11.5 },
                { tag: "job running", busy: true, part: "update_spinner", y: 12 },
            ]
        }
        function test_update_install_contents(data) {
            UiState.update_busy = data.busy
            var d = open(update_dialog, 1280, 800)
            var install = findChild(d, "update_install")
            var part = findChild(install, data.part)
            verify(part.active)
            compare(part.mapToItem(install, 0, 0).y, data.y)
            var later = findChild(d, "update_later")
            var labels = [[install, findChild(install, "update_install_label")],
                          [later, findChild(later, "dialog_button_label")]]
            for (var [button, label] of labels) {
                compare(label.mapToItem(button, 0, 0).y, 0)
                compare(label.height, 40)
                compare(label.verticalAlignment, Text.AlignVCenter)
            }
        }

        // The update dialog only dims the window: a press beside its card
        // reaches the window below, which keeps the keyboard focus.
        function test_update_dialog_leaves_the_window_usable() {
            var below = createTemporaryObject(window_below, root)
            below.forceActiveFocus()
            var d = open(update_dialog, 1280, 800)
            verify(below.activeFocus)
            mouseClick(d, 5, 5)
            compare(below.clicks, 1)
            verify(UiState.update_available)
            // A press on the card stays on the card.
            mouseClick(findChild(d, "dialog_card"), 5, 5)
            compare(below.clicks, 1)
        }

        function test_update_escape_keeps_it_open() {
            var d = open(update_dialog, 1280, 800)
            keyClick(Qt.Key_Escape)
            verify(UiState.update_available)
        }

        function test_client_fields_data() {
            return [
                { tag: "full record", changes: {}, values: ["lea@exemple.fr", "Boulangerie Martin  ·  SIREN 123456789",
                  "01 02 03 04 05", "Lyon (France)", "Non", "3  ·  dernier le \u206812/11/2026\u2069", "a.fr, b.fr"], sites: "Sites (2)" },
                { tag: "siren without company", changes: { societe: "" }, index: 1, value: "  ·  SIREN 123456789" },
                { tag: "neither company nor siren", changes: { societe: "", siren: "" }, index: 1, value: "—" },
                { tag: "no message", changes: { messages_count: 0, messages_last: "" }, index: 5, value: "0" },
                // A date with its time is two number runs: isolated, a right-to-left line keeps them in order.
                { tag: "last message with its time", changes: { messages_last: "12/03/2025 14:05" }, index: 5,
                  value: "3  ·  dernier le \u206812/03/2025 14:05\u2069" },
                { tag: "no site", changes: { sites_count: 0, sites: "" }, index: 6, value: "—", sites: "Sites (0)" },
                { tag: "only spaces kept", changes: { telephone: "   " }, index: 2, value: "   " },
            ]
        }
        function test_client_fields(data) {
            set_card(data.changes)
            var d = open(client_card, 1280, 800)
            if (data.values) {
                for (var i = 0; i < data.values.length; ++i)
                    compare(findChild(findChild(d, "client_field_" + i), "field_value").text, data.values[i])
            } else {
                compare(findChild(findChild(d, "client_field_" + data.index), "field_value").text, data.value)
            }
            if (data.sites) compare(findChild(d, "client_field_6").label, data.sites)
            compare(findChild(d, "client_card_name").text, "Léa Martin")
        }

        // The caption and the name stand as a pair at the exact middle of
        // the header beside the 42 px chip, half pixels kept.
        function test_client_card_titles_centred_data() {
            return [
                { tag: "short name", name: "Léa Martin", rtl: false },
                { tag: "name cut on its line", name: "Léa Martin ".repeat(30), rtl: false },
                { tag: "right to left", name: "לאה מרטין", rtl: true },
            ]
        }
        function test_client_card_titles_centred(data) {
            set_card({ name: data.name })
            UiState.right_to_left = data.rtl
            var d = open(client_card, 1280, 800)
            var titles = findChild(d, "client_card_titles")
            var header = titles.parent
            compare(header.height, Math.max(42, titles.implicitHeight))
            compare(titles.y, (header.height - titles.height) / 2)
            UiState.right_to_left = false
        }

        // A field row asks for its 150 px caption, the 10 px gap and its
        // value's width; the notice for its text's width with the icon and
        // paddings around it, and for at least those 44 px.
        function test_client_card_parts_report_their_width() {
            set_card({ resiliation: 1 })
            var d = open(client_card, 1280, 800)
            var field = findChild(d, "client_field_0")
            var value = findChild(field, "field_value")
            verify(value.implicitWidth > 20)
            compare(field.implicitWidth, 160 + value.implicitWidth)
            var notice = findChild(d, "client_card_notice").item
            var words = null
            for (var i = 0; i < notice.children.length; ++i)
                if (notice.children[i].text !== undefined) words = notice.children[i]
            verify(words.implicitWidth > 100)
            compare(notice.implicitWidth, words.implicitWidth + 44)
            compare(notice.Layout.minimumWidth, 44)
        }

        function test_client_notice_data() {
            return [
                { tag: "asked to cancel", resiliation: 1, notice: true },
                { tag: "not asked", resiliation: 0, notice: false },
                { tag: "other state", resiliation: 2, notice: false },
            ]
        }
        function test_client_notice(data) {
            set_card({ resiliation: data.resiliation })
            var d = open(client_card, 1280, 800)
            compare(findChild(d, "client_card_notice").active, data.notice)
            var name_row = findChild(d, "client_card_name")
            var first = findChild(d, "client_field_0")
            // no gap is left where the notice is absent
            var gap = first.mapToItem(d, 0, 0).y - (name_row.mapToItem(d, 0, 0).y)
            if (data.notice) verify(gap > 60)
            else verify(gap < 60)
        }

        // "Se connecter à ce compte", waiting while a connection is being
        // opened, is drawn as one picture at half opacity: its red glow never
        // shows through the face, which reads as the ready button halved over
        // the white panel.
        function test_waiting_connect_button_fades_as_one_picture() {
            UiState.dark = false
            set_card({})
            var d = open(client_card, 1280, 800)
            var button = findChild(d, "client_card_connect")
            waitForRendering(d)
            var ready = grabImage(d)
            UiState.admin_connecting_email = "paul@exemple.fr"
            tryCompare(button, "opacity", 0.5)
            waitForRendering(d)
            var waiting = grabImage(d)
            var at = [[3, 20], [button.width - 3, 20], [button.width / 2, 2], [button.width / 2, 38]]
            for (var i = 0; i < at.length; ++i) {
                var p = button.mapToItem(d, at[i][0], at[i][1])
                var lit = ready.pixel(p.x, p.y), faded = waiting.pixel(p.x, p.y)
                var want = [0.5 * lit.r + 0.5, 0.5 * lit.g + 0.5, 0.5 * lit.b + 0.5], seen = [faded.r, faded.g, faded.b]
                for (var c = 0; c < 3; ++c)
                    verify(Math.abs(seen[c] - want[c]) < 0.012, "at " + at[i] + ": " + faded + " for " + want)
            }
        }

        // A card taller than the window allows (twenty sites and the line
        // for the others, in a window of the program's least height) is
        // capped at H - 60 and lets its content run past the lower edge: the
        // part of an action below the edge is still drawn and still answers.
        function test_tall_card_keeps_its_actions() {
            var lines = []
            for (var i = 0; i < 20; ++i) lines.push("site-" + i + ".fr")
            lines.push("et 4 autres")
            set_card({ sites_count: 24, sites: lines.join("\n") })
            var d = open(client_card, 1024, 680)
            var card = findChild(d, "dialog_card")
            compare(card.height, 620)
            var crm = findChild(d, "client_card_crm")
            var bottom = crm.mapToItem(d, crm.width / 2, crm.height - 2)
            var edge = card.y + card.height
            verify(bottom.y > edge && bottom.y < d.height, "below the panel, inside the window: " + bottom.y + " / " + edge)
            mouseClick(d, bottom.x, bottom.y)
            compare(link_spy.count, 1)
            compare(UiState.client_card_open, true)
            compare(card.clip, false)
        }

        function test_client_actions_data() {
            return [
                { tag: "close", button: "client_card_close", changes: {}, busy: false, open: false, links: 0, connects: 0 },
                { tag: "crm", button: "client_card_crm", changes: {}, busy: false, open: true, links: 1, connects: 0 },
                { tag: "crm without address", button: "client_card_crm", changes: { crm_url: "" }, busy: false, open: true, links: 0, connects: 0 },
                { tag: "connect", button: "client_card_connect", changes: {}, busy: false, open: false, links: 0, connects: 1 },
                { tag: "connect while connecting", button: "client_card_connect", changes: {}, busy: true, open: true, links: 0, connects: 0 },
                { tag: "inside the panel", button: "client_card_name", changes: {}, busy: false, open: true, links: 0, connects: 0 },
                { tag: "scrim", button: "dialog_backdrop", changes: {}, busy: false, open: false, links: 0, connects: 0 },
            ]
        }
        function test_client_actions(data) {
            set_card(data.changes)
            UiState.admin_connecting_email = data.busy ? "paul@exemple.fr" : ""
            var d = open(client_card, 1280, 800)
            var target = findChild(d, data.button)
            if (data.button === "dialog_backdrop") mouseClick(target, 5, 5)
            else mouseClick(target)
            compare(UiState.client_card_open, data.open)
            compare(link_spy.count, data.links)
            if (data.links) compare(link_spy.signalArguments[0][0], "https://crm.pivomark.fr/c/12")
            compare(connect_spy.count, data.connects)
            if (data.connects) compare(connect_spy.signalArguments[0][0], "lea@exemple.fr")
        }

        // The quiet buttons' icon sits at 11.5 px in the 40 px button and
        // their labels follow the reading direction inside their cells,
        // while the row keeps its order against the right edge.
        function test_client_quiet_buttons_data() {
            return [
                { tag: "left to right", rtl: false, align: Text.AlignLeft },
                { tag: "right to left", rtl: true, align: Text.AlignRight },
            ]
        }
        function test_client_quiet_buttons(data) {
            UiState.right_to_left = data.rtl
            var d = open(client_card, 1280, 800)
            var close = findChild(d, "client_card_close")
            var crm = findChild(d, "client_card_crm")
            var icon = findChild(crm, "dialog_button_icon")
            compare(icon.mapToItem(crm, 0, 0).y, 11.5)
            compare(icon.height, 17)
            for (var b of [close, crm])
                compare(findChild(b, "dialog_button_label").horizontalAlignment, data.align)
            verify(close.mapToItem(d, 0, 0).x < crm.mapToItem(d, 0, 0).x)
        }

        function test_client_card_follows_a_new_record() {
            var d = open(client_card, 1280, 800)
            set_card({ name: "Paul Durand" })
            compare(findChild(d, "client_card_name").text, "Paul Durand")
        }
    }
}
