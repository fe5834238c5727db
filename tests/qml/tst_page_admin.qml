import QtQuick
import QtQuick.Layouts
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
        AdminPage { anchors.fill: parent }
    }

    SignalSpy { id: spy; target: UiState }

    TestCase {
        name: "PageAdmin"
        when: windowShown

        function reset() {
            root.width = 1032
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
            UiState.admin_live_platforms = ""
            UiState.admin_live_web_count = 0
            UiState.admin_live_rerezez_count = 0
            UiState.admin_live_running_count = 0
            UiState.admin_live_tab = "web"
            UiState.admin_search_text = ""
            UiState.admin_live_message = ""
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
                  hints: ["", "Windows", "comme sur le site"] },
                { tag: "negative count", progress: -2, platforms: "",
                  hints: ["", "Windows", "comme sur le site"] },
                { tag: "one on the progress page", progress: 1, platforms: "Linux 2 · macOS 1",
                  hints: ["1 sur la page Progression", "Linux 2 · macOS 1", "comme sur le site"] },
            ]
        }
        function test_tabs(row) {
            UiState.admin_live_web_on_progress = row.progress
            UiState.admin_live_platforms = row.platforms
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
                compare(tab.hint, row.hints[i], keys[i])
                compare(tab.count, counts[i], keys[i])
                compare(findChild(tab, "live_tab_detail").active, row.hints[i] !== "", keys[i])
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
                compare(findChild(tab, "live_tab_label").Accessible.role, Accessible.StaticText)
                compare(findChild(tab, "live_tab_label").Accessible.name, w[2])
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

        // The tabs stay one card high and cut none of their texts: a label
        // too long for its tab goes on a second line, and a tab is never
        // narrower than its count, its hint on one line and its label on two.
        function test_tabs_stay_one_card_high_and_keep_their_texts_data() {
            return [
                { tag: "French", lang: "fr", width: 1000 },
                { tag: "German", lang: "de", width: 720 },
                { tag: "Japanese", lang: "ja", width: 720 },
            ]
        }
        function test_tabs_stay_one_card_high_and_keep_their_texts(row) {
            UiState.ui_lang = row.lang
            UiState.admin_live_web_on_progress = 3
            UiState.admin_live_platforms = "Windows 12 · Mac 4 · Linux 2 · Autre 1"
            var page = make()
            page.anchors.fill = undefined
            page.width = row.width
            var tabs = ["live_tab_web", "live_tab_rerezez", "live_tab_running"]
            for (var i = 0; i < 3; ++i) {
                var tab = findChild(page, tabs[i])
                compare(tab.height, 74, tabs[i])
                verify(tab.width >= tab.Layout.minimumWidth - 0.5, tabs[i] + " at least its least width")
                var label = findChild(tab, "live_tab_label")
                var hint = findChild(tab, "live_tab_detail").item
                verify(label.lineCount <= 2, tabs[i] + ": " + label.lineCount + " lines")
                compare(hint.lineCount, 1)
                for (const text of [label, hint, findChild(tab, "live_tab_count")]) {
                    verify(!text.truncated, "cut: " + text.text)
                    verify(text.contentWidth <= text.width + 0.5, text.text + " wider than its column")
                    var bottom = text.mapToItem(tab, 0, text.height).y
                    verify(text.mapToItem(tab, 0, 0).y >= 0 && bottom <= 74 + 0.5, text.text + " outside the card")
                }
            }
            var web = findChild(page, "live_tab_web")
            var app = findChild(page, "live_tab_rerezez")
            tryVerify(function() { return app.x - (web.x + web.width) === 10 }, 5000, "the cards stand 10 px apart")
        }

        // The chosen tab's notice and its list are two cells of the live panel,
        // 12 px apart even while the list is empty; a key that is none of the
        // tabs leaves the panel ending after its tabs.
        function test_live_panel_cells_data() {
            return [
                { tag: "empty web list", tab: "web", notice: true, list: true },
                { tag: "no such tab", tab: "", notice: false, list: false },
            ]
        }
        function test_live_panel_cells(row) {
            UiState.admin_live_tab = row.tab
            var page = make()
            var card = findChild(page, "admin_live_card")
            var notice = findChild(page, "admin_live_empty")
            var list = findChild(page, "admin_live_list")
            var tabs = findChild(page, "live_tab_web").parent
            compare(notice.active, row.notice)
            compare(list.visible, row.list)
            if (row.list) {
                compare(list.height, 0)
                compare(notice.y, tabs.y + tabs.height + 12)
                compare(list.y, notice.y + notice.height + 12)
                compare(card.height, list.y)
            } else {
                compare(card.height, tabs.y + tabs.height)
            }
        }

        // A tab reports its texts' height (never under the badge's 42 px),
        // and the row of tabs makes it 74 px high.
        function test_tab_reports_the_height_of_its_texts() {
            var page = make()
            var web = findChild(page, "live_tab_web")
            verify(web.implicitHeight >= 42 && web.implicitHeight < 74, "natural height " + web.implicitHeight)
            compare(web.Layout.minimumHeight, web.implicitHeight)
            compare(web.height, 74)
            // The lines centred as a block, the free height split equally,
            // with and without the detail line.
            var app = findChild(page, "live_tab_rerezez")
            for (var tab of [web, app]) {
                var lines = findChild(tab, "live_tab_count").parent
                compare(lines.y, (74 - lines.height) / 2)
            }
        }

        // The tabs are as wide as their texts ask, and share out the room
        // left; a card never narrows below its icon and paddings and the
        // width that keeps its label on two lines.
        function test_tabs_take_the_width_of_their_texts() {
            UiState.admin_live_platforms = "Windows 12 · macOS 4 · Linux 2"
            var page = make()
            var web = findChild(page, "live_tab_web")
            var app = findChild(page, "live_tab_rerezez")
            var running = findChild(page, "live_tab_running")
            tryVerify(function() { return running.x + running.width > web.x + 400 }, 5000, "the row is laid out")
            verify(app.implicitWidth > web.implicitWidth, "the longer hint asks for more")
            verify(app.width > web.width, "the tab with the longer hint is wider")
            var cards = [web, app, running]
            for (var i = 0; i < 3; ++i)
                verify(cards[i].width >= cards[i].implicitWidth, "room enough: no text of tab " + i + " is cut")
            fuzzyCompare(running.x + running.width - web.x, findChild(page, "admin_live_card").width, 1)
            verify(web.Layout.minimumWidth > 80 && web.Layout.minimumWidth < web.implicitWidth, web.Layout.minimumWidth)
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

        // The live and search panels have no inner padding: their rows are
        // as wide as the panel and start at its edges, and the search panel
        // ends with its status line.
        function test_panels_have_no_inner_padding_data() {
            return [
                { tag: "live title", card: "admin_live_card", item: "admin_live_title", side: "start", top: true },
                { tag: "refresh button", card: "admin_live_card", item: "admin_refresh_button", side: "end", top: false },
                { tag: "live tabs", card: "admin_live_card", item: "live_tab_web", side: "start", top: false },
                { tag: "live tab row end", card: "admin_live_card", item: "live_tab_running", side: "end", top: false },
                { tag: "search field", card: "admin_search_card", item: "admin_search_field", side: "start", top: true },
                { tag: "search button", card: "admin_search_card", item: "admin_search_button", side: "end", top: true },
                { tag: "search status", card: "admin_search_card", item: "admin_search_status", side: "both", top: false, last: true },
            ]
        }
        function test_panels_have_no_inner_padding(row) {
            var page = make()
            var card = findChild(page, row.card), item = findChild(page, row.item)
            tryVerify(function() { return item.width > 0 }, 5000, "laid out")
            var at = item.mapToItem(card, 0, 0)
            if (row.side !== "end") fuzzyCompare(at.x, 0, 0.01)
            if (row.side !== "start") fuzzyCompare(card.width - (at.x + item.width), 0, 0.01)
            if (row.top) compare(at.y, 0)
            if (row.last) compare(card.height, at.y + item.height)
        }

        function test_live_message_line() {
            var page = make()
            var line = findChild(page, "admin_live_message")
            var list = findChild(page, "admin_live_list")
            var without = list.y
            compare(line.active, false)
            UiState.admin_live_message = "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · TOTAL 6"
            compare(line.active, true)
            compare(line.item.text, "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · TOTAL 6")
            verify(list.y > without, "the list moves under the line")
            UiState.admin_live_message = ""
            compare(line.active, false)
            compare(list.y, without)
        }

        // The line shows the counts as the live view wrote them, in either
        // reading direction, from the reading side.
        function test_live_message_shows_the_counts_unchanged_data() {
            return [
                { tag: "left to right", rtl: false, total: "TOTAL 6", align: Text.AlignLeft },
                { tag: "right to left", rtl: true, total: "סה״כ 6", align: Text.AlignRight },
            ]
        }
        function test_live_message_shows_the_counts_unchanged(row) {
            UiState.right_to_left = row.rtl
            UiState.admin_live_message = "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · " + row.total
            var page = make()
            var line = findChild(page, "admin_live_message").item
            compare(line.text, "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · " + row.total)
            compare(line.horizontalAlignment, row.align)
            compare(line.wrapMode, Text.NoWrap)
            compare(line.elide, Text.ElideNone)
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
                { tag: "refresh idle", button: "admin_refresh_button", signal: "admin_live_refresh", busy: "", count: 1, size: 15,
                  hovered: "refresh_hovered", pressed: "" },
                { tag: "refresh running", button: "admin_refresh_button", signal: "admin_live_refresh", busy: "admin_live_loading", count: 0, size: 14,
                  hovered: "refresh_hovered", pressed: "" },
                { tag: "search idle", button: "admin_search_button", signal: "admin_search", busy: "", count: 1, size: 17,
                  hovered: "search_hovered", pressed: "search_pressed" },
                { tag: "search running", button: "admin_search_button", signal: "admin_search", busy: "admin_searching", count: 0, size: 16,
                  hovered: "search_hovered", pressed: "search_pressed" },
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
                // Centred to the half pixel: 8.5 px or 9 px down in the 32 px
                // button, 11.5 px or 12 px in the 40 px one.
                compare(part.mapToItem(button, 0, 0).y, (button.height - row.size) / 2, "centred in the button")
            }
            compare(page[row.hovered], row.count === 1, "the page's hover flag, false while busy")
            if (row.pressed !== "") {
                mousePress(button)
                compare(page[row.pressed], row.count === 1, "the page's pressed flag, false while busy")
                mouseRelease(button)
                compare(page[row.pressed], false)
                spy.clear()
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
            spy.signalName = "admin_search"
            spy.clear()
            var field = findChild(page, "admin_search_field")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(UiState.admin_search_text, "a")
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
        }

        // The header panel: 32 px in from the sides (16 in compact mode), its
        // badge at the top of the 16/14 px paddings, its texts centred on the
        // badge while shorter than it; 72 px high with a one-line subtitle,
        // the texts' height and 28 px once the subtitle wraps.
        function test_header_panel_box_data() {
            return [
                { tag: "one-line subtitle", width: 3000, compact: false, side: 32, one_line: true },
                { tag: "wrapping subtitle", width: 1032, compact: false, side: 32, one_line: false },
                { tag: "compact", width: 1032, compact: true, side: 16, one_line: false },
            ]
        }
        function test_header_panel_box(row) {
            root.width = row.width
            UiState.compact = row.compact
            var page = make()
            var card = findChild(page, "admin_header_card")
            var badge = findChild(page, "admin_header_badge")
            var texts = findChild(page, "admin_title").parent
            compare(card.x, row.side)
            compare(card.width, row.width - 2 * row.side)
            compare(Qt.rect(badge.x, badge.y, badge.width, badge.height), Qt.rect(16, 14, 44, 44))
            compare(texts.x, 16 + 44 + 12)
            compare(texts.width, card.width - texts.x - 16)
            // The column is laid out again once the page has its width.
            waitForItemPolished(texts)
            if (row.one_line) {
                verify(texts.implicitHeight < 44, "title and one subtitle line: " + texts.implicitHeight)
                compare(card.height, 72)
                compare(texts.y + texts.height / 2, 14 + 22)
            } else {
                verify(texts.implicitHeight > 44, "the subtitle wraps: " + texts.implicitHeight)
                compare(card.height, texts.implicitHeight + 28)
                compare(texts.y, 14)
            }
        }

        function test_compact_widens_the_status_line() {
            var page = make()
            var status = findChild(page, "admin_search_status")
            var wide = status.width
            UiState.compact = true
            compare(status.width, wide + 32)
        }

        // The page's button labels are its own two messages.
        function test_button_labels_data() {
            return [
                { tag: "french", lang: "fr", refresh: "Actualiser", search: "Rechercher" },
                { tag: "english", lang: "en", refresh: "Refresh", search: "Search" },
            ]
        }
        function test_button_labels(row) {
            UiState.ui_lang = row.lang
            var page = make()
            compare(page.refresh_label, row.refresh)
            compare(page.search_label, row.search)
            compare(findChild(page, "admin_refresh_button").text, row.refresh)
            compare(findChild(page, "admin_search_button").text, row.search)
        }

        // The page is as wide as its widest panel or row needs, no wider: a
        // long one-line message widens it, the window then scrolls sideways.
        function test_least_width_follows_the_widest_panel() {
            var page = make()
            var live = findChild(page, "admin_live_card")
            var narrow = page.content_min_width
            compare(narrow, 2 * 32 + Math.max(findChild(page, "admin_header_card").least_width, live.least_width,
                                              findChild(page, "admin_search_card").least_width,
                                              findChild(page, "admin_results").least_width))
            UiState.admin_live_message = "WEB 3 · WINDOWS 2 · MAC 1 · LINUX 0 · TOTAL 6 · ".repeat(8)
            var line = findChild(page, "admin_live_message").item
            tryCompare(page, "content_min_width", 2 * 32 + Math.ceil(line.implicitWidth))
            page.anchors.fill = undefined
            page.width = 500
            verify(page.contentWidth > page.width, "a narrower window scrolls sideways")
            verify(live.width >= line.implicitWidth, "the panel keeps the page's least width: the whole message")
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
