import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The visit journal: the sort headers by sort state, the parts shown while
// loading, without rows and with rows, the PAGE column by screen width, the
// search (debounced, Enter, the clear button), the footer's chips and pager
// and the callbacks they raise.
Item {
    id: root
    width: 1300
    height: 1000

    Component { id: header_component; JournalSortHeader { width: 120; height: 34 } }
    Component { id: journal_component; VisitJournal { width: 1000 } }
    Component { id: spy_component; SignalSpy { } }
    Component { id: container_component; AnalyticsTabContainer { width: 400; shown_tab: "ip"; preview_all_tabs: false } }
    Component { id: other_placeholder; LoadingBlock { width: 40; height: 10 } }

    SignalSpy { id: sort_spy; target: UiState; signalName: "sort_visits_by" }
    SignalSpy { id: filter_spy; target: UiState; signalName: "set_visit_journal_filter" }
    SignalSpy { id: page_spy; target: UiState; signalName: "set_visit_journal_page" }
    SignalSpy { id: size_spy; target: UiState; signalName: "journal_rows_per_page_changed" }

    readonly property var sample_rows: [
        { row: 1, date: "03/11/2026 09:05", ip: "203.0.113.7", place: "Lyon (69003) · Auvergne-Rhône-Alpes",
          country: "France", device: "Mobile", device_kind: "mobile", url: "https://www.example.fr/" },
        { row: 2, date: "03/11/2026 08:41", ip: "198.51.100.2", place: "—", country: "-", device: "Ordinateur",
          url: "https://www.example.fr/contact" },
        { row: 3, date: "03/11/2026 08:12", ip: "2001:db8:85a3:0:0:8a2e:370:7334", place: "Nantes",
          country: "France", device: "Tableta", device_kind: "tablet", url: "https://www.example.fr/tarifs" },
    ]

    LayoutSettle { id: layouts }
    AtRest { id: rest }

    TestCase {
        name: "AnalyticsJournal"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.visits_sort_column = "date"
            UiState.visits_sort_ascending = false
            UiState.analytics_visit_search = ""
            UiState.analytics_loading = false
            UiState.analytics_refreshing = false
            UiState.visits_page = 1
            UiState.visit_journal_page_count = 1
            UiState.visits_page_size = 10
            UiState.visits_caption = ""
        }
        function init() {
            reset()
            sort_spy.clear(); filter_spy.clear(); page_spy.clear(); size_spy.clear()
        }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function journal(props) {
            var j = createTemporaryObject(journal_component, root, props || { rows: root.sample_rows })
            waitForRendering(j)
            tryVerify(function() { return rest.made(j) })
            layouts.settle(j)
            return j
        }
        function loaded(item, name) {
            var loader = findChild(item, name)
            return loader && loader.active ? loader.item : null
        }

        function test_sort_header_data() {
            return [
                { tag: "sorted by it, descending", column: "date", ascending: false, key: "date", mark: "▼",
                  dark: false, label: "#4f46e5", mark_colour: "#4f46e5" },
                { tag: "sorted by it, ascending", column: "date", ascending: true, key: "date", mark: "▲",
                  dark: true, label: "#a5b4fc", mark_colour: "#a5b4fc" },
                { tag: "another column, light", column: "ip", ascending: true, key: "date", mark: "↕",
                  dark: false, label: "#475569", mark_colour: "#94a3b8" },
                { tag: "another column, dark", column: "ip", ascending: false, key: "date", mark: "↕",
                  dark: true, label: "#a3adc2", mark_colour: "#6f7a93" },
                { tag: "case differs", column: "Date", ascending: false, key: "date", mark: "↕",
                  dark: false, label: "#475569", mark_colour: "#94a3b8" },
            ]
        }
        function test_sort_header(data) {
            UiState.dark = data.dark
            UiState.visits_sort_column = data.column
            UiState.visits_sort_ascending = data.ascending
            var header = createTemporaryObject(header_component, root, { key: data.key, label: "DATE" })
            var mark = findChild(header, "sort_header_mark")
            compare(mark.text, data.mark)
            // The mark is met as the text it shows, like the title.
            verify(!mark.Accessible.ignored)
            compare(header.selected, data.mark !== "↕")
            verify(Qt.colorEqual(findChild(header, "sort_header_label").color, data.label))
            verify(Qt.colorEqual(mark.color, data.mark_colour))
            // A click past the mark counts as well; the header only reports.
            var spy = createTemporaryObject(spy_component, root, { target: header, signalName: "sort_requested" })
            mouseClick(header, header.width - 2, 17)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "date")
            compare(sort_spy.count, 0)
        }

        // The title and the mark keep their own widths, packed at the
        // column's left in both reading directions; only the texts' own
        // alignment follows the direction.
        function test_sort_header_reading_side_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_sort_header_reading_side(data) {
            UiState.right_to_left = data.rtl
            var header = createTemporaryObject(header_component, root, { key: "pays", label: "PAYS" })
            waitForRendering(header)
            var title = findChild(header, "sort_header_label")
            var mark = findChild(header, "sort_header_mark")
            compare(title.horizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(title.x, 0)
            compare(title.width, Math.ceil(title.implicitWidth))
            compare(mark.x, title.width + 4)
            compare(mark.width, Math.ceil(mark.implicitWidth))
            UiState.right_to_left = false
        }

        function test_sort_header_never_shortens_its_title() {
            var header = createTemporaryObject(header_component, root, { key: "lieu", label: "LOCALISATION", width: 30 })
            waitForRendering(header)
            var title = findChild(header, "sort_header_label")
            var mark = findChild(header, "sort_header_mark")
            compare(title.width, Math.ceil(title.implicitWidth))
            verify(title.width > 30)
            // The title is spaced out by 0.3 px a letter.
            fuzzyCompare(title.font.letterSpacing, 0.3, 0.01)
            compare(mark.x, title.width + 4)
            compare(header.implicitWidth, title.width + 4 + mark.width)
            // The journal's row gives it no less than that width.
            compare(header.Layout.minimumWidth, header.implicitWidth)
        }

        function head_cells(j) {
            var head = findChild(j, "journal_head")
            var headers = []
            for (var i = 0; i < head.children[0].children.length; ++i) {
                var h = head.children[0].children[i]
                if (h.key !== undefined) headers.push(h)
                else if (h.item && h.item.key !== undefined) headers.push(h.item)
            }
            return headers
        }

        function test_head_sorts_by_its_columns() {
            var j = journal()
            var headers = head_cells(j)
            compare(headers.map(function(h) { return h.label }),
                    ["#", "DATE", "IP", "LOCALISATION", "PAYS", "APPAREIL", "PAGE"])
            mouseClick(headers[4], 5, 17)
            mouseClick(headers[6], 5, 17)
            compare(sort_spy.count, 2)
            compare(sort_spy.signalArguments[0][0], "pays")
            compare(sort_spy.signalArguments[1][0], "url")
        }

        // The six fixed cells stay while the screen crosses 900 px and the
        // card changes width; only the page column's cell comes and goes,
        // made anew each time.
        function test_head_keeps_its_fixed_cells() {
            var j = journal({ rows: root.sample_rows, screen_width: 1200 })
            var before = head_cells(j)
            compare(before.length, 7)
            j.screen_width = 900
            j.width = 800
            var narrow = head_cells(j)
            compare(narrow.length, 6)
            for (var i = 0; i < 6; ++i) verify(narrow[i] === before[i], before[i].label)
            compare(narrow[3].width, 768 - 24 - 442 - 40)
            j.screen_width = 1200
            var again = head_cells(j)
            compare(again.length, 7)
            for (var k = 0; k < 6; ++k) verify(again[k] === before[k], before[k].label)
            compare(again[6].label, "PAGE")
        }

        // The column-title bar is 34 px high whatever the journal's height:
        // it reports 34 as its least and largest height too.
        function test_head_bar_is_fixed_at_34() {
            var head = findChild(journal({ rows: root.sample_rows }), "journal_head")
            compare(head.height, 34)
            compare(head.Layout.minimumHeight, 34)
            compare(head.Layout.maximumHeight, 34)
        }

        // The card tells its parent one height, its rows', 12 px apart, and
        // 14 px above and below, as its least and its largest: each visit
        // adds 38 px, and the tab container gives it no other height.
        function test_card_reports_its_one_height() {
            var j = journal({ rows: root.sample_rows })
            var toolbar = findChild(j, "journal_toolbar").height
            var footer = findChild(j, "journal_footer").height
            verify(toolbar >= 38 && footer >= 32)
            var three = toolbar + 34 + 3 * 38 + footer + 3 * 12 + 28
            compare(j.implicitHeight, three)
            compare(j.Layout.minimumHeight, three)
            compare(j.Layout.maximumHeight, three)
            j.rows = root.sample_rows.concat(root.sample_rows)
            tryVerify(function() { return j.implicitHeight === three + 3 * 38 })
            compare(j.Layout.minimumHeight, three + 3 * 38)
            compare(j.Layout.maximumHeight, three + 3 * 38)

            var container = createTemporaryObject(container_component, root, { height: 3000 })
            tryVerify(function() {
                var slot = findChild(container, "slot_visit_journal")
                return slot && slot.item && rest.made(slot.item)
            })
            var slot = findChild(container, "slot_visit_journal")
            compare(slot.Layout.minimumHeight, slot.item.implicitHeight)
            compare(slot.Layout.maximumHeight, slot.item.implicitHeight)
        }

        // Each title with its sort mark ends before the next column's title
        // begins, in every language, and the rows' cells stand under their
        // titles: a title wider than its column widens it at the place
        // column's expense.
        function test_head_titles_stay_apart_data() {
            return ["fr", "en", "de", "es", "he", "it", "ja", "pt"].map(function(lang) { return { tag: lang, lang: lang } })
        }
        function test_head_titles_stay_apart(row) {
            UiState.ui_lang = row.lang
            var j = journal({ rows: root.sample_rows, screen_width: 1200 })
            var headers = head_cells(j)
            for (var i = 0; i + 1 < headers.length; ++i) {
                var title = findChild(headers[i], "sort_header_label"), mark = findChild(headers[i], "sort_header_mark")
                var end = mark.mapToItem(j, mark.width, 0).x
                var next = headers[i + 1].mapToItem(j, 0, 0).x
                verify(end <= next - 8 + 0.5, headers[i].label + " runs " + (end - next + 8) + " px into " + headers[i + 1].label)
                verify(title.width >= title.implicitWidth - 0.5, headers[i].label + " whole")
            }
            compare(headers[4].width, Math.max(52, headers[4].implicitWidth))
            compare(headers[5].width, Math.max(96, headers[5].implicitWidth))
            var first = visit_rows(j)[0]
            var chip = findChild(first, "visit_country_chip").parent
            fuzzyCompare(chip.mapToItem(j, 0, 0).x, headers[4].mapToItem(j, 0, 0).x, 0.5)
            compare(chip.width, headers[4].width)
            var device = findChild(first, "visit_device").parent
            fuzzyCompare(device.mapToItem(j, 0, 0).x, headers[5].mapToItem(j, 0, 0).x, 0.5)
            fuzzyCompare(findChild(first, "visit_place").width, headers[3].width, 0.5)
        }

        function test_parts_data() {
            return [
                { tag: "loading", loading: true, reloading: false, rows: root.sample_rows, skeleton: true, empty: false, body: false },
                { tag: "reloading over rows", loading: false, reloading: true, rows: root.sample_rows, skeleton: true, empty: false, body: false },
                { tag: "no visit", loading: false, reloading: false, rows: [], skeleton: false, empty: true, body: true },
                { tag: "visits", loading: false, reloading: false, rows: root.sample_rows, skeleton: false, empty: false, body: true },
            ]
        }
        function test_parts(data) {
            UiState.analytics_loading = data.loading
            UiState.analytics_refreshing = data.reloading
            var j = journal({ rows: data.rows })
            compare(findChild(j, "journal_skeleton").active, data.skeleton)
            compare(findChild(j, "journal_empty").active, data.empty)
            compare(findChild(j, "journal_body").active, data.body)
            // The body keeps its place in the card while it exists, even
            // without a row: the footer stays one gap below it.
            var body = findChild(j, "journal_body")
            compare(body.visible, data.body)
            if (data.body) {
                var footer = findChild(j, "journal_footer")
                tryCompare(footer, "y", body.y + body.height + 12)
            }
            // With no visit the body stays in the card's column, empty: the
            // footer comes 12 px after it, itself 12 px after the message.
            if (data.empty) {
                var empty = findChild(j, "journal_empty")
                compare(body.height, 0)
                compare(body.y, empty.y + empty.height + 12)
                compare(findChild(j, "journal_footer").y, body.y + 12)
            }
        }

        // The rows are there in the same turn as the end of a reload: there
        // is no moment with neither the bars nor the rows, nor the empty
        // state without the body under it.
        function test_rows_come_with_the_end_of_a_reload() {
            var j = journal()
            UiState.analytics_refreshing = true
            compare(loaded(j, "journal_body"), null)
            verify(loaded(j, "journal_skeleton"))
            UiState.analytics_refreshing = false
            compare(loaded(j, "journal_skeleton"), null)
            compare(visit_rows(j).length, 3)
            j.rows = []
            UiState.analytics_refreshing = true
            UiState.analytics_refreshing = false
            verify(loaded(j, "journal_empty"))
            verify(loaded(j, "journal_body"))
        }

        // Six bars stacked 38 px apart, pulsing together within 0.55 to 0.9.
        // A reload drops the rows at once and, when it ends, the new rows are
        // there with the result, not frames later.
        function test_rows_come_back_with_the_reload_result() {
            var j = journal()
            var before = visit_rows(j)[0]
            UiState.analytics_refreshing = true
            compare(loaded(j, "journal_body"), null)
            verify(findChild(j, "journal_skeleton").active)
            UiState.analytics_refreshing = false
            verify(loaded(j, "journal_body") !== null)
            compare(visit_rows(j).length, 3)
            verify(visit_rows(j)[0] !== before)
        }

        function test_skeleton_bars_pulse_together() {
            UiState.analytics_loading = true
            var j = journal()
            var skeleton = loaded(j, "journal_skeleton")
            var bars = []
            for (var i = 0; i < skeleton.children.length; ++i)
                if (skeleton.children[i].objectName === "journal_skeleton_bar") bars.push(skeleton.children[i])
            compare(bars.length, 6)
            compare(skeleton.height, 220)
            function in_unison() {
                for (var k = 0; k < bars.length; ++k) {
                    compare(bars[k].y, 38 * k)
                    compare(bars[k].opacity, bars[0].opacity)
                    verify(bars[k].opacity >= 0.55 - 1e-9 && bars[k].opacity <= 0.9 + 1e-9, bars[k].opacity)
                }
            }
            in_unison()
            // The pulse is the window's clock (0.725 at every multiple of
            // 1100 ms), not the moment the bars appeared: a placeholder made
            // elsewhere is in step with them.
            var other = createTemporaryObject(other_placeholder, root)
            compare(bars[0].opacity, other.opacity)
            var t = AnimationClock.elapsed_ms % 1100
            compare(bars[0].opacity, 0.55 + 0.35 * (0.5 + 0.5 * Math.sin(2 * Math.PI * t / 1100)))
            compare(bars[0].radius, 8)
            var first = bars[0].opacity
            tryVerify(function() { return Math.abs(bars[0].opacity - first) > 0.01 })
            in_unison()
        }

        function test_empty_state_by_search_data() {
            return [
                { tag: "no search", search: "", title: "Aucune visite enregistrée pour ce site.", hint: true },
                { tag: "a search", search: "lyon", title: "Aucune visite ne correspond à votre recherche.", hint: false },
                { tag: "a blank is a search", search: " ", title: "Aucune visite ne correspond à votre recherche.", hint: false },
            ]
        }
        function test_empty_state_by_search(data) {
            UiState.analytics_visit_search = data.search
            var j = journal({ rows: [] })
            var empty = loaded(j, "journal_empty")
            var title = findChild(empty, "journal_empty_title")
            compare(title.text, data.title)
            compare(findChild(empty, "journal_empty_hint").active, data.hint)
            // 16 px in from the card's content on both sides.
            compare(title.x, 16)
            compare(title.width, j.inner_width - 32)
            if (data.hint) compare(findChild(empty, "journal_empty_hint").width, j.inner_width - 32)
        }

        // The rows made, in model order.
        function visit_rows(j) {
            var list = loaded(j, "journal_body")
            var rows = []
            for (var i = 0; i < list.count; ++i)
                if (list.item_at(i)) rows.push(list.item_at(i))
            return rows
        }

        function test_rows() {
            var j = journal()
            var rows = visit_rows(j)
            compare(rows.length, 3)
            compare(rows[1].y, 38)
            compare(rows[0].height, 38)
            compare(findChild(rows[0], "visit_separator").visible, true)
            compare(findChild(rows[2], "visit_separator").visible, false)
            compare(findChild(rows[0], "visit_place").text, "Lyon (69003) · Auvergne-Rhône-Alpes")
            compare(findChild(rows[0], "visit_country").text, "France")
            compare(findChild(rows[0], "visit_device_icon").source, Icons.smartphone)
            compare(findChild(rows[1], "visit_device_icon").source, Icons.monitor)
            compare(findChild(rows[2], "visit_device_icon").source, Icons.tablet)
            compare(findChild(rows[2], "visit_ip").elide, Text.ElideRight)
            compare(findChild(rows[2], "visit_ip").width, 118)
        }

        function test_page_column_by_screen_width_data() {
            return [
                { tag: "900", screen: 900, page: false },
                { tag: "901", screen: 901, page: true },
            ]
        }
        function test_page_column_by_screen_width(data) {
            var j = journal({ rows: root.sample_rows, screen_width: data.screen })
            compare(loaded(visit_rows(j)[0], "visit_page") !== null, data.page)
            // Five fixed columns, their gaps and 12 px either side.
            var free = 968 - 24 - 442 - 8 * (data.page ? 6 : 5)
            var place = findChild(visit_rows(j)[0], "visit_place")
            if (data.page) fuzzyCompare(place.width, free / 3, 0.5)
            else compare(place.width, free)
        }

        // The place column takes what the fixed columns leave, or a third of
        // it beside the page column, whatever the places: a place too long
        // for it goes on a second line inside the 38 px row, and one longer
        // still ends with "…"; a short place stays on one. A row far below
        // the window, made later, changes no column.
        function test_a_long_place_takes_a_second_line_data() {
            return [
                { tag: "beside the page column", width: 1000, screen: 1200, lines: 2, cut: false },
                { tag: "a third too narrow for two lines", width: 800, screen: 1200, lines: 2, cut: true },
                { tag: "without the page column", width: 800, screen: 900, lines: 1, cut: false },
            ]
        }
        function test_a_long_place_takes_a_second_line(row) {
            var rows = [root.sample_rows[0]]
            for (var i = 0; i < 100; ++i) rows.push(Object.assign({}, root.sample_rows[2], { row: i + 2 }))
            rows.push(Object.assign({}, root.sample_rows[0], { row: 102,
                place: "Saint-Rémy-de-Provence (13210) · Provence-Alpes-Côte d'Azur · France métropolitaine" }))
            var j = journal({ rows: rows, screen_width: row.screen, width: row.width })
            verify(loaded(j, "journal_body").item_at(101) === null, "the longest place's row is out of view")
            var lines = visit_rows(j)
            var long_place = findChild(lines[0], "visit_place"), short_place = findChild(lines[1], "visit_place")
            var free = row.width - 32 - 24 - 442 - 8 * (row.screen > 900 ? 6 : 5)
            fuzzyCompare(long_place.width, row.screen > 900 ? free / 3 : free, 0.5)
            if (row.screen > 900) fuzzyCompare(findChild(lines[0], "visit_page").item.width, free * 2 / 3, 0.5)
            compare(long_place.lineCount, row.lines)
            compare(long_place.truncated, row.cut)
            verify(long_place.implicitHeight <= lines[0].height, long_place.implicitHeight + " px in a 38 px row")
            compare(lines[0].height, 38)
            compare(short_place.lineCount, 1)
        }

        // Only the IP address, the place and the page end with "…": the
        // number and the date, wider than their columns, still show whole.
        function test_which_cells_shorten_data() {
            return [
                { tag: "number", cell: "visit_number", field: "row", value: 123456789012, cut: false },
                { tag: "date", cell: "visit_date", field: "date", value: "31/12/2026 02:33:45 (UTC+01:00)", cut: false },
                { tag: "ip", cell: "visit_ip", field: "ip", value: "2001:0db8:85a3:0000:0000:8a2e:0370:7334", cut: true },
            ]
        }
        function test_which_cells_shorten(row) {
            var visit = Object.assign({}, root.sample_rows[1])
            visit[row.field] = row.value
            var cell = findChild(visit_rows(journal({ rows: [visit], screen_width: 1200 }))[0], row.cell)
            compare(cell.text, String(row.value))
            verify(cell.implicitWidth > cell.width, "the fixture is wider than its " + cell.width + " px column")
            compare(cell.truncated, row.cut)
            compare(cell.lineCount, 1)
        }

        // A cell cut with "…" (an IPv6 address, a page longer than two
        // lines) shows whole in a tooltip under the pointer; a whole one
        // opens none.
        function test_cut_cells_show_whole_under_the_pointer_data() {
            return [
                { tag: "IPv6 address", field: "ip", value: "2001:0db8:85a3:0000:0000:8a2e:0370:7334", cell: "visit_ip", tip: true },
                { tag: "IPv4 address", field: "ip", value: "82.64.12.7", cell: "visit_ip", tip: false },
                { tag: "page past two lines", field: "url", value: "https://www.cabinet-lefevre-avocats.fr/" + "blog/".repeat(30),
                  cell: "visit_page", tip: true },
            ]
        }
        function test_cut_cells_show_whole_under_the_pointer(row) {
            var visit = Object.assign({}, root.sample_rows[1])
            visit[row.field] = row.value
            var line = visit_rows(journal({ rows: [visit], screen_width: 1200 }))[0]
            var cell = findChild(line, row.cell)
            if (cell.item !== undefined) cell = cell.item
            compare(cell.truncated, row.tip)
            var tip = findChild(cell, "visit_cell_tooltip")
            compare(tip.active, row.tip)
            if (!row.tip) return
            tip.item.delay = 0
            mouseMove(cell, cell.width / 2, cell.height / 2)
            tryVerify(function() { return tip.item.showing })
            compare(tip.item.text, row.value)
            mouseMove(line, 2, 2)
            tryVerify(function() { return !tip.item.showing })
        }

        // The page visited shows nowhere else: an address too long for its
        // column goes on a second line, whole, inside the 38 px row; a short
        // one stays on one, and only one too long for two lines ends with
        // "…".
        function test_a_long_page_takes_a_second_line_data() {
            const site = "https://www.cabinet-lefevre-avocats.fr/"
            return [
                { tag: "short", url: site, lines: 1, cut: false },
                { tag: "two lines", url: site + "avocat-droit-des-affaires/contrats", lines: 2, cut: false },
                { tag: "longer still", url: site + "blog/".repeat(30) + "contact", lines: 2, cut: true },
                // Letters from the Japanese and Hebrew faces, whose lines are
                // taller than the Latin one's.
                { tag: "japanese path", url: "https://www.lefevre-law.jp/お問い合わせ/企業法務のご相談", lines: 2, cut: false },
                { tag: "hebrew path", url: "https://www.lefevre-law.co.il/צור-קשר/ייעוץ-משפטי-לעסקים", lines: 2, cut: false },
            ]
        }
        function test_a_long_page_takes_a_second_line(row) {
            var visit = Object.assign({}, root.sample_rows[2], { url: row.url })
            var j = journal({ rows: [visit], screen_width: 1200 })
            var line = visit_rows(j)[0]
            var page = findChild(line, "visit_page").item
            compare(page.text, row.url)
            compare(page.lineCount, row.lines)
            compare(page.truncated, row.cut)
            verify(page.contentWidth <= page.width + 0.5)
            verify(page.implicitHeight <= line.height, page.implicitHeight + " px in a 38 px row")
            compare(line.height, 38)
        }

        // The box keeps its width whatever room the title leaves it, and
        // its magnifier sits centred in its 38 px.
        function test_search_width_data() {
            return [
                { tag: "wide screen", screen: 1200, card: 1000, width: 320 },
                { tag: "800", screen: 800, card: 1000, width: 256 },
                { tag: "a card too narrow for it", screen: 1200, card: 420, width: 320 },
            ]
        }
        function test_search_width(data) {
            var j = journal({ rows: [], screen_width: data.screen, width: data.card })
            var box = findChild(j, "journal_search")
            compare(box.width, data.width)
            compare(box.height, 38)
            var icon = findChild(box, "journal_search_icon")
            var at = icon.mapToItem(box, 0, 0)
            compare(at.y, 11.5)
            compare(at.x, 10)
            compare(icon.width, 15)
        }

        // The hint shows whole inside the box in every language: a box too
        // narrow for it takes the hint's width, and keeps it while a text is
        // typed.
        function test_the_hint_stays_inside_the_box_data() {
            var rows = []
            for (const lang of ["fr", "en", "de", "es", "it", "pt", "ja", "he"])
                rows.push({ tag: lang + " at 700", lang: lang, screen: 700 },
                          { tag: lang + " at 1200", lang: lang, screen: 1200, width: 320 })
            return rows
        }
        function test_the_hint_stays_inside_the_box(data) {
            UiState.ui_lang = data.lang
            UiState.right_to_left = data.lang === "he"
            var j = journal({ rows: [], screen_width: data.screen, width: data.screen })
            var box = findChild(j, "journal_search")
            if (data.width !== undefined) compare(box.width, data.width)
            var hint = loaded(j, "journal_search_placeholder")
            var left = hint.mapToItem(box, 0, 0).x
            verify(left >= 10 + 15 + 8 - 0.5 && left + hint.implicitWidth <= box.width - 6 + 0.5,
                   "\"" + hint.text + "\" from " + left + " to " + (left + hint.implicitWidth) + " in " + box.width)
            var width = box.width
            findChild(j, "journal_search_input").text = "lyon"
            layouts.settle(j)
            compare(box.width, width)
        }

        function test_search_is_debounced() {
            var j = journal()
            var input = findChild(j, "journal_search_input")
            input.forceActiveFocus()
            keyClick(Qt.Key_A); keyClick(Qt.Key_B); keyClick(Qt.Key_C)
            compare(UiState.analytics_visit_search, "abc")
            compare(filter_spy.count, 0)
            verify(findChild(j, "journal_search_debounce").running)
            tryCompare(filter_spy, "count", 1)
            compare(filter_spy.signalArguments[0][0], "abc")
            compare(findChild(j, "journal_search_debounce").running, false)
        }

        function test_enter_submits_at_once() {
            var j = journal()
            findChild(j, "journal_search_input").forceActiveFocus()
            keyClick(Qt.Key_L)
            keyClick(Qt.Key_Return)
            compare(filter_spy.count, 1)
            compare(filter_spy.signalArguments[0][0], "l")
            compare(findChild(j, "journal_search_debounce").running, false, "no second submission")
        }

        // A text set on the input as a screen reader sets it counts as
        // typed: the state takes it and the countdown starts; a text the
        // state brings starts nothing.
        function test_search_set_from_outside_the_keyboard() {
            var j = journal()
            var input = findChild(j, "journal_search_input")
            var debounce = findChild(j, "journal_search_debounce")
            UiState.analytics_visit_search = "nantes"
            compare(input.text, "nantes")
            compare(debounce.running, false)
            input.text = "lyon"
            compare(UiState.analytics_visit_search, "lyon")
            verify(debounce.running)
            tryCompare(filter_spy, "count", 1)
            compare(filter_spy.signalArguments[0][0], "lyon")
        }

        function test_search_box_follows_the_state() {
            var j = journal()
            var input = findChild(j, "journal_search_input")
            input.forceActiveFocus()
            keyClick(Qt.Key_A)
            UiState.analytics_visit_search = "nantes"
            compare(input.text, "nantes")
            compare(filter_spy.count, 0)
        }

        function test_clear_button() {
            UiState.analytics_visit_search = "lyon"
            var j = journal()
            compare(findChild(j, "journal_search_placeholder").active, false)
            var clear = loaded(j, "journal_search_clear")
            verify(clear)
            mouseClick(findChild(clear, "journal_search_clear_touch"))
            compare(UiState.analytics_visit_search, "")
            compare(filter_spy.count, 1)
            compare(filter_spy.signalArguments[0][0], "")
            compare(findChild(j, "journal_search_placeholder").active, true)
            compare(findChild(j, "journal_search_clear").active, false)
        }

        function test_pager_data() {
            return [
                { tag: "only page", page: 1, pages: 1, text: "1 / 1", previous: false, next: false },
                { tag: "first of many", page: 1, pages: 12, text: "1 / 12", previous: false, next: true },
                { tag: "middle", page: 3, pages: 12, text: "3 / 12", previous: true, next: true },
                { tag: "last", page: 12, pages: 12, text: "12 / 12", previous: true, next: false },
            ]
        }
        function test_pager(data) {
            UiState.visits_page = data.page
            UiState.visit_journal_page_count = data.pages
            var j = journal()
            compare(findChild(j, "journal_page").text, data.text)
            var previous = findChild(j, "journal_previous")
            var next = findChild(j, "journal_next")
            compare(previous.opacity, data.previous ? 1 : 0.45)
            compare(next.opacity, data.next ? 1 : 0.45)
            compare(previous.width, 32)
            mouseClick(previous)
            mouseClick(next)
            var asked = []
            for (var i = 0; i < page_spy.count; ++i) asked.push(page_spy.signalArguments[i][0])
            var want = []
            if (data.previous) want.push(data.page - 1)
            if (data.next) want.push(data.page + 1)
            compare(asked, want)
        }

        function test_rows_per_page_data() {
            return [
                { tag: "ten", size: 10, selected: "journal_page_size_10", all: false },
                { tag: "twenty-five", size: 25, selected: "journal_page_size_25", all: false },
                { tag: "all", size: -1, selected: "", all: true },
            ]
        }
        function test_rows_per_page(data) {
            UiState.visits_page_size = data.size
            var j = journal()
            var sizes = [10, 25, 50, 100, 200, 500]
            for (var i = 0; i < sizes.length; ++i) {
                var chip = findChild(j, "journal_page_size_" + sizes[i])
                compare(chip.selected, chip.objectName === data.selected, chip.objectName)
                verify(chip.width >= 32)
            }
            var all = findChild(j, "journal_all_rows")
            compare(all.selected, data.all)
            if (data.all) verify(Qt.colorEqual(all.color, "#4f46e5"))
            mouseClick(findChild(j, "journal_page_size_25"))
            mouseClick(all)
            compare(size_spy.count, 2)
            compare(size_spy.signalArguments[0][0], 25)
            compare(size_spy.signalArguments[1][0], -1)
        }

        // The summary gives up its room first: however narrow the card, the
        // chips keep their label + 16 (at least 32), the pager its 12 px gap
        // and the labels their whole texts.
        // The title block fills the toolbar's height from the top, the search
        // box sits at its top and the export button in its middle.
        function test_toolbar_cells() {
            var j = journal({ rows: [], screen_width: 1200 })
            var toolbar = findChild(j, "journal_toolbar")
            var heading = findChild(j, "journal_heading")
            var search = findChild(j, "journal_search")
            var exporter = findChild(j, "journal_export")
            verify(toolbar.height >= 38)
            compare(heading.y, 0)
            compare(heading.height, toolbar.height)
            compare(findChild(heading, "heading_title").y, 0)
            compare(search.y, 0)
            compare(search.height, 38)
            compare(exporter.y, (toolbar.height - exporter.height) / 2)
        }

        // How far the toolbar, the table and the footer run past the card's
        // inner edge (16 px in from its right side).
        function overflow(j) {
            var row = visit_rows(j)[0]
            // The last cell of a row, which keeps 12 px to the row's end.
            var last_cell = loaded(row, "visit_page") || findChild(row, "visit_device").parent
            var ends = [
                { item: findChild(j, "journal_export"), room: 0 },
                { item: findChild(j, "journal_next"), room: 0 },
                { item: last_cell, room: 12 },
            ]
            var most = -Infinity
            for (var i = 0; i < ends.length; ++i) {
                var end = ends[i].item.mapToItem(j, ends[i].item.width, 0).x + ends[i].room
                most = Math.max(most, end - (j.width - 16))
            }
            return most
        }

        function test_minimum_width_data() {
            return [
                { tag: "six columns", screen: 900, lang: "fr", columns: 506 },
                { tag: "with the page column", screen: 1200, lang: "fr", columns: 514 },
                { tag: "German, with the page column", screen: 1200, lang: "de", columns: 514 },
            ]
        }
        // The journal passes its narrowest layout up: at that width nothing
        // runs past the card, and the places ask nothing of it; the tab
        // container hands it on to the page.
        function test_minimum_width(data) {
            UiState.ui_lang = data.lang
            UiState.visits_caption = "1 – 3 sur 3 visites"
            var j = journal({ rows: root.sample_rows, screen_width: data.screen })
            verify(j.minimum_width >= data.columns + 32, j.minimum_width)
            compare(j.minimum_width, Math.max(j.toolbar_minimum, j.fixed_columns_width, j.footer_minimum) + 32)
            j.width = j.minimum_width
            layouts.settle(j)
            verify(overflow(j) <= 0.5, overflow(j))
            // Narrower than its rows and head, something runs past the card.
            j.width = Math.max(j.toolbar_minimum, j.fixed_columns_width, j.footer_minimum) + 32 - 10
            layouts.settle(j)
            verify(overflow(j) > 0.5, overflow(j))

            var container = createTemporaryObject(container_component, root, { screen_width: data.screen })
            tryVerify(function() {
                var slot = findChild(container, "slot_visit_journal")
                return slot && slot.item && rest.made(slot.item)
            })
            var inner = findChild(container, "slot_visit_journal").item
            tryVerify(function() { return container.minimum_width >= inner.minimum_width && inner.minimum_width > 0 })
        }

        // The footer's summary is one line that is never cut: the journal's
        // least width counts it whole, in French and in German.
        function test_summary_whole_at_the_least_width_data() {
            return [
                { tag: "fr", lang: "fr", caption: "1 – 10 sur 1 062 visites" },
                { tag: "de", lang: "de", caption: "1 – 10 von 1.062 Besuchen" },
            ]
        }
        function test_summary_whole_at_the_least_width(data) {
            UiState.ui_lang = data.lang
            UiState.visits_caption = data.caption
            UiState.visit_journal_page_count = 107
            var j = journal({ rows: [root.sample_rows[1]], screen_width: 900 })
            j.width = j.minimum_width
            layouts.settle(j)
            var summary = findChild(j, "journal_summary")
            verify(summary.width >= Math.ceil(summary.implicitWidth) - 0.5, summary.width + " for " + summary.implicitWidth)
            compare(summary.elide, Text.ElideNone)
            verify(summary.x + summary.width <= findChild(j, "journal_rows_label").x - 8 + 0.5, "clear of the rows label")
            verify(overflow(j) <= 0.5, overflow(j))
        }

        function test_footer_keeps_its_fixed_widths_data() {
            return [ { tag: "wide", width: 1000 }, { tag: "narrow", width: 420 }, { tag: "narrower than its chips", width: 200 } ]
        }
        function test_footer_keeps_its_fixed_widths(data) {
            UiState.visits_caption = "1 – 10 sur 42 visites"
            var j = journal({ rows: root.sample_rows, width: data.width })
            var chips = ["journal_page_size_10", "journal_page_size_500", "journal_all_rows",
                         "journal_previous", "journal_next"]
            for (var i = 0; i < chips.length; ++i) {
                var chip = findChild(j, chips[i])
                var label = findChild(chip, "footer_chip_label")
                compare(chip.width, Math.max(label.implicitWidth + 16, 32), chips[i])
            }
            compare(findChild(j, "journal_pager_gap").width, 12)
            var texts = ["journal_rows_label", "journal_page"]
            for (var k = 0; k < texts.length; ++k) {
                var text = findChild(j, texts[k])
                verify(text.width >= Math.ceil(text.implicitWidth) - 0.5, texts[k])
            }
        }

        // What the head, a row and the empty state ask of the card's width:
        // the head and rows their fixed columns (one more gap with the page
        // column), the empty state its one-line title and side padding.
        function test_reported_minimum_widths_data() {
            return [ { tag: "six columns", screen: 900, columns: 506 }, { tag: "with the page column", screen: 901, columns: 514 } ]
        }
        function test_reported_minimum_widths(data) {
            var j = journal({ rows: root.sample_rows, screen_width: data.screen })
            compare(findChild(j, "journal_head").Layout.minimumWidth, data.columns)
            compare(visit_rows(j)[0].implicitWidth, data.columns)
            j.rows = []
            var empty = findChild(j, "journal_empty")
            var title = findChild(empty.item, "journal_empty_title")
            compare(empty.Layout.minimumWidth, Math.ceil(title.implicitWidth) + 32)
        }

        function test_summary_and_hebrew() {
            UiState.visits_caption = "1 – 10 sur 42 visites"
            var j = journal()
            compare(findChild(j, "journal_summary").text, "1 – 10 sur 42 visites")
            UiState.ui_lang = "he"
            UiState.right_to_left = true
            compare(findChild(j, "journal_summary").horizontalAlignment, Text.AlignRight)
            compare(findChild(visit_rows(j)[0], "visit_place").horizontalAlignment, Text.AlignRight)
            compare(findChild(visit_rows(j)[0], "visit_number").x, 12, "the columns keep their order")
        }
    }
}
