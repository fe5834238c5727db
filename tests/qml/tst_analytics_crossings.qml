import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The cross-analysis tab: blocks in two rows of equal shares, the parts of a
// block by its key and help text (icon, help tip, export button, search
// field), its lines, empty and no-match texts and sentences, its height,
// and a search text that survives the new lines its search brings.
Item {
    id: root
    width: 1100
    height: 1400

    Component { id: tab_component; CrossingsCard { width: 1000 } }
    Component { id: table_component; CrossTable { } }
    SignalSpy { id: search_spy; target: UiState; signalName: "block_search_changed" }
    Component { id: spy_component; SignalSpy { } }

    function block(key, lines, phrases, help) {
        return { key: key, title: "Bloc " + key, help: help === undefined ? "Ce que montre le bloc." : help,
                 empty_text: "Pas encore de données sur la période.", lines: lines, phrases: phrases }
    }
    readonly property var lines: [
        { label: "ChatGPT → /tarifs", value: "12", ratio: 1 },
        { label: "Perplexity → /", value: "4", ratio: 0.33 },
    ]

    TestCase {
        name: "AnalyticsCrossings"
        when: windowShown

        function reset() {
            UiState.app_state = "app"
            UiState.ui_lang = "fr"
            UiState.dark = false
            UiState.right_to_left = false
            UiState.analytics_loading = false
        }
        function init() { reset(); search_spy.clear() }
        function cleanupTestCase() { reset(); UiState.app_state = "login" }

        function tables_in(row) {
            var found = []
            for (var i = 0; i < row.children.length; ++i)
                if (row.children[i].block !== undefined) found.push(row.children[i])
            return found
        }
        function loaded(item, name) {
            var loader = findChild(item, name)
            return loader && loader.active ? loader.item : null
        }

        function test_rows_data() {
            var b = root.block
            return [
                { tag: "one block", first: [b("x_ia", root.lines, [])], rest: [], counts: [1, 0] },
                { tag: "two blocks", first: [b("x_ia", root.lines, []), b("x_sources", [], [])], rest: [], counts: [2, 0] },
                { tag: "four blocks", first: [b("x_ia", root.lines, []), b("x_sources", [], [])],
                  rest: [b("x_rebond", root.lines, ["Une phrase."]), b("x_villes", [], [])], counts: [2, 2] },
            ]
        }
        function test_rows(data) {
            var tab = createTemporaryObject(tab_component, root, { first_blocks: data.first, other_blocks: data.rest })
            waitForRendering(tab)
            compare(findChild(tab, "crossings_title").text, "Croisements")
            var first = tables_in(findChild(tab, "crossings_first_row"))
            var second = tables_in(findChild(tab, "crossings_second_row"))
            compare([first.length, second.length], data.counts)
            var all = first.concat(second)
            // Side by side, each block starts from its header's and widest
            // line's width and the two share the rest; alone, one takes it all.
            for (const pair of [first, second]) {
                if (pair.length !== 2) continue
                var share = (1000 - 12 - pair[0].natural_width - pair[1].natural_width) / 2
                tryVerify(function() {
                    return Math.abs(pair[0].width - (pair[0].natural_width + share)) <= 1
                           && Math.abs(pair[1].width - (pair[1].natural_width + share)) <= 1
                }, 3000, "each block its own width and the share")
                fuzzyCompare(pair[1].x, pair[0].width + 12, 1)
                if (pair[0].block.lines.length !== pair[1].block.lines.length)
                    verify(pair[0].width !== pair[1].width, "not equal halves")
            }
            // Header and both rows, 12 px apart, an empty second row included.
            var header = findChild(tab, "crossings_title").parent
            var rows_height = findChild(tab, "crossings_first_row").height + findChild(tab, "crossings_second_row").height
            tryCompare(tab, "implicitHeight", header.height + rows_height + 24)
            for (var i = 0; i < all.length; ++i) {
                verify(all[i].height >= 230)
                compare(findChild(all[i], "cross_rows").width, all[i].width - 32)
                if (data.counts[i < first.length ? 0 : 1] !== 2) compare(all[i].width, 1000)
            }
        }

        function test_block_parts_data() {
            return [
                { tag: "AI block", key: "x_ia", help: "Aide.", icon: Icons.brain, tools: true, tip: true },
                { tag: "another block", key: "x_villes", help: "Aide.", icon: Icons.network, tools: true, tip: true },
                { tag: "no help", key: "x_sources", help: "", icon: Icons.network, tools: true, tip: false },
                { tag: "no key", key: "", help: "Aide.", icon: Icons.network, tools: false, tip: true },
            ]
        }
        function test_block_parts(data) {
            var tab = createTemporaryObject(tab_component, root, {
                first_blocks: [root.block(data.key, root.lines, ["Une phrase.", "Une autre."], data.help)], other_blocks: [] })
            waitForRendering(tab)
            var table = tables_in(findChild(tab, "crossings_first_row"))[0]
            compare(findChild(table, "card_icon").source, data.icon)
            compare(findChild(table, "card_help").active, data.tip)
            compare(findChild(table, "card_header_spacer").visible, data.tip)
            compare(findChild(table, "block_download") !== null, data.tools)
            compare(findChild(table, "search_input") !== null, data.tools)
            compare(findChild(table, "card_title").text, "Bloc " + data.key)
            compare(findChild(table, "cross_phrase").text, "Une phrase.")
        }

        // The header never runs past its card: with a help text the title
        // keeps its own width while there is room, the tip 8 px after it and
        // the export button at the row's end; short of room the title is cut
        // with "…" and the search field and the lines keep the card's width.
        function test_header_stays_in_its_card_data() {
            var long_title = "Plateformes d'intelligence artificielle et pages d'arrivée des visiteurs"
            return [
                { tag: "room, help text", width: 600, title: "Bloc x_ia", help: "Aide.", cut: false },
                { tag: "narrow, help text", width: 360, title: long_title, help: "Aide.", cut: true },
                { tag: "very narrow, help text", width: 200, title: long_title, help: "Aide.", cut: true },
                { tag: "narrow, no help text", width: 360, title: long_title, help: "", cut: true },
            ]
        }
        function test_header_stays_in_its_card(data) {
            var b = root.block("x_ia", root.lines, [], data.help)
            b.title = data.title
            var table = createTemporaryObject(table_component, root, { width: data.width, block: b })
            waitForRendering(table)
            var inner = data.width - 32
            var header = findChild(table, "card_header")
            var title = findChild(table, "card_title")
            var tool = findChild(table, "block_download")
            tryVerify(function() { return header.width > 0 && header.width <= inner + 0.5 }, 5000,
                      "header " + header.width + " in " + inner)
            compare(title.truncated, data.cut)
            verify(title.width > 0, "the title keeps at least its ellipsis")
            var tool_right = tool.mapToItem(header, tool.width, 0).x
            verify(tool_right <= header.width + 0.5 && tool_right >= header.width - 0.5, "the export button ends the row")
            compare(tool.parent.height, header.height, "the export pair spans the header's height")
            if (data.help !== "") {
                var tip = findChild(table, "card_help")
                var at = tip.mapToItem(header, 0, 0)
                compare(at.x, title.x + title.width + 8)
                compare(at.y, (header.height - 16) / 2)
                if (!data.cut) compare(title.width, Math.ceil(title.implicitWidth))
            }
            var search = findChild(table, "card_body").parent.children[1]
            verify(search.width <= inner + 0.5, "search row " + search.width)
            verify(findChild(table, "cross_rows").width <= inner + 0.5)
        }

        // A block reports the narrowest it can be: its header's icon, its
        // whole title (it has no other place to be read in full), the help
        // tip and the export button with their gaps, and the padding; a tab
        // too narrow for two keeps that width, and the titles whole.
        function test_block_reports_its_minimum_width_data() {
            return [{ tag: "help text", help: "Aide.", tip: true }, { tag: "no help text", help: "", tip: false }]
        }
        function test_block_reports_its_minimum_width(data) {
            var table = createTemporaryObject(table_component, root, { width: 500, block: root.block("x_ia", root.lines, [], data.help) })
            waitForRendering(table)
            var title = findChild(table, "card_title")
            var tool = findChild(table, "block_download").parent  // the copy and download pair
            var expected = 32 + Math.ceil(16 + 8 + Math.ceil(title.implicitWidth) + (data.tip ? 8 + 16 + 8 : 0) + 8 + tool.implicitWidth)
            compare(table.minimum_width, expected)
            var tab = createTemporaryObject(tab_component, root, { width: 120,
                first_blocks: [root.block("x_ia", root.lines, [], data.help), root.block("x_pages", root.lines, [], data.help)],
                other_blocks: [] })
            waitForRendering(tab)
            var tables = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    if (it.children[i].block_key !== undefined && it.children[i].minimum_width !== undefined) tables.push(it.children[i])
                    walk(it.children[i])
                }
            }
            walk(tab)
            compare(tables.length, 2)
            for (var t = 0; t < tables.length; ++t) {
                tryVerify(function() { return tables[t].width >= tables[t].minimum_width - 0.5 }, 5000, "block " + t + " " + tables[t].width)
                verify(!findChild(tables[t], "card_title").truncated, "block " + t + " keeps its title whole")
            }
        }

        // The tab reports the narrowest it can be to the page: its whole
        // title after the icon, or its widest row of blocks at their own
        // minimum widths, 12 px apart.
        function test_tab_reports_its_minimum_width_data() {
            var b = root.block
            return [
                { tag: "no block", first: [], rest: [] },
                { tag: "two blocks", first: [b("x_ia", root.lines, []), b("x_sources", root.lines, [])], rest: [] },
                { tag: "three blocks", first: [b("x_ia", root.lines, [], ""), b("x_sources", root.lines, [], "")],
                  rest: [b("x_villes", root.lines, [])] },
            ]
        }
        function test_tab_reports_its_minimum_width(data) {
            var tab = createTemporaryObject(tab_component, root, { first_blocks: data.first, other_blocks: data.rest })
            waitForRendering(tab)
            function row_minimum(name) {
                var tables = tables_in(findChild(tab, name))
                var least = 0
                for (var t of tables) least += t.minimum_width
                return tables.length ? least + 12 * (tables.length - 1) : 0
            }
            var title = findChild(tab, "crossings_title")
            var expected = Math.max(24 + Math.ceil(title.implicitWidth),
                                    row_minimum("crossings_first_row"), row_minimum("crossings_second_row"))
            if (data.first.length === 2) verify(expected > 24 + Math.ceil(title.implicitWidth), "the blocks set it")
            tryCompare(tab, "minimum_width", expected)
        }

        // The tab tells the statistics stack its whole height as its least
        // (every block keeps its own height), and as its largest too once
        // the second row holds a block; an empty second row leaves it
        // unbounded.
        function test_tab_reports_its_heights_data() {
            var b = root.block
            return [
                { tag: "one block", first: [b("x_ia", root.lines, [])], rest: [], bounded: false },
                { tag: "two blocks", first: [b("x_ia", root.lines, []), b("x_sources", [], ["Une phrase."])], rest: [],
                  bounded: false },
                { tag: "three blocks", first: [b("x_ia", root.lines, []), b("x_sources", [], [])],
                  rest: [b("x_villes", root.lines, ["Une phrase."])], bounded: true },
            ]
        }
        function test_tab_reports_its_heights(data) {
            var tab = createTemporaryObject(tab_component, root, { first_blocks: data.first, other_blocks: data.rest })
            waitForRendering(tab)
            verify(tab.implicitHeight > 230 + 24, tab.implicitHeight)
            compare(tab.Layout.minimumHeight, tab.implicitHeight)
            if (data.bounded) compare(tab.Layout.maximumHeight, tab.implicitHeight)
            else verify(tab.Layout.maximumHeight > 1e38, tab.Layout.maximumHeight)
        }

        // A new list that repeats a block's record leaves that block as it
        // is (its rows are not made anew); the block whose record changed
        // takes it.
        function test_repeated_record_leaves_its_block_alone() {
            var tab = createTemporaryObject(tab_component, root, {
                first_blocks: [root.block("x_ia", root.lines, ["Une phrase."]), root.block("x_sources", root.lines, [])],
                other_blocks: [] })
            waitForRendering(tab)
            var tables = tables_in(findChild(tab, "crossings_first_row"))
            var kept_row = findChild(tables[0], "card_row")
            var kept_phrase = findChild(tables[0], "cross_phrase")
            verify(kept_row !== null && kept_phrase !== null)
            var woken = createTemporaryObject(spy_component, root, { target: tables[0], signalName: "blockChanged" })
            var copied = root.lines.map(function(l) { return { label: l.label, value: l.value, ratio: l.ratio } })
            tab.first_blocks = [root.block("x_ia", copied, ["Une phrase."]), root.block("x_sources", [root.lines[1]], [])]
            tryCompare(findChild(tables[1], "cross_rows"), "row_count", 1)
            compare(woken.count, 0, "the repeated record wakes none of its block's bindings")
            verify(findChild(tables[0], "card_row") === kept_row, "the same rows")
            verify(findChild(tables[0], "cross_phrase") === kept_phrase, "the same sentence")
            compare(findChild(tables[0], "cross_rows").row_count, 2)
        }

        // The tab's title is never cut: on a tab narrower than the title,
        // the title keeps its whole width and the tab asks for that room.
        function test_narrow_tab_keeps_its_title_whole() {
            var tab = createTemporaryObject(tab_component, root, { width: 80, first_blocks: [], other_blocks: [] })
            waitForRendering(tab)
            var title = findChild(tab, "crossings_title")
            tryVerify(function() { return title.width > 0 })
            verify(title.width >= Math.ceil(title.implicitWidth), "title " + title.width + " of " + title.implicitWidth)
            verify(tab.implicitWidth >= 24 + Math.ceil(title.implicitWidth))
        }

        // A list model that loses blocks drops their cards; a card whose
        // block is gone meanwhile shows an empty block, never an error.
        function test_fewer_blocks_drop_their_cards() {
            failOnWarning(/TypeError/)
            var model = createTemporaryQmlObject("import QtQuick; ListModel {}", root)
            for (var key of ["x_ia", "x_pages", "x_villes"])
                model.append({ key: key, title: "Bloc " + key, help: "", empty_text: "Rien.", lines: [], phrases: [] })
            var tab = createTemporaryObject(tab_component, root, { first_blocks: model, other_blocks: [] })
            waitForRendering(tab)
            var row = findChild(tab, "crossings_first_row")
            compare(tables_in(row).length, 3)
            model.remove(1, 2)
            tryVerify(function() { return tables_in(row).length === 1 })
            compare(tables_in(row)[0].block_key, "x_ia")
        }

        function test_empty_and_no_match_texts() {
            var tab = createTemporaryObject(tab_component, root, { first_blocks: [root.block("x_sources", [], [])], other_blocks: [] })
            waitForRendering(tab)
            var table = tables_in(findChild(tab, "crossings_first_row"))[0]
            var rows = findChild(table, "cross_rows")
            compare(loaded(rows, "rows_empty").text, "Pas encore de données sur la période.")
            table.search_text = "zzz"
            compare(loaded(rows, "rows_empty").text, "Aucun résultat pour cette recherche.")
            UiState.analytics_loading = true
            compare(findChild(rows, "rows_skeleton").active, true)
        }

        function test_typing_searches_and_the_text_survives_new_lines() {
            var tab = createTemporaryObject(tab_component, root, {
                first_blocks: [root.block("x_ia", root.lines, [])], other_blocks: [] })
            waitForRendering(tab)
            var table = tables_in(findChild(tab, "crossings_first_row"))[0]
            var input = findChild(table, "search_input")
            input.forceActiveFocus()
            keyClick(Qt.Key_C)
            compare(search_spy.count, 1)
            compare(search_spy.signalArguments[0][0], "x_ia")
            compare(search_spy.signalArguments[0][1], "c")
            // The analytics logic answers with the block's matching lines.
            tab.first_blocks = [root.block("x_ia", [root.lines[0]], [])]
            var same = tables_in(findChild(tab, "crossings_first_row"))[0]
            compare(same, table, "the block keeps its card")
            compare(same.search_text, "c")
            compare(findChild(same, "search_input").text, "c")
            verify(findChild(same, "search_input").activeFocus)
        }

        // The tab left: each block that goes drops the search it had, so
        // that its lines come back whole with an empty field next time.
        function test_a_search_goes_with_its_block() {
            var tab = createTemporaryObject(tab_component, root, {
                first_blocks: [root.block("x_ia", root.lines, []), root.block("x_sources", root.lines, [])],
                other_blocks: [] })
            waitForRendering(tab)
            var tables = tables_in(findChild(tab, "crossings_first_row"))
            findChild(tables[0], "search_input").forceActiveFocus()
            keyClick(Qt.Key_G)
            search_spy.clear()
            tab.destroy()
            tryCompare(search_spy, "count", 1)
            compare(search_spy.signalArguments[0][0], "x_ia")
            compare(search_spy.signalArguments[0][1], "")
        }

        // A block replaced while its card lays itself out at a new width
        // (its sentences or lines arriving with the statistics): the lines
        // keep their height, each sentence lies under them, as wide as the
        // card's content, and everything ends above the card's bottom.
        function test_block_replaced_while_laid_out_data() {
            var sentence = "Une phrase assez longue pour passer sur deux lignes dans une carte étroite comme celle-ci."
            return [
                { tag: "sentences arrive", before: root.block("x_ia", root.lines, [], ""),
                  after: root.block("x_ia", root.lines, [sentence], "") },
                { tag: "lines and sentences arrive", before: root.block("x_ia", [], [], ""),
                  after: root.block("x_ia", root.lines, [sentence, "Une autre."], "") },
            ]
        }
        function test_block_replaced_while_laid_out(data) {
            var table = createTemporaryObject(table_component, root, { width: 300, block: data.before })
            var rows = findChild(table, "cross_rows")
            var replaced = false
            rows.widthChanged.connect(function() {
                if (replaced) return
                replaced = true
                table.block = data.after
            })
            table.width = 420
            var body = findChild(table, "card_body")
            function faults() {
                var found = []
                if (rows.height < 2 * 20) found.push("the lines are " + rows.height + " high")
                var phrases = []
                for (var i = 0; i < body.children.length; ++i)
                    if (body.children[i].objectName === "cross_phrase") phrases.push(body.children[i])
                if (phrases.length !== data.after.phrases.length) found.push(phrases.length + " sentences")
                var below = rows.y + rows.height
                for (var p of phrases) {
                    if (p.y < below - 0.5) found.push("a sentence at " + p.y + " over what is above it, ending at " + below)
                    if (p.width > body.width + 0.5) found.push("a sentence " + p.width + " wide in " + body.width)
                    below = p.y + p.height
                }
                var bottom = body.mapToItem(table, 0, below).y
                if (bottom > table.height - 14 + 0.5) found.push("the content ends at " + bottom + " in " + table.height)
                return found
            }
            tryVerify(function() { return replaced }, 5000, "the block is replaced while the card lays itself out")
            tryVerify(function() { return faults().length === 0 }, 5000,
                      "the lines keep their height and the sentences lie under them, in the card")
        }

        // The card asks its parent for its widest part's width and its 16 px
        // sides: a long title, a sentence longer than the title on one line.
        function test_card_asks_for_its_widest_part_data() {
            var long_title = "Plateformes d'intelligence artificielle et pages d'arrivée des visiteurs"
            return [
                { tag: "title", title: long_title, phrases: [], widest: "card_header" },
                { tag: "sentence", title: "Bloc", widest: "cross_phrase",
                  phrases: ["Une phrase bien plus longue que le titre du bloc, qui passe à la ligne dans la carte."] },
            ]
        }
        function test_card_asks_for_its_widest_part(data) {
            var b = root.block("x_ia", root.lines, data.phrases)
            b.title = data.title
            var table = createTemporaryObject(table_component, root, { width: 300, block: b })
            var widest = findChild(table, data.widest)
            tryCompare(table, "implicitWidth", widest.implicitWidth + 32)
            // Beside another block its row starts it from the same part on
            // one line.
            var one_line = widest.implicitWidth
            if (data.widest === "cross_phrase") {
                var metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", table)
                metrics.font = widest.font
                metrics.text = widest.text
                one_line = metrics.advanceWidth
            }
            tryCompare(table, "natural_width", 32 + Math.ceil(one_line))
        }

        function test_colours_data() {
            return [
                { tag: "light", dark: false, title: "#0f172a", phrase: "#475569" },
                { tag: "dark", dark: true, title: "#e8ebf3", phrase: "#a3adc2" },
            ]
        }
        function test_colours(data) {
            UiState.dark = data.dark
            var tab = createTemporaryObject(tab_component, root, {
                first_blocks: [root.block("x_rebond", root.lines, ["Une phrase."])], other_blocks: [] })
            var table = tables_in(findChild(tab, "crossings_first_row"))[0]
            verify(Qt.colorEqual(findChild(table, "card_title").color, data.title))
            verify(Qt.colorEqual(findChild(table, "cross_phrase").color, data.phrase))
            verify(Qt.colorEqual(findChild(table, "card_icon").color, "#8b5cf6"))
        }
    }
}
