import QtQuick
import QtTest
import Pivomark

// The search palette's panel, its query field, its empty-state line and one
// result row on its own.
Item {
    id: root
    width: 1200
    height: 1000

    Component {
        id: palette_component
        SearchPalette { anchors.fill: parent }
    }
    Component {
        id: row_component
        SearchResultRow { width: 592; index: 0 }
    }

    SignalSpy { id: query_spy; target: UiState; signalName: "search_changed" }
    SignalSpy { id: open_spy; target: UiState; signalName: "open_search_result" }

    TestCase {
        name: "SearchPalette"
        when: windowShown

        function init() {
            UiState.search_query = ""
            UiState.search_palette_open = true
            UiState.ui_lang = "fr"
            UiState.app_state = "app"
            UiState.search_selected = 0
            query_spy.clear()
            open_spy.clear()
        }
        function cleanup() {
            UiState.dark = false
            UiState.right_to_left = false
            UiState.app_state = "login"
            UiState.search_palette_open = false
            root.width = 1200
            root.height = 1000
        }
        function make() { return createTemporaryObject(palette_component, root) }

        function test_panel_geometry_data() {
            return [
                { tag: "narrow", w: 500, h: 600, pw: 460, px: 20, py: 72 },
                { tag: "wide", w: 1200, h: 1000, pw: 620, px: 290, py: 110 },
            ]
        }
        function test_panel_geometry(row) {
            root.width = row.w
            root.height = row.h
            var p = make()
            var panel = findChild(p, "search_panel")
            compare(panel.width, row.pw)
            compare(panel.x, row.px)
            compare(panel.y, row.py)
            compare(findChild(p, "search_empty_state").width, row.pw - 28)
        }

        function test_field_takes_focus_and_every_keystroke_searches() {
            var p = make()
            var field = findChild(p, "search_field")
            tryVerify(function() { return field.activeFocus })
            UiState.search_selected = 4
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_Backspace)
            compare(query_spy.count, 3)
            compare(query_spy.signalArguments[0][0], "s")
            compare(query_spy.signalArguments[1][0], "si")
            compare(query_spy.signalArguments[2][0], "s")
            compare(UiState.search_query, "s")
            compare(UiState.search_selected, 0)
        }

        function test_keys_without_results() {
            var p = make()
            keyClick(Qt.Key_Down)
            compare(UiState.search_selected, -1, "nothing to highlight")
            keyClick(Qt.Key_Return)
            compare(open_spy.count, 0, "Enter does nothing")
        }

        function test_escape_in_the_field_closes_and_keeps_the_query() {
            var p = make()
            tryVerify(function() { return findChild(p, "search_field").activeFocus })
            keyClick(Qt.Key_A)
            query_spy.clear()
            keyClick(Qt.Key_Escape)
            verify(!UiState.search_palette_open)
            compare(UiState.search_query, "a")
            compare(query_spy.count, 0)
            compare(open_spy.count, 0)
        }

        // A right click in the field opens its edit menu; each entry acts on
        // the query, and an edit made there searches as typing does.
        function test_field_edit_menu() {
            var p = make()
            var field = findChild(p, "search_field")
            tryVerify(function() { return field.activeFocus })
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_N)
            var menu = findChild(p, "search_field_menu")
            function choose(name) {
                mouseClick(field, field.width / 2, field.height / 2, Qt.RightButton)
                tryVerify(function() { return menu.opened })
                var entry = findChild(menu.contentItem, name)
                verify(entry !== null, name)
                verify(entry.enabled, name)
                mouseClick(entry)
                tryVerify(function() { return !menu.opened })
            }
            mouseClick(field, field.width / 2, field.height / 2, Qt.RightButton)
            tryVerify(function() { return menu.opened })
            verify(!findChild(menu.contentItem, "edit_menu_cut").enabled, "nothing selected")
            verify(!findChild(menu.contentItem, "edit_menu_copy").enabled, "nothing selected")
            menu.close()
            tryVerify(function() { return !menu.opened })
            choose("edit_menu_select_all")
            compare(field.selectedText, "pain")
            query_spy.clear()
            choose("edit_menu_cut")
            compare(field.text, "")
            compare(UiState.search_query, "")
            compare(query_spy.count, 1)
            compare(query_spy.signalArguments[0][0], "")
            choose("edit_menu_paste")
            compare(field.text, "pain")
            compare(UiState.search_query, "pain")
            compare(query_spy.signalArguments[1][0], "pain")
            choose("edit_menu_select_all")
            choose("edit_menu_copy")
            compare(field.text, "pain", "copying leaves the query")
            compare(query_spy.count, 2)
            verify(UiState.search_palette_open, "the menu's clicks stay in the panel")
        }

        function test_clicks_outside_close_and_on_the_panel_do_not() {
            var p = make()
            var panel = findChild(p, "search_panel")
            mouseClick(panel, panel.width / 2, panel.height - 4)
            verify(UiState.search_palette_open)
            mouseClick(p, 5, 5)
            verify(!UiState.search_palette_open)
        }

        function test_empty_state_texts_data() {
            return [
                { tag: "empty", lang: "fr", query: "", want: "Tapez quelques lettres." },
                { tag: "no match", lang: "fr", query: "abc", want: "Aucun résultat pour « abc »." },
                { tag: "blanks", lang: "fr", query: "  ", want: "Aucun résultat pour «    »." },
                // The opening words are translated, the query and the closing
                // " »." never are.
                { tag: "no match en", lang: "en", query: "abc", want: "No results for “ abc »." },
                { tag: "no match ja", lang: "ja", query: "plomb", want: "該当する結果はありません：「 plomb »." },
                { tag: "braces stay as typed", lang: "en", query: "{}", want: "No results for “ {} »." },
            ]
        }
        function test_empty_state_texts(row) {
            var p = make()
            UiState.ui_lang = row.lang
            UiState.search_query = row.query
            compare(findChild(p, "search_empty_state").text, row.want)
        }

        function test_empty_state_colour_follows_the_theme() {
            var line = findChild(make(), "search_empty_state")
            verify(Qt.colorEqual(line.color, "#94A3B8"))
            UiState.dark = true
            verify(Qt.colorEqual(line.color, "#6F7A93"))
        }

        function test_row_icon_by_group_data() {
            return [
                { tag: "page", lang: "fr", group: "Pages", icon: "chevron_right" },
                { tag: "site", lang: "fr", group: "Sites", icon: "globe" },
                { tag: "help", lang: "fr", group: "Aide", icon: "circle_help" },
            ]
        }
        function test_row_icon_by_group(row) {
            UiState.ui_lang = row.lang
            var r = createTemporaryObject(row_component, root, { result: { group: row.group, subtitle: "", target: "", title: "T" } })
            compare(findChild(r, "search_row_icon").source, Icons[row.icon])
        }

        function test_row_lines_highlight_and_click() {
            var r = createTemporaryObject(row_component, root, {
                result: { group: "Pages", subtitle: "", target: "page:history", title: "Historique des traitements" },
                index: 0 })
            compare(findChild(r, "search_row_subtitle"), null)
            var bg = findChild(r, "search_row_background")
            verify(Qt.colorEqual(bg.color, "#EEF0FF"), "selected row highlighted")
            UiState.search_selected = 1
            verify(Qt.colorEqual(bg.color, "transparent"))
            mouseMove(r, 100, 20)
            verify(Qt.colorEqual(bg.color, "#EEF0FF"), "hover highlights too")
            mouseClick(r, 100, 20)
            compare(open_spy.count, 1)
            compare(open_spy.signalArguments[0][0], "page:history")
            compare(UiState.search_selected, 1, "a click leaves the selection")
            r.result = { group: "Sites", subtitle: "Boutique en ligne", target: "site:b", title: "b.fr" }
            tryVerify(function() { return findChild(r, "search_row_subtitle") !== null })
        }

        function test_long_title_is_elided_and_the_group_keeps_its_width() {
            var r = createTemporaryObject(row_component, root, {
                result: { group: "Pages", subtitle: "", target: "", title: "Très long titre ".repeat(30) } })
            var title = findChild(r, "search_row_title")
            var group = findChild(r, "search_row_group")
            verify(title.truncated)
            compare(group.width, group.implicitWidth)
            compare(group.x + group.width, 592 - 10)
            compare(findChild(r, "search_row_texts").width, 592 - 56 - group.width)
        }
    }
}
