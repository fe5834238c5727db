import QtQuick
import QtTest
import Pivomark

// The admin screen: the live status line's precedence, the three live
// tabs' inputs and selection, the chosen tab's empty list, the message
// line, the refresh and search buttons while their request runs (spinner,
// no click), the search status line, the results area's placeholder and
// no-result block, and the alignment.
Item {
    id: root
    width: 1032
    height: 700

    Component {
        id: page_component
        AdminAccessScreen { anchors.fill: parent }
    }

    SignalSpy { id: spy; target: UiState }
    Component { id: probe_component; TextEdit { textFormat: TextEdit.PlainText } }

    TestCase {
        name: "PageAdmin"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.compact = false
            UiState.right_to_left = false
            UiState.admin_live_error = ""
            UiState.admin_live_updated_at = ""
            UiState.admin_live_loading = false
            UiState.admin_searching = false
            UiState.admin_search_status = ""
            UiState.admin_live_web_on_progress = 0
            UiState.admin_live_rerezez_platforms = ""
            UiState.admin_live_web_count = 0
            UiState.admin_live_rerezez_count = 0
            UiState.admin_live_running_count = 0
            UiState.admin_live_tab = "web"
            UiState.admin_search_text = ""
            UiState.admin_live_platforms = ""
        }
        function init() { reset(); spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }
        function make() { return createTemporaryObject(page_component, root) }

        function test_live_status_data() {
            return [
                { tag: "notice wins", notice: "Serveur en maintenance", at: "12:00:05", dark: false,
                  text: "Serveur en maintenance", color: "#b45309" },
                { tag: "notice dark", notice: "Serveur en maintenance", at: "", dark: true,
                  text: "Serveur en maintenance", color: "#fcd34d" },
                { tag: "updated", notice: "", at: "12:00:05", dark: false,
                  text: "Mis à jour à 12:00:05 · actualisation automatique toutes les 15 secondes", color: "#94a3b8" },
                { tag: "nothing yet", notice: "", at: "", dark: false, text: "Chargement…", color: "#94a3b8" },
                { tag: "nothing yet dark", notice: "", at: "", dark: true, text: "Chargement…", color: "#6f7a93" },
            ]
        }
        function test_live_status(row) {
            UiState.admin_live_error = row.notice
            UiState.admin_live_updated_at = row.at
            UiState.dark = row.dark
            var status = findChild(make(), "admin_live_status")
            compare(status.text, row.text)
            compare(String(status.color), row.color)
        }

        function test_tabs_data() {
            return [
                { tag: "no one on the progress page", progress: 0, platforms: "",
                  subtitles: ["", "Windows", "comme sur le site"] },
                { tag: "negative count", progress: -2, platforms: "",
                  subtitles: ["", "Windows", "comme sur le site"] },
                { tag: "one on the progress page", progress: 1, platforms: "Linux 2 · macOS 1",
                  subtitles: ["1 sur la page Progression", "Linux 2 · macOS 1", "comme sur le site"] },
            ]
        }
        function test_tabs(row) {
            UiState.admin_live_web_on_progress = row.progress
            UiState.admin_live_rerezez_platforms = row.platforms
            UiState.admin_live_web_count = 4
            UiState.admin_live_rerezez_count = 3
            UiState.admin_live_running_count = 2
            var page = make()
            var keys = ["web", "rerezez", "running"]
            var counts = [4, 3, 2]
            // Green for the website, indigo for the program, cyan for the running jobs.
            var accents = ["#16a34a", "#4f46e5", "#0891b2"]
            for (var i = 0; i < 3; ++i) {
                var tab = findChild(page, "live_tab_" + keys[i])
                compare(tab.key, keys[i])
                compare(String(tab.accent), accents[i], keys[i])
                compare(tab.subtitle, row.subtitles[i], keys[i])
                compare(tab.count, counts[i], keys[i])
                compare(findChild(tab, "live_tab_subtitle").active, row.subtitles[i] !== "", keys[i])
            }
        }

        function test_tab_click_selects_it() {
            var page = make()
            verify(findChild(page, "live_tab_web").active)
            mouseClick(findChild(page, "live_tab_running"))
            compare(UiState.admin_live_tab, "running")
            verify(findChild(page, "live_tab_running").active)
            verify(!findChild(page, "live_tab_web").active)
            var chosen = findChild(findChild(page, "live_tab_running"), "live_tab_face")
            var other = findChild(findChild(page, "live_tab_web"), "live_tab_face")
            compare(String(chosen.color), "#eef0ff")
            compare(chosen.border.width, 2)
            compare(String(chosen.border.color), "#4f46e5")
            compare(other.border.width, 1)
        }

        // Screen readers meet each live tab as its icon and two texts, the
        // count and the label; the card itself carries no role of its own.
        function test_live_tabs_expose_their_icon_and_two_texts() {
            UiState.admin_live_web_count = 4
            UiState.admin_live_rerezez_count = 3
            UiState.admin_live_running_count = 2
            var page = make()
            var want = [["web", "4", "Connecté(s) au site"], ["rerezez", "3", "Connecté(s) au logiciel"],
                        ["running", "2", "En cours"]]
            want.forEach(function(w) {
                var tab = findChild(page, "live_tab_" + w[0])
                compare(tab.Accessible.role, Accessible.NoRole, w[0])
                compare(tab.Accessible.name, "", w[0])
                compare(findChild(tab, "live_tab_count").Accessible.role, Accessible.StaticText)
                compare(findChild(tab, "live_tab_count").Accessible.name, w[1])
                compare(findChild(tab, "live_tab_title").Accessible.role, Accessible.StaticText)
                compare(findChild(tab, "live_tab_title").Accessible.name, w[2])
                var pictures = []
                var walk = function(item) {
                    if (item.Accessible.role === Accessible.Graphic) pictures.push(item)
                    for (var i = 0; i < item.children.length; ++i) walk(item.children[i])
                }
                walk(tab)
                compare(pictures.length, 1, w[0] + ": one picture, the icon")
            })
        }

        function test_live_list_of_the_chosen_tab_data() {
            return [
                { tag: "web", tab: "web", empty: "Aucun client connecté au site en ce moment." },
                { tag: "program", tab: "rerezez", empty: "Aucun client connecté au logiciel en ce moment." },
                { tag: "running", tab: "running", empty: "Aucun référencement, mise à jour ou sitemap en cours." },
                { tag: "no such tab", tab: "", empty: "" },
                { tag: "a word every object knows", tab: "toString", empty: "" },
                { tag: "another one", tab: "constructor", empty: "" },
            ]
        }
        function test_live_list_of_the_chosen_tab(row) {
            failOnWarning(/TypeError/)
            UiState.admin_live_tab = row.tab
            var page = make()
            var empty = findChild(page, "admin_live_empty")
            compare(empty.active, row.empty !== "")
            if (row.empty !== "") compare(empty.item.text, row.empty)
            compare(findChild(page, "admin_live_rows").count, 0)
        }

        function test_tabs_stay_one_card_high() {
            UiState.admin_live_web_on_progress = 3
            UiState.admin_live_rerezez_platforms = "Windows 12 · macOS 4 · Linux 2 · autre système 1 · ".repeat(6)
            var page = make()
            var tabs = ["live_tab_web", "live_tab_rerezez", "live_tab_running"]
            for (var i = 0; i < 3; ++i) {
                var tab = findChild(page, tabs[i])
                compare(tab.height, 74, tabs[i])
                compare(findChild(tab, "live_tab_title").lineCount, 1, tabs[i])
            }
            var long_hint = findChild(findChild(page, "live_tab_rerezez"), "live_tab_subtitle").item
            compare(long_hint.lineCount, 1)
            verify(long_hint.truncated, "a long hint is cut with an ellipsis")
            var web = findChild(page, "live_tab_web")
            var app = findChild(page, "live_tab_rerezez")
            tryVerify(function() { return app.x - (web.x + web.width) === 10 }, 5000, "the cards stand 10 px apart")
        }

        function test_refresh_button_stays_centred_beside_the_status() {
            var page = make()
            var button = findChild(page, "admin_refresh_button")
            var title = findChild(page, "admin_live_title")
            var status = findChild(page, "admin_live_status")
            UiState.admin_live_error = "Le service de suivi en direct ne répond pas pour le moment. ".repeat(8)
            verify(status.lineCount > 1)
            tryVerify(function() {
                var texts_top = title.mapToItem(page.contentItem, 0, 0).y
                var texts_bottom = status.mapToItem(page.contentItem, 0, status.height).y
                var button_middle = button.mapToItem(page.contentItem, 0, 0).y + button.height / 2
                return Math.abs(button_middle - (texts_top + texts_bottom) / 2) <= 0.5
            }, 5000, "the button is centred on the title and the wrapped status")
        }

        // The live and search panels keep their content 18 px inside their
        // borders, so no text or button touches an edge.
        function test_panels_keep_an_inset_of_eighteen_pixels_data() {
            return [
                { tag: "live title", card: "admin_live_card", item: "admin_live_title", side: "start" },
                { tag: "refresh button", card: "admin_live_card", item: "admin_refresh_button", side: "end" },
                { tag: "search field", card: "admin_search_card", item: "admin_search_field", side: "start" },
                { tag: "search button", card: "admin_search_card", item: "admin_search_button", side: "end" },
            ]
        }
        function test_panels_keep_an_inset_of_eighteen_pixels(row) {
            var page = make()
            var card = findChild(page, row.card), item = findChild(page, row.item)
            var at = item.mapToItem(card, 0, 0)
            if (row.side === "start") compare(at.x, 18)
            else compare(card.width - (at.x + item.width), 18)
            verify(at.y >= 16, "clear of the top border")
        }

        function test_live_message_line() {
            var page = make()
            var line = findChild(page, "admin_live_platforms")
            var list = findChild(page, "admin_live_list")
            var without = list.y
            compare(line.active, false)
            UiState.admin_live_platforms = "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · TOTAL 6"
            compare(line.active, true)
            compare(line.item.text, "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · TOTAL 6")
            verify(list.y > without, "the list moves under the line")
            UiState.admin_live_platforms = ""
            compare(line.active, false)
            compare(list.y, without)
        }

        // In Hebrew the counts read from the right, in their order, the
        // translated total last, leftmost; each count keeps "WEB 3" whole.
        // A text editor with the line's text and font tells where each
        // count is drawn.
        function test_live_message_reads_in_the_line_direction_data() {
            return [
                { tag: "left to right", rtl: false, total: "TOTAL 6" },
                { tag: "right to left", rtl: true, total: "סה״כ 6" },
            ]
        }
        function test_live_message_reads_in_the_line_direction(row) {
            UiState.right_to_left = row.rtl
            UiState.admin_live_platforms = "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · " + row.total
            var page = make()
            var line = findChild(page, "admin_live_platforms").item
            var probe = createTemporaryObject(probe_component, root, { text: line.text, font: line.font })
            // Inside a word, where the caret has one place whatever the
            // direction around it.
            var at = function(word) { return probe.positionToRectangle(line.text.indexOf(word) + 1).x }
            var words = ["WEB", "WINDOWS", "MAC", "LINUX", row.total.split(" ")[0]]
            for (var i = 1; i < words.length; ++i) {
                if (row.rtl) verify(at(words[i]) < at(words[i - 1]), words[i] + " left of " + words[i - 1])
                else verify(at(words[i]) > at(words[i - 1]), words[i] + " right of " + words[i - 1])
            }
            verify(probe.positionToRectangle(line.text.indexOf("WEB 3") + 4).x > at("WEB"), "the count follows its word")
        }

        function test_results_area_data() {
            return [
                { tag: "no search yet", loading: false, placeholder: false, none: true },
                { tag: "first search running", loading: true, placeholder: true, none: false },
            ]
        }
        function test_results_area(row) {
            UiState.admin_searching = row.loading
            var page = make()
            compare(findChild(page, "admin_search_placeholder").active, row.placeholder)
            var none = findChild(page, "admin_no_result")
            compare(none.active, row.none)
            if (row.none) {
                compare(findChild(none.item, "empty_title").text, "Aucun client trouvé")
                UiState.ui_lang = "en"
                compare(findChild(none.item, "empty_title").text, "No customer found")
            }
        }

        function test_buttons_while_their_request_runs_data() {
            return [
                { tag: "refresh idle", button: "admin_refresh_button", signal: "refresh_admin_live_view", busy: "", count: 1, size: 15 },
                { tag: "refresh running", button: "admin_refresh_button", signal: "refresh_admin_live_view", busy: "admin_live_loading", count: 0, size: 14 },
                { tag: "search idle", button: "admin_search_button", signal: "search_admin_clients", busy: "", count: 1, size: 17 },
                { tag: "search running", button: "admin_search_button", signal: "search_admin_clients", busy: "admin_searching", count: 0, size: 16 },
            ]
        }
        function test_buttons_while_their_request_runs(row) {
            if (row.busy !== "") UiState[row.busy] = true
            var page = make()
            var button = findChild(page, row.button)
            var face = findChild(button, "button_face")
            var resting = String(face.color)
            spy.signalName = row.signal
            spy.clear()
            mouseMove(button, button.width / 2, button.height / 2)
            compare(findChild(button, "button_busy").active, row.busy !== "", "the spinner while it runs")
            if (row.size) {
                var part = findChild(button, row.busy !== "" ? "button_busy" : "button_icon")
                compare(part.width, row.size)
                compare(part.height, row.size)
                fuzzyCompare(part.mapToItem(button, 0, 0).y, (button.height - row.size) / 2, 0.5, "centred in the button")
            }
            if (row.count === 0) {
                compare(button.hovered, false, "a busy button takes no hover")
                compare(String(face.color), resting)
                if (button.kind === "primary") compare(findChild(button, "button_glow").blur, 8)
            }
            compare(findChild(button, "button_touch").cursorShape, Qt.PointingHandCursor, "the hand, busy or not")
            mouseClick(button)
            compare(spy.count, row.count)
        }

        function test_search_status_and_enter() {
            UiState.admin_search_status = "3 résultats · 12 clients actifs"
            var page = make()
            var status = findChild(page, "admin_search_status")
            compare(status.text, "3 résultats · 12 clients actifs")
            UiState.admin_searching = true
            compare(status.text, "Recherche…")
            UiState.admin_searching = false
            spy.signalName = "search_admin_clients"
            spy.clear()
            var field = findChild(page, "admin_search_field")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(UiState.admin_search_text, "a")
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
        }

        function test_compact_widens_the_status_line() {
            var page = make()
            var status = findChild(page, "admin_search_status")
            var wide = status.width
            UiState.compact = true
            compare(status.width, wide + 32)
        }

        function test_alignment_data() {
            return [{ tag: "left to right", rtl: false, align: Text.AlignLeft },
                    { tag: "right to left", rtl: true, align: Text.AlignRight }]
        }
        function test_alignment(row) {
            UiState.right_to_left = row.rtl
            var page = make()
            var names = ["admin_title", "admin_description", "admin_live_title", "admin_live_status", "admin_search_status"]
            for (var i = 0; i < names.length; ++i)
                compare(findChild(page, names[i]).horizontalAlignment, row.align, names[i])
        }
    }
}
