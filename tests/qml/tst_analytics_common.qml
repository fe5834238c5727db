import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The widgets every statistics block shares: the ranked list in its
// loading, empty and filled states and its rows (rank, bar, click, tooltip),
// the copy and export pair with its menu, the search field, the ring legend
// and the site picker with its list.
Item {
    id: root
    width: 900
    height: 700

    Component { id: list_component; CardRowsList { x: 300; y: 20; width: 400 } }
    Component { id: row_component; CardRow { x: 20; y: 20; width: 300 } }
    Component { id: export_component; BlockExportButton { x: 400; y: 40 } }
    Component { id: search_component; BlockSearchField { x: 20; y: 20; width: 240 } }
    Component { id: legend_component; DonutLegendList { x: 20; y: 20; width: 400; height: 200 } }
    Component { id: picker_component; SitePicker { x: 20; y: 20; width: 300; height: 38 } }
    // A block's search text linked both ways to its field, as the blocks do.
    Component {
        id: linked_search_component
        Item {
            property string search_text: ""
            readonly property Item field: linked_field
            x: 20; y: 20; width: 240; height: 30
            BlockSearchField {
                id: linked_field
                width: 240
                block_key: "pays"
                text: parent.search_text
                onTextChanged: parent.search_text = text
            }
        }
    }
    // The sizes the shared pieces ask of a layout.
    Component {
        id: sized_component
        RowLayout {
            x: 20; y: 20
            property alias picker: sized_picker
            property alias pair: sized_pair
            property alias search: sized_search
            property alias export_row: sized_row
            SitePicker { id: sized_picker; sites: ["une-boulangerie-au-nom-long.fr"] }
            BlockExportButton { id: sized_pair }
            BlockSearchField { id: sized_search }
            ExportMenuRow { id: sized_row; label: "Excel (.xlsx)" }
        }
    }

    ListModel { id: live_rows }

    SignalSpy { id: filter_spy; target: UiState; signalName: "analytics_click_filter" }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_analytics_block" }
    SignalSpy { id: export_spy; target: UiState; signalName: "export_analytics_block" }
    SignalSpy { id: search_spy; target: UiState; signalName: "block_search_changed" }

    ItemFinder { id: finder }

    TestCase {
        name: "AnalyticsCommon"
        when: windowShown

        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            waitForRendering(o)
            return o
        }
        function init() {
            UiState.dark = false
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.right_to_left = false
            UiState.export_menu_block_key = ""
            UiState.search_block_key = ""
            UiState.search_block_text = ""
            filter_spy.clear()
            copy_spy.clear()
            export_spy.clear()
            search_spy.clear()
            mouseMove(root, 890, 690)
        }
        function same(a, b) { return Qt.colorEqual(a, b) }
        function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i]) }
        function present(item, name) {
            var l = findChild(item, name)
            return l !== null && l.active
        }
        function all(item, name) { return finder.all(item, name) }
        function ranked(n) {
            var rows = []
            for (var i = 0; i < n; ++i) rows.push({ key: "k" + i, label: "Ligne " + i, value: String(100 - i), ratio: 1 - i / 10 })
            return rows
        }

        // --- Ranked list

        function test_list_states_data() {
            return [
                { tag: "loading hides filled rows", loading: true, rows: 3, searching: false, bars: 5, empty: "", shown: 0 },
                { tag: "loading hides the empty text", loading: true, rows: 0, searching: true, bars: 0, empty: "", shown: 0, skeleton: true },
                { tag: "empty", loading: false, rows: 0, searching: false, bars: 0, empty: "Aucune donnée pour le moment.", shown: 0 },
                { tag: "no match", loading: false, rows: 0, searching: true, bars: 0, empty: "Aucun résultat pour cette recherche.", shown: 0 },
                { tag: "filled while searching", loading: false, rows: 4, searching: true, bars: 0, empty: "", shown: 4 },
            ]
        }
        function test_list_states(row) {
            var list = make(list_component, { rows: ranked(row.rows), loading: row.loading, searching: row.searching,
                                              empty_text: "Aucune donnée pour le moment.", block_key: "pays" })
            compare(present(list, "rows_skeleton"), row.loading)
            if (row.loading) compare(all(list, "skeleton_bar").length, 5)
            compare(present(list, "rows_empty"), row.empty !== "")
            if (row.empty !== "") compare(findChild(list, "rows_empty").item.text, row.empty)
            if (row.empty !== "") compare(list.height, findChild(list, "rows_empty").height + 12)
            var rows = all(list, "card_row")
            compare(rows.length, row.shown)
            for (var i = 0; i < rows.length; ++i) {
                compare(findChild(rows[i], "row_rank").text, (i + 1) + ".")
                compare(rows[i].y, i > 0 ? rows[i - 1].y + rows[i - 1].height + 12 : 0)
            }
        }

        function test_list_follows_a_model_and_loading() {
            live_rows.clear()
            var model = live_rows
            var list = make(list_component, { rows: model, empty_text: "Pas encore de données." })
            verify(present(list, "rows_empty"))
            model.append({ key: "fr", label: "France", value: "12", ratio: 0.5 })
            tryCompare(list, "row_count", 1)
            verify(!present(list, "rows_empty"))
            // The list's view makes the new row when it next lays out.
            tryVerify(() => all(list, "card_row").length === 1)
            list.loading = true
            verify(present(list, "rows_skeleton"))
            compare(all(list, "card_row").length, 0)
        }

        // The list asks for the width of its widest figure among all its
        // rows, a row far below the window included, so that its card keeps
        // its width while the page scrolls.
        function test_list_widths_count_the_rows_out_of_view() {
            var rows = []
            for (var i = 0; i < 200; ++i) rows.push({ key: "k" + i, label: "Ville " + i, value: "3", ratio: 0.1 })
            rows.push({ key: "far", label: "Lointaine", value: "1 234 567 890", ratio: 0.1 })
            var alone = make(list_component, { rows: [rows[200]] })
            tryVerify(() => all(alone, "card_row").length === 1)
            var list = make(list_component, { rows: rows, height: 200 })
            verify(all(list, "card_row").length < 200, "the fixture leaves rows out of view")
            verify(alone.least_width > 26 + 8 + 20, "the far figure is wide")
            compare(list.least_width, alone.least_width)
            compare(list.natural_width, alone.natural_width)
            compare(alone.least_width, all(alone, "card_row")[0].least_width)
        }

        function test_skeleton_bars_and_pulse() {
            var list = make(list_component, { loading: true })
            var bars = all(list, "skeleton_bar")
            for (var i = 0; i < 5; ++i) {
                compare(bars[i].y, 40 * i)
                compare(bars[i].width, 400)
                compare(bars[i].height, 28)
                verify(bars[i].opacity >= 0.549 && bars[i].opacity <= 0.901)
                verify(same(bars[i].color, "#F1F4F9"))
            }
            compare(findChild(list, "rows_skeleton").height, 188)
            UiState.dark = true
            verify(same(bars[0].color, "#1D2842"))
        }

        // --- Ranked row

        function test_row_click_data() {
            return [
                { tag: "both keys", block: "pays", key: "fr", clickable: true },
                { tag: "no block key", block: "", key: "fr", clickable: false },
                { tag: "no row key", block: "pays", key: "", clickable: false },
            ]
        }
        function test_row_click(row) {
            var r = make(row_component, { block_key: row.block, entry: { key: row.key, label: "France", value: "1 234", ratio: 0.4 } })
            compare(r.clickable, row.clickable)
            mouseMove(r, 150, 5)
            verify(same(r.color, row.clickable ? "#F8FAFC" : "transparent"))
            mouseClick(r, 150, 5)
            compare(filter_spy.count, row.clickable ? 1 : 0)
            if (row.clickable) compare(args(filter_spy, 0), ["pays", "fr"])
            UiState.dark = true
            verify(same(r.color, row.clickable ? "#172036" : "transparent"))
        }

        function test_row_bar_data() {
            return [
                { tag: "nothing", ratio: 0, width: 6 },
                { tag: "below zero", ratio: -1, width: 6 },
                { tag: "half", ratio: 0.5, width: 150 },
                { tag: "whole", ratio: 1, width: 300 },
            ]
        }
        function test_row_bar(row) {
            var r = make(row_component, { entry: { key: "", label: "x", value: "1", ratio: row.ratio }, bar_color: "#0EA5E9" })
            var bar = findChild(r, "row_bar")
            tryCompare(bar, "width", row.width)
            verify(same(bar.color, "#0EA5E9"))
            compare(findChild(r, "row_track").width, 300)
            r.entry = { key: "", label: "x", value: "1", ratio: 0.25 }
            verify(bar.width !== 75)
            tryCompare(bar, "width", 75)
        }

        function test_row_long_label_elides_and_shows_whole_in_tooltip() {
            var whole = "https://www.exemple.fr/une/tres/longue/adresse/de/page/qui/ne/tient/pas"
            var r = make(row_component, { entry: { key: "", label: whole, value: "12 345", ratio: 0.3 } })
            var label = findChild(r, "row_label")
            var value = findChild(r, "row_value")
            verify(label.truncated)
            compare(value.width, value.implicitWidth)
            compare(value.x + value.width, 300)
            compare(label.x, 26)
            compare(label.x + label.width + 8, value.x)
            var tip = findChild(r, "row_tooltip")
            mouseMove(label, 20, 5)
            // Moving over the label does not put the tooltip off.
            var step = 0
            tryVerify(function() { mouseMove(label, 20 + (++step % 40), 5); return tip.showing }, 5000)
            compare(tip.text, whole)
            mouseMove(root, 890, 690)
            tryVerify(function() { return !tip.showing })
        }

        function test_row_texts_follow_reading_direction() {
            var r = make(row_component, { entry: { key: "", label: "France", value: "12", ratio: 0.3 } })
            compare(findChild(r, "row_label").horizontalAlignment, Text.AlignLeft)
            UiState.right_to_left = true
            compare(findChild(r, "row_label").horizontalAlignment, Text.AlignRight)
            compare(findChild(r, "row_rank").x, 0)
            compare(findChild(r, "row_bar").x, 0)
        }

        // --- Copy and export

        function test_copy_raises_the_block_key_data() {
            return [{ tag: "key", key: "pays" }, { tag: "empty key", key: "" }]
        }
        function test_copy_raises_the_block_key(row) {
            var pair = make(export_component, { block_key: row.key })
            compare(pair.width, 54)
            compare(pair.height, 26)
            mouseClick(findChild(pair, "block_copy"))
            compare(copy_spy.count, 1)
            compare(copy_spy.signalArguments[0][0], row.key)
        }

        function test_icon_button_hover() {
            var pair = make(export_component)
            var copy = findChild(pair, "block_copy")
            var icon = findChild(copy, "block_icon")
            verify(icon.source === Icons.copy)
            verify(same(icon.color, "#94A3B8"))
            mouseMove(copy, 13, 13)
            verify(same(icon.color, Theme.primary))
            tryVerify(function() { return same(copy.color, "#EEF0FF") })
            mouseMove(root, 890, 690)
            tryVerify(function() { return copy.color.a === 0 })
            UiState.dark = true
            verify(same(icon.color, "#6F7A93"))
        }

        function test_export_menu_data() {
            return [
                { tag: "csv", row: "export_menu_csv", format: "csv", label: "CSV" },
                { tag: "excel", row: "export_menu_xlsx", format: "xlsx", label: "Excel (.xlsx)" },
                { tag: "pdf", row: "export_menu_pdf", format: "pdf", label: "PDF" },
            ]
        }
        function test_export_menu(row) {
            var pair = make(export_component, { block_key: "pays" })
            var download = findChild(pair, "block_download")
            mouseClick(download)
            tryVerify(function() { return pair.menu !== null && pair.menu.opened })
            var menu = pair.menu
            var card = findChild(menu.contentItem, "export_menu_card")
            var at = card.mapToItem(download, 0, 0)
            compare(at.x + card.width, download.width)
            compare(at.y, 30)
            compare(card.width, 172)
            compare(card.height, 131)
            compare(findChild(menu.contentItem, "export_menu_title").text, "Exporter ce bloc")
            var line = findChild(menu.contentItem, row.row)
            compare(findChild(line, "export_row_label").text, row.label)
            compare(line.mapToItem(card, 0, 0).x, 5)
            compare(line.width, 162)
            compare(line.height, 32)
            mouseClick(line)
            compare(export_spy.count, 1)
            compare(args(export_spy, 0), ["pays", row.format])
            compare(pair.menu, null)
            tryVerify(function() { return !menu || !menu.opened })
        }

        function test_export_menu_press_outside_and_reopen() {
            var pair = make(export_component, { block_key: "villes" })
            var download = findChild(pair, "block_download")
            mouseClick(download)
            tryVerify(function() { return pair.menu !== null && pair.menu.opened })
            var first = pair.menu
            pair.open_menu()
            tryVerify(function() { return pair.menu !== first && pair.menu.opened })
            mouseClick(root, 20, 680)
            tryVerify(function() { return !pair.menu || !pair.menu.opened })
            pair.open_menu()
            tryVerify(function() { return pair.menu !== null && pair.menu.opened })
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !pair.menu || !pair.menu.opened })
            compare(export_spy.count, 0)
        }

        function test_export_menu_on_request() {
            UiState.export_menu_block_key = "villes"
            var countries = make(export_component, { block_key: "pays" })
            var cities = make(export_component, { block_key: "villes", x: 100 })
            var unnamed = make(export_component, { x: 200 })
            // A key that already matches when the block is built opens nothing.
            compare(cities.menu, null)
            UiState.export_menu_block_key = "pays"
            tryVerify(function() { return countries.menu !== null && countries.menu.opened })
            compare(cities.menu, null)
            var first = countries.menu
            UiState.export_menu_block_key = "pays"
            compare(countries.menu, first)
            UiState.export_menu_block_key = ""
            verify(first.opened)
            compare(unnamed.menu, null)
            UiState.export_menu_block_key = "pays"
            tryVerify(function() { return countries.menu !== first && countries.menu.opened })
            tryVerify(function() { return !first || !first.opened })
            countries.menu.close()
        }

        function test_export_row_hover() {
            var pair = make(export_component, { block_key: "pays" })
            pair.open_menu()
            tryVerify(function() { return pair.menu !== null && pair.menu.opened })
            var line = findChild(pair.menu.contentItem, "export_menu_pdf")
            var label = findChild(line, "export_row_label")
            verify(same(label.color, "#0F172A"))
            compare(line.color.a, 0)
            mouseMove(line, 60, 16)
            verify(same(line.color, "#EEF0FF"))
            verify(same(label.color, Theme.primary))
            verify(same(findChild(line, "export_row_icon").color, Theme.primary))
            compare(findChild(line, "export_row_icon").x, 10)
            compare(label.x, 33)
            pair.menu.close()
        }

        // --- Search field

        function test_search_typing_and_clearing() {
            var field = make(search_component, { block_key: "pays" })
            verify(present(field, "search_placeholder"))
            compare(findChild(field, "search_placeholder").item.text, "Rechercher…")
            verify(!present(field, "search_clear"))
            compare(findChild(field, "search_input_box").width, 240 - 33)
            verify(same(field.border.color, "#E7EAF1"))
            mouseClick(field, 100, 15)
            keyClick(Qt.Key_F)
            compare(search_spy.count, 1)
            compare(args(search_spy, 0), ["pays", "f"])
            compare(field.text, "f")
            verify(!present(field, "search_placeholder"))
            verify(present(field, "search_clear"))
            compare(findChild(field, "search_input_box").width, 240 - 62)
            verify(same(findChild(field, "search_glyph").color, Theme.primary))
            verify(same(field.border.color, Theme.primary))
            verify(same(field.color, "#FFFFFF"))
            mouseClick(findChild(field, "search_clear").item)
            compare(search_spy.count, 2)
            compare(args(search_spy, 1), ["pays", ""])
            compare(field.text, "")
            verify(present(field, "search_placeholder"))
        }

        function test_search_field_takes_a_named_text() {
            var countries = make(search_component, { block_key: "pays" })
            var unnamed = make(search_component, { y: 60 })
            UiState.search_block_text = "belgique"
            UiState.search_block_key = "villes"
            compare(search_spy.count, 0)
            UiState.search_block_key = "pays"
            compare(countries.text, "belgique")
            compare(search_spy.count, 1)
            compare(args(search_spy, 0), ["pays", "belgique"])
            verify(present(countries, "search_clear"))
            UiState.search_block_key = "pays"
            compare(search_spy.count, 1)
            UiState.search_block_key = ""
            compare(unnamed.text, "")
            compare(countries.text, "belgique")
            compare(search_spy.count, 1)
        }

        // The field edits its text for the clear button and for an outside
        // text without cutting the block's link to it: the block's text
        // follows the field, and a text the block takes later reaches it.
        function test_search_field_keeps_its_block_link_data() {
            return [ { tag: "cleared", outside: false, after: "" }, { tag: "outside text", outside: true, after: "belgique" } ]
        }
        function test_search_field_keeps_its_block_link(row) {
            var block = make(linked_search_component)
            var field = block.field
            if (row.outside) {
                UiState.search_block_text = "belgique"
                UiState.search_block_key = "pays"
            } else {
                mouseClick(field, 100, 15)
                keyClick(Qt.Key_F)
                mouseClick(findChild(field, "search_clear").item)
            }
            compare(block.search_text, row.after)
            compare(args(search_spy, search_spy.count - 1), ["pays", row.after])
            var reports = search_spy.count
            block.search_text = "lyon"
            compare(field.text, "lyon")
            compare(search_spy.count, reports + 1)
            compare(args(search_spy, reports), ["pays", "lyon"])
            UiState.search_block_key = ""
        }

        // The input is a text to a screen reader, and the value it sets is
        // an edit like a typed one, focused or not: reported once, and the
        // block's text takes it.
        function test_search_value_set_by_a_screen_reader_data() {
            return [
                { tag: "not focused", focused: false, value: "lyon" },
                { tag: "focused", focused: true, value: "lyon" },
                { tag: "emptied", focused: true, value: "" },
            ]
        }
        function test_search_value_set_by_a_screen_reader(row) {
            var block = make(linked_search_component)
            var field = block.field
            mouseClick(field, 100, 15)
            keyClick(Qt.Key_F)
            if (!row.focused) block.forceActiveFocus()
            var input = findChild(field, "search_input")
            compare(input.activeFocus, row.focused)
            search_spy.clear()
            verify(screenReader.set_value(input, row.value), "the input is a text to a screen reader")
            compare(field.text, row.value)
            compare(search_spy.count, 1)
            compare(args(search_spy, 0), ["pays", row.value])
            compare(block.search_text, row.value)
        }

        // What each piece asks of its layout: the picker at least its icons
        // and the name down to "…", the pair 54 x 26 exactly, the search
        // field 30 high and at least its glyph and paddings (and clear
        // button), an export row at least its label whole.
        function test_sizes_asked_of_a_layout() {
            var row = make(sized_component)
            var ellipsis = Math.ceil(advance_of(findChild(row.picker, "picker_text"), "…"))
            var name = Math.ceil(findChild(row.picker, "picker_text").implicitWidth)
            var cases = [
                { tag: "picker least", got: row.picker.Layout.minimumWidth, want: 70 + Math.min(name, ellipsis) },
                { tag: "picker stretches", got: row.picker.Layout.fillWidth, want: true },
                { tag: "pair least width", got: row.pair.Layout.minimumWidth, want: 54 },
                { tag: "pair largest width", got: row.pair.Layout.maximumWidth, want: 54 },
                { tag: "pair width", got: row.pair.width, want: 54 },
                { tag: "pair least height", got: row.pair.Layout.minimumHeight, want: 26 },
                { tag: "pair largest height", got: row.pair.Layout.maximumHeight, want: 26 },
                { tag: "search least, empty", got: row.search.Layout.minimumWidth, want: 33 },
                { tag: "search least height", got: row.search.Layout.minimumHeight, want: 30 },
                { tag: "search largest height", got: row.search.Layout.maximumHeight, want: 30 },
                { tag: "search stretches", got: row.search.Layout.fillWidth, want: true },
                { tag: "export row least", got: row.export_row.Layout.minimumWidth,
                  want: findChild(row.export_row, "export_row_label").implicitWidth + 45 },
            ]
            for (var c of cases) compare(c.got, c.want, c.tag)
            row.search.text = "f"
            compare(row.search.Layout.minimumWidth, 62, "search least, with its clear button")
        }

        // A pair given more height than its buttons keeps them in its middle.
        function test_pair_buttons_sit_in_its_middle() {
            var pair = make(export_component, { height: 40 })
            compare(findChild(pair, "block_copy").y, 7)
            compare(findChild(pair, "block_download").y, 7)
            compare(findChild(pair, "block_copy").x, 0)
            compare(findChild(pair, "block_download").x, 28)
        }

        function test_search_field_colours_data() {
            return [
                { tag: "empty light", dark: false, text: "", border: "#E7EAF1", glyph: "#94A3B8", face: "#F8FAFC" },
                { tag: "empty dark", dark: true, text: "", border: "#232F49", glyph: "#6F7A93", face: "#172036" },
                { tag: "text, focus elsewhere", dark: false, text: "lyon", border: "#734F46E5", glyph: "#4F46E5", face: "#F8FAFC" },
            ]
        }
        function test_search_field_colours(row) {
            UiState.dark = row.dark
            var field = make(search_component, { text: row.text })
            verify(same(field.border.color, row.border))
            verify(same(findChild(field, "search_glyph").color, row.glyph))
            verify(same(field.color, row.face))
            compare(search_spy.count, 0)
        }

        function test_search_placeholder_follows_reading_direction() {
            UiState.right_to_left = true
            var field = make(search_component)
            compare(findChild(field, "search_placeholder").item.horizontalAlignment, Text.AlignRight)
            compare(findChild(field, "search_glyph").x, 9)
        }

        // --- Ring legend

        function slices(n) {
            var rows = []
            for (var i = 0; i < n; ++i)
                rows.push({ key: "", label: "Origine " + i, path: "M 50 4 A 46 46 0 0 1 96 50 L 78 50 A 28 28 0 0 0 50 22 Z", color: "#10B981", value: 12345 - i })
            return rows
        }
        function test_legend_states_data() {
            return [
                { tag: "no slice", rows: 0, searching: false, empty: "Pas encore de données." },
                { tag: "no slice while searching", rows: 0, searching: true, empty: "Aucun résultat pour cette recherche." },
                { tag: "slices while searching", rows: 3, searching: true, empty: "" },
            ]
        }
        function test_legend_states(row) {
            var list = make(legend_component, { rows: slices(row.rows), searching: row.searching, center_value: "42", center_caption: "visites" })
            compare(present(list, "legend_empty"), row.empty !== "")
            if (row.empty !== "") {
                var empty = findChild(list, "legend_empty").item
                compare(empty.text, row.empty)
                // With no slice the list asks for its grey line on one line.
                compare(list.natural_width, 132 + Math.ceil(empty.implicitWidth))
                verify(empty.implicitWidth > 100, "the line has a width of its own")
            }
            var ring = findChild(list, "legend_ring")
            compare(ring.width, 120)
            compare(ring.center_value, "42")
            var area = findChild(list, "legend_area")
            compare(area.x, 132)
            compare(area.width, 400 - 132)
            compare(area.y, Math.max(0, (200 - area.height) / 2))
            var rows = all(list, "legend_row")
            compare(rows.length, row.rows)
            // What it asks of its parent, whatever width it is given.
            compare(list.implicitWidth, list.natural_width)
            if (row.rows > 0) {
                compare(findChild(rows[0], "legend_count").text, "12345")
                compare(rows[1].y, rows[0].y + rows[0].height + 6)
            }
        }

        // The legend asks for the width of its widest row among all its
        // slices, one far below the window included, so that its block
        // keeps its width while the page scrolls.
        function test_legend_width_counts_the_rows_out_of_view_data() {
            return [
                { tag: "label", far: { label: "Une origine au libellé nettement plus long", value: 3 } },
                { tag: "count", far: { label: "Autre", value: 1234567890 } },
                { tag: "label longer than 240 px", far: { label: "Une origine au libellé bien trop long pour la place qu'une légende lui donne", value: 3 } },
            ]
        }
        function test_legend_width_counts_the_rows_out_of_view(data) {
            var rows = slices(300).map(s => Object.assign(s, { label: "Origine " + (s.value % 3), value: 7 }))
            var far = Object.assign(slices(1)[0], data.far)
            var ordinary = make(legend_component, { rows: rows })
            var alone = make(legend_component, { rows: [far] })
            var list = make(legend_component, { rows: rows.concat([far]) })
            verify(all(list, "legend_row").length < 300, "the fixture leaves rows out of view")
            verify(alone.whole_width > ordinary.whole_width + 20, "the far row is wider")
            compare(list.whole_width, alone.whole_width)
            var far_row = all(alone, "legend_row")[0]
            compare(alone.whole_width, 132 + far_row.whole_width)
            // Every label whole, however long, with its count.
            compare(alone.natural_width, 132 + 10 + 8 + Math.ceil(findChild(far_row, "legend_label").implicitWidth) + 8
                                         + findChild(far_row, "legend_count").width)
        }

        function test_legend_row_click_data() {
            return [
                { tag: "both keys", block: "origines", key: "google", clickable: true },
                { tag: "no slice key", block: "origines", key: "", clickable: false },
                { tag: "no block key", block: "", key: "google", clickable: false },
            ]
        }
        function test_legend_row_click(row) {
            var s = slices(1)
            s[0].key = row.key
            var list = make(legend_component, { rows: s, block_key: row.block })
            var r = all(list, "legend_row")[0]
            mouseMove(r, 40, r.height / 2)
            verify(same(r.color, row.clickable ? "#F8FAFC" : "transparent"))
            mouseClick(r, 40, r.height / 2)
            compare(filter_spy.count, row.clickable ? 1 : 0)
            if (row.clickable) compare(args(filter_spy, 0), ["origines", "google"])
        }

        function test_legend_row_layout() {
            var s = slices(1)
            s[0].label = "Un très long libellé d'origine qui ne tient pas dans la légende étroite"
            s[0].value = 0
            var list = make(legend_component, { rows: s, width: 260 })
            var r = all(list, "legend_row")[0]
            var swatch = findChild(r, "legend_swatch")
            var label = findChild(r, "legend_label")
            var count = findChild(r, "legend_count")
            compare(count.text, "0")
            compare(swatch.x, 0)
            compare(swatch.width, 10)
            verify(same(swatch.color, "#10B981"))
            compare(label.x, 18)
            verify(label.truncated)
            compare(count.x + count.width, r.width)
            compare(label.x + label.width + 8, count.x)
            verify(same(label.color, "#475569"))
            verify(same(count.color, "#0F172A"))
        }

        // The width of `text` in the font of `label`.
        function advance_of(label, text) {
            var m = Qt.createQmlObject('import QtQuick; TextMetrics {}', label)
            m.font = label.font
            m.text = text
            var w = m.advanceWidth
            m.destroy()
            return w
        }

        // The count is the slice's total written as a number, in plain digits
        // with no grouping and nothing cut off.
        function test_legend_count_text_data() {
            return [
                { tag: "zero", value: 0, text: "0" },
                { tag: "no grouping", value: 12345, text: "12345" },
                { tag: "negative", value: -3, text: "-3" },
                { tag: "fraction kept", value: 12.5, text: "12.5" },
                { tag: "sent as text", value: "42", text: "42" },
                { tag: "no total", value: undefined, text: "0" },
            ]
        }
        function test_legend_count_text(row) {
            var s = slices(1)
            s[0].value = row.value
            var list = make(legend_component, { rows: s, width: 260 })
            compare(findChild(all(list, "legend_row")[0], "legend_count").text, row.text)
        }

        // --- Site picker

        function test_picker_label_data() {
            return [
                { tag: "current", sites: ["boulangerie.fr", "fleuriste.fr"], index: 1, text: "fleuriste.fr" },
                { tag: "no site", sites: [], index: 0, text: "Choisir un site" },
                { tag: "below range", sites: ["boulangerie.fr"], index: -1, text: "Choisir un site" },
                { tag: "past the end", sites: ["boulangerie.fr"], index: 1, text: "Choisir un site" },
            ]
        }
        function test_picker_label(row) {
            var p = make(picker_component, { sites: row.sites, current_index: row.index })
            compare(findChild(p, "picker_text").text, row.text)
            compare(findChild(p, "picker_globe").x, 12)
            compare(findChild(p, "picker_text").x, 36)
            compare(findChild(p, "picker_text").width, 300 - 70)
            compare(findChild(p, "picker_chevron").x, 300 - 26)
            verify(same(findChild(p, "picker_box").border.color, "#D5DAE5"))
            // New names at the same index, or too few of them for it.
            p.sites = ["primeur.fr", "caviste.fr"]
            compare(findChild(p, "picker_text").text, row.index === 1 ? "caviste.fr" : row.index === 0 ? "primeur.fr" : "Choisir un site")
            p.sites = []
            compare(findChild(p, "picker_text").text, "Choisir un site")
        }

        function test_picker_list_height_data() {
            return [{ tag: "none", n: 0, height: 12 }, { tag: "one", n: 1, height: 46 }, { tag: "eight", n: 8, height: 298 },
                    { tag: "ten", n: 10, height: 320 }]
        }
        function test_picker_list_height(row) {
            var sites = []
            for (var i = 0; i < row.n; ++i) sites.push("site" + i + ".fr")
            var p = make(picker_component, { sites: sites })
            mouseClick(findChild(p, "picker_touch"))
            tryVerify(function() { return p.list_open })
            var list = findChild(p, "picker_list")
            compare(list.height, row.height)
            compare(list.y, 42)
            compare(list.width, 300)
            verify(same(findChild(p, "picker_box").border.color, Theme.primary))
            var entries = all(list.contentItem, "picker_entry")
            compare(entries.length, row.n)
            if (row.n > 0) {
                var at = entries[0].mapToItem(list.contentItem, 0, 0)
                compare(at.x, 6)
                compare(at.y, 6)
                compare(entries[0].width, 300 - 12)
                // The name on its own line's height, centred in the 34 px row.
                var text = findChild(entries[0], "picker_entry_text")
                compare(text.x, 10)
                compare(text.width, 300 - 32)
                compare(text.height, text.implicitHeight)
                compare(text.y, (34 - text.implicitHeight) / 2)
            }
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !p.list_open })
        }

        // Each opening makes a new list, its rows made as it opens and
        // scrolled to its top however the last one was left; a closed list
        // is gone with its rows. Names that change while it is open change
        // its rows.
        function test_picker_rows_exist_while_the_list_shows() {
            var sites = []
            for (var i = 0; i < 12; ++i) sites.push("site" + i + ".fr")
            var p = make(picker_component, { sites: ["primeur.fr", "caviste.fr", "fromager.fr"] })
            function names(list) {
                return all(list.contentItem, "picker_entry").map(function(e) { return findChild(e, "picker_entry_text").text })
            }
            compare(findChild(p, "picker_list"), null)
            mouseClick(findChild(p, "picker_touch"))
            tryVerify(function() { return p.list_open })
            var first = findChild(p, "picker_list")
            compare(names(first), ["primeur.fr", "caviste.fr", "fromager.fr"])
            p.sites = sites
            compare(names(first).length, 12)
            first.contentItem.contentY = 80
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !p.list_open })
            tryVerify(function() { return findChild(p, "picker_list") === null })
            mouseClick(findChild(p, "picker_touch"))
            tryVerify(function() { return p.list_open })
            var second = findChild(p, "picker_list")
            verify(second !== null)
            compare(second.contentItem.contentY, 0)
            compare(names(second).length, 12)
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !p.list_open })
        }

        function test_picker_choice_and_current_row() {
            var p = make(picker_component, { sites: ["boulangerie.fr", "fleuriste.fr"], current_index: 0 })
            // Worked with the pointer only: the box is no combo box to a screen reader.
            compare(p.Accessible.role, Accessible.NoRole)
            var chosen = []
            p.site_selected.connect(function(i) { chosen.push(i) })
            mouseClick(findChild(p, "picker_touch"))
            tryVerify(function() { return p.list_open })
            var entries = all(findChild(p, "picker_list").contentItem, "picker_entry")
            verify(same(entries[0].color, "#EEF0FF"))
            compare(findChild(entries[0], "picker_entry_text").font.weight, Font.Bold)
            verify(same(findChild(entries[0], "picker_entry_text").color, Theme.primary))
            compare(findChild(entries[1], "picker_entry_text").font.weight, Font.Medium)
            mouseClick(entries[0])
            compare(chosen, [0])
            tryVerify(function() { return !p.list_open })
            verify(same(findChild(p, "picker_box").border.color, "#D5DAE5"))
        }
    }
}
