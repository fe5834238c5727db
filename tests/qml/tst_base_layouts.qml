import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The shared layouts: stacks of rows and optional blocks, the journal chip,
// the sample bars, the capture block, the site screenshot, the update dates
// the section heading's one-line title and subtitle, and the series chart
// with its bars and hover bubble.
Rectangle {
    id: root
    width: 1000
    height: 900
    color: "white"

    // A block of a given height, present while `shown` is set.
    component Block: Loader {
        property real block_height: 0
        property real block_min: 0
        property real block_max: Infinity
        property bool shown: true
        active: shown
        visible: active
        Layout.fillWidth: true
        Layout.minimumHeight: block_min
        Layout.maximumHeight: block_max
        sourceComponent: Component { Rectangle { implicitHeight: block_height; color: "#10b981" } }
    }

    Component {
        id: stack_component
        StackedBlocks {
            property alias first: first
            property alias second: second
            property alias third: third
            width: 400
            Block { id: first }
            Block { id: second }
            Block { id: third }
        }
    }
    Component {
        id: rows_component
        StackedBlocks {
            property int row_count: 0
            property real row_height: 76
            width: 400
            spacing: 2
            Repeater {
                model: row_count
                Rectangle {
                    Layout.fillWidth: true
                    Layout.minimumHeight: row_height
                    Layout.maximumHeight: row_height
                    implicitHeight: 32 + 20
                    color: "#4f46e5"
                }
            }
        }
    }
    Component { id: chip_component; JournalChip { } }
    Component { id: bars_component; SampleBarList { width: 300 } }
    Component { id: capture_component; CaptureBlock { width: 240 } }
    Component { id: dates_component; UpdateDatesBlock { } }
    Component {
        id: heading_row_component
        ColumnLayout {
            width: 120
            property alias heading: heading
            SectionHeading { id: heading; Layout.fillWidth: true }
        }
    }
    Component { id: placed_heading_component; SectionHeading { width: 60 } }
    Component { id: chart_component; SeriesChart { width: 600; height: 200 } }
    Component { id: label_component; TextLabel { } }

    TestCase {
        name: "BaseLayouts"
        when: windowShown

        function cleanup() {
            UiState.dark = false
            UiState.app_state = "login"
            UiState.right_to_left = false
        }
        function make(component, props) {
            var o = createTemporaryObject(component, root, props || {})
            verify(o !== null)
            waitForRendering(o)
            return o
        }
        // Chart rows of values on an axis of 100.
        function bars_of(values) {
            return values.map(function(v, i) { return { label: "jour " + i, axis_label: "j" + i, ratio: v / 100, value: v } })
        }
        function children_named(item, name) {
            var found = []
            function walk(node) {
                for (var i = 0; i < node.children.length; ++i) {
                    var c = node.children[i]
                    if (c.objectName === name) found.push(c)
                    walk(c)
                }
            }
            walk(item)
            return found
        }

        // Blocks given as [height, min height, present]; the stack's height
        // is the present blocks' heights (never below their minimum) plus the
        // spacing between them and the padding, 0 with no block at all.
        // Title and subtitle each on one line: the block asks for the wider
        // one, a layout gives it at least that, and no line is cut; an empty
        // subtitle takes no line and no gap.
        function test_heading_lines_data() {
            return [
                { tag: "title only", title: "Informations", subtitle: "", lines: 1 },
                { tag: "long subtitle", title: "Sécurité",
                  subtitle: "Choisissez un mot de passe d'au moins huit caractères pour protéger votre compte.", lines: 2 },
                { tag: "long title", title: "Informations de facturation de votre entreprise", subtitle: "Factures", lines: 2 },
            ]
        }
        function test_heading_lines(row) {
            var holder = createTemporaryObject(heading_row_component, root)
            var heading = holder.heading
            heading.title = row.title
            heading.subtitle = row.subtitle
            var title = findChild(heading, "heading_title")
            var subtitle = findChild(heading, "heading_subtitle")
            compare(subtitle.active, row.lines === 2)
            var widest = Math.ceil(Math.max(title.implicitWidth, subtitle.item ? subtitle.item.implicitWidth : 0))
            compare(heading.implicitWidth, widest)
            tryCompare(heading, "width", Math.max(120, widest))
            tryVerify(function() { return holder.implicitWidth >= widest - 1 }, 2000,
                      "the layout asks for the wider line: " + holder.implicitWidth)
            compare(title.lineCount, 1)
            verify(!title.truncated)
            if (subtitle.item) {
                compare(subtitle.item.lineCount, 1)
                verify(!subtitle.item.truncated)
                compare(subtitle.y, title.height + 2)
            }
            compare(heading.height, row.lines === 2 ? title.height + 2 + subtitle.height : title.height)
            // Placed by hand at less than its lines, it still never
            // shortens them: its user counts its width, the lines stay whole.
            var placed = createTemporaryObject(placed_heading_component, root, { title: row.title, subtitle: row.subtitle })
            var lines = [findChild(placed, "heading_title")]
            if (row.lines === 2) lines.push(findChild(placed, "heading_subtitle").item)
            for (var i = 0; i < lines.length; ++i) {
                verify(!lines[i].truncated, "line " + i + " whole")
                compare(lines[i].lineCount, 1)
                fuzzyCompare(lines[i].contentWidth, lines[i].implicitWidth, 0.5)
            }
        }

        function test_stack_height_data() {
            return [
                { tag: "no block", spacing: 12, pad: [0, 0], blocks: [[50, 0, false], [60, 0, false], [70, 0, false]], height: 0 },
                { tag: "no block, padded", spacing: 12, pad: [14, 14], blocks: [[50, 0, false], [60, 0, false], [70, 0, false]], height: 0 },
                { tag: "one block, no spacing", spacing: 12, pad: [0, 0], blocks: [[50, 0, false], [60, 0, true], [70, 0, false]], height: 60 },
                { tag: "three blocks", spacing: 12, pad: [0, 0], blocks: [[50, 0, true], [60, 0, true], [70, 0, true]], height: 204 },
                { tag: "a minimum wins over a shorter content", spacing: 12, pad: [0, 0], blocks: [[100, 230, true], [0, 0, false], [0, 0, false]], height: 230 },
                { tag: "journal tab body: header, bar, footer", spacing: 12, pad: [14, 14], blocks: [[20, 0, true], [34, 34, true], [20, 0, true]], height: 126 },
                { tag: "first block of the update panel", spacing: 12, pad: [14, 14], blocks: [[0, 0, false], [80, 0, true], [40, 0, true]], height: 28 + 80 + 12 + 40 },
                { tag: "an absent middle block takes no spacing", spacing: 6, pad: [0, 0], blocks: [[20, 0, true], [60, 0, false], [16, 0, true]], height: 42 },
            ]
        }
        function test_stack_height(row) {
            var stack = make(stack_component, { spacing: row.spacing, top_padding: row.pad[0], bottom_padding: row.pad[1] })
            var blocks = [stack.first, stack.second, stack.third]
            for (var i = 0; i < 3; ++i) {
                blocks[i].block_height = row.blocks[i][0]
                blocks[i].block_min = row.blocks[i][1]
                blocks[i].shown = row.blocks[i][2]
            }
            tryCompare(stack, "implicitHeight", row.height)
        }

        // What a stack tells its own parent: its present blocks' least and
        // largest heights added up, with the spacing and the padding.
        function test_stack_least_and_largest_data() {
            var none = [[0, 0, Infinity, false], [0, 0, Infinity, false], [0, 0, Infinity, false]]
            return [
                { tag: "no block: nothing asked, no bound", spacing: 12, pad: [14, 14], blocks: none, min: 0, max: Infinity },
                { tag: "one block: its own, no spacing", spacing: 12, pad: [0, 0], blocks: [[0, 0, Infinity, false], [60, 10, 80, true], [0, 0, Infinity, false]], min: 10, max: 80 },
                { tag: "journal tab body: header 20, bar 34, footer 20", spacing: 12, pad: [14, 14], blocks: [[20, 20, 20, true], [34, 34, 34, true], [20, 20, 20, true]], min: 126, max: 126 },
                { tag: "one unbounded block leaves the stack unbounded", spacing: 12, pad: [0, 0], blocks: [[100, 230, Infinity, true], [34, 34, 34, true], [0, 0, Infinity, false]], min: 230 + 34 + 12, max: Infinity },
                { tag: "an absent middle block takes no spacing", spacing: 6, pad: [0, 0], blocks: [[20, 20, 20, true], [60, 60, 60, false], [16, 16, 16, true]], min: 42, max: 42 },
                { tag: "the largest is never below the least", spacing: 0, pad: [0, 0], blocks: [[50, 40, 30, true], [0, 0, Infinity, false], [0, 0, Infinity, false]], min: 40, max: 40 },
            ]
        }
        function test_stack_least_and_largest(row) {
            var stack = make(stack_component, { spacing: row.spacing, top_padding: row.pad[0], bottom_padding: row.pad[1] })
            var blocks = [stack.first, stack.second, stack.third]
            for (var i = 0; i < 3; ++i) {
                blocks[i].block_height = row.blocks[i][0]
                blocks[i].block_min = row.blocks[i][1]
                blocks[i].block_max = row.blocks[i][2]
                blocks[i].shown = row.blocks[i][3]
            }
            tryCompare(stack.Layout, "minimumHeight", row.min)
            tryCompare(stack.Layout, "maximumHeight", row.max)
        }

        // Cells merged across a layout's direction keep the bound the caller
        // gives for "unbounded", and take the smallest stretch, none above 1.
        function test_cells_merged_across_data() {
            var most = 3.4028235e38
            return [
                { tag: "every cell unbounded stays unbounded", unbounded: Infinity,
                  cells: [{ minimum: 18, preferred: 18, maximum: Infinity, stretch: 1 }], merged: [18, 18, Infinity, 1] },
                { tag: "no cell: nothing asked, no bound", unbounded: Infinity, cells: [], merged: [0, 0, Infinity, Infinity] },
                { tag: "no cell, as a float", unbounded: most, cells: [], merged: [0, 0, most, most] },
                { tag: "an unbounded cell as a float", unbounded: most,
                  cells: [{ minimum: 10, preferred: 20, maximum: Infinity, stretch: 0 }], merged: [10, 20, most, 0] },
                { tag: "the badge's 24 px over the icon and the label's line", unbounded: Infinity,
                  cells: [{ minimum: 18, preferred: 18, maximum: 18, stretch: 0 }, { minimum: 17, preferred: 17, maximum: Infinity, stretch: 1 },
                          { minimum: 24, preferred: 24, maximum: 24, stretch: 0 }], merged: [24, 24, 24, 0] },
                { tag: "a stretch above 1 counts as 1, none as 1", unbounded: Infinity,
                  cells: [{ minimum: 0, preferred: 0, maximum: 40, stretch: 5 }, { minimum: 0, preferred: 0, maximum: 40 }], merged: [0, 0, 40, 1] },
            ]
        }
        function test_cells_merged_across(row) {
            var info = StackSizes.across(row.cells, row.unbounded)
            compare([info.minimum, info.preferred, info.maximum, info.stretch], row.merged)
        }

        function test_stack_rows_get_the_inset_width() {
            var stack = make(stack_component, { side_padding: 16 })
            stack.first.block_height = 30
            stack.height = Qt.binding(function() { return stack.implicitHeight })
            waitForRendering(stack)
            compare(stack.row_width, 400 - 32)
            compare(stack.first.mapToItem(stack, 0, 0).x, 16)
            compare(stack.first.width, 368)
        }

        // Given no card height, the engine grid's cards are 66 px high and
        // the grid holds its lines of them; the engine steps' cards keep 54.
        function test_engine_grid_card_height() {
            var engines = [
                { key: "google", label: "Google", available: true, geo: false, selected: true },
                { key: "bing", label: "Bing", available: true, geo: false, selected: false },
                { key: "qwant", label: "Qwant", available: true, geo: false, selected: false },
            ]
            var grid = createTemporaryQmlObject("import Pivomark; EngineChoiceGrid { width: 400; end_gap: 0 }", root)
            grid.engines = engines
            tryCompare(grid, "implicitHeight", 2 * (66 + 10) - 10)
            grid.height = grid.implicitHeight
            tryVerify(function() { return findChild(grid, "engine_google") !== null })
            compare(findChild(grid, "engine_google").height, 66)
            var card = createTemporaryQmlObject("import Pivomark; EngineChoiceCard { width: 400 }", root)
            card.engines = engines
            tryVerify(function() { return findChild(card, "engine_google") !== null })
            compare(findChild(card, "engine_google").height, 54)
        }

        function test_fixed_rows_data() {
            return [
                { tag: "ten sitemap rows", count: 10, row: 76, height: 778 },
                { tag: "one row", count: 1, row: 76, height: 76 },
                { tag: "no row", count: 0, row: 76, height: 0 },
            ]
        }
        function test_fixed_rows(row) {
            var stack = make(rows_component, { row_count: row.count, row_height: row.row })
            tryCompare(stack, "implicitHeight", row.height)
            // Rows of a fixed height make a stack of that fixed height.
            tryCompare(stack.Layout, "minimumHeight", row.height)
            tryCompare(stack.Layout, "maximumHeight", row.count > 0 ? row.height : Infinity)
        }

        function test_journal_chip_data() {
            return [
                { tag: "empty label", text: "", width: 32 },
                { tag: "short label", text: "a", width: -1 },
                { tag: "long label", text: "Ordinateur · Chrome · Paris", width: -1 },
            ]
        }
        function test_journal_chip(row) {
            var chip = make(chip_component, { text: row.text })
            var label = findChild(chip, "chip_label")
            var expected = row.width > 0 ? row.width : Math.max(label.implicitWidth + 16, 32)
            compare(chip.height, 32)
            compare(chip.width, expected)
            verify(chip.width >= 32)
        }

        function test_sample_bars_are_five_whatever_the_data() {
            var list = make(bars_component)
            var bars = children_named(list, "sample_bar")
            compare(bars.length, 5)
            var fractions = [0.92, 0.74, 0.58, 0.44, 0.30]
            var total = 0
            for (var i = 0; i < 5; ++i) {
                fuzzyCompare(bars[i].width, 300 * fractions[i], 0.001)
                total += bars[i].height
            }
            compare(list.height, total + 4 * 12)
            verify(Qt.colorEqual(list.color, "#4F46E5"))
        }

        function test_capture_block_data() {
            return [
                { tag: "spinner only", message: "", min: 20 },
                { tag: "with its message", message: "Capture en cours…", min: -1 },
            ]
        }
        function test_capture_block(row) {
            var block = make(capture_component, { message: row.message })
            var spinner = findChild(block, "capture_spinner")
            compare([spinner.width, spinner.height], [20, 20])
            var loader = findChild(block, "capture_message")
            compare(loader.active, row.message !== "")
            if (row.min > 0) {
                compare(block.implicitHeight, row.min)
            } else {
                verify(loader.item.implicitHeight > 0)
                compare(block.implicitHeight, 20 + 6 + loader.item.implicitHeight)
                compare(loader.y, 26)
            }
            // Its least height is its rows' and it has no greatest one.
            compare(block.Layout.minimumHeight, block.implicitHeight)
            compare(block.Layout.maximumHeight, Number.POSITIVE_INFINITY)
        }

        // The message line breaks between words, never inside one: a word
        // wider than the block stays whole on its line.
        function test_capture_message_breaks_between_words_only_data() {
            return [
                { tag: "one word wider than the block", message: "W".repeat(40), lines: 1 },
                { tag: "words wider than the block together", message: "Capture en cours de génération de la page d'accueil du site", lines: 2 },
            ]
        }
        function test_capture_message_breaks_between_words_only(row) {
            var block = make(capture_component, { message: row.message })
            var text = findChild(block, "capture_text")
            compare(text.lineCount, row.lines)
        }

        function test_update_dates_are_read_as_shown() {
            UiState.ui_lang = "fr"
            var dates = make(dates_component, { last_update: "12/11/2026", next_update: "15/11/2026" })
            var expected = { last_caption: "Dernière MAJ :", last_date: "12/11/2026", dates_separator: "·",
                             next_caption: "Prochaine MAJ :", next_date: "15/11/2026" }
            for (var name in expected) {
                var item = findChild(dates, name)
                compare(item.text, expected[name])
                compare(item.Accessible.name, expected[name], name)
            }
        }

        function test_chart_set_up() {
            var chart = make(chart_component)
            compare(chart.unit, "visites")
            compare(chart.hovered_index, -1)
            compare(chart.placeholder, false)
            var plot = findChild(chart, "plot_area")
            compare([plot.x, plot.y, plot.width, plot.height], [34, 8, 566, 162])
            chart.width = 800
            chart.height = 300
            compare([plot.width, plot.height], [766, 262])
        }

        function test_chart_columns_data() {
            return [
                { tag: "thirty values", count: 30 },
                { tag: "one value", count: 1 },
                { tag: "no value", count: 0 },
            ]
        }
        function test_chart_columns(row) {
            var values = []
            for (var i = 0; i < row.count; ++i) values.push(i + 1)
            var chart = make(chart_component, { bars: bars_of(values) })
            var columns = children_named(chart, "chart_column")
            compare(columns.length, row.count)
            for (var j = 0; j < columns.length; ++j) {
                fuzzyCompare(columns[j].width, 566 / row.count, 0.001)
                fuzzyCompare(columns[j].x, j * 566 / row.count, 0.01)
            }
        }

        // Bars are min(column width × 0.58, 34) wide; the second bar sits
        // 0.42 of its width left of centre.
        function test_bar_widths_data() {
            return [
                { tag: "column 50", chart_width: 34 + 50 * 4, values: 4, bar: 29 },
                { tag: "column 58.62", chart_width: 34 + 58.62 * 2, values: 2, bar: 34 },
                { tag: "column 100", chart_width: 34 + 100 * 3, values: 3, bar: 34 },
            ]
        }
        function test_bar_widths(row) {
            var series = [], second = []
            for (var i = 0; i < row.values; ++i) { series.push(10); second.push(5) }
            var chart = make(chart_component, { width: row.chart_width, bars: bars_of(series), previous_ratios: second.map(function(v) { return v / 100 }) })
            var column = children_named(chart, "chart_column")[0]
            var main = children_named(column, "main_bar")[0]
            var second_bar = children_named(column, "second_bar")[0].item
            fuzzyCompare(main.width, row.bar, 0.001)
            fuzzyCompare(second_bar.width, row.bar, 0.001)
            fuzzyCompare(main.x, (column.width - row.bar) * 0.5, 0.001)
            fuzzyCompare(second_bar.x, (column.width - row.bar) * 0.5 - 0.42 * row.bar, 0.001)
            compare(main.y + main.height, 162)
            fuzzyCompare(second_bar.height, main.height / 2, 0.001)
        }

        // A previous-period bar stands beside each bar that has a previous
        // ratio, never while the placeholder shows; a previous period
        // without visits leaves no stub (an empty bar keeps its 3 px).
        function test_second_bar_conditions_data() {
            return [
                { tag: "no previous period", previous: [], placeholder: false, shown: [false, false] },
                { tag: "shorter previous period", previous: [0.5], placeholder: false, shown: [true, false], heights: [81] },
                { tag: "both", previous: [0.5, 0], placeholder: false, shown: [true, true], heights: [81, 0] },
                { tag: "placeholder", previous: [0.5, 0.2], placeholder: true, shown: [false, false] },
            ]
        }
        function test_second_bar_conditions(row) {
            var chart = make(chart_component, { bars: bars_of([3, 4]), previous_ratios: row.previous, placeholder: row.placeholder })
            var loaders = children_named(chart, "second_bar")
            compare(loaders.map(function(l) { return l.active }), row.shown)
            for (var i = 0; i < (row.heights || []).length; ++i)
                tryCompare(loaders[i].item, "height", row.heights[i])
        }

        // The bubble is max(text width + 20, 64) wide, 32 high, 40 above the
        // main bar's top and centred over its column.
        function test_hover_bubble_data() {
            return [
                { tag: "short text", values: [40, 80], unit: "v", hovered: 0 },
                { tag: "long text", values: [40, 80], unit: "visites uniques sur la période", hovered: 1 },
                { tag: "a bar reaching the top", values: [80, 10], unit: "visites", hovered: 0 },
            ]
        }
        function test_hover_bubble(row) {
            var chart = make(chart_component, { bars: bars_of(row.values), unit: row.unit })
            chart.hovered_index = row.hovered
            var column = children_named(chart, "chart_column")[row.hovered]
            var bubble = children_named(column, "hover_bubble")[0].item
            verify(bubble !== null)
            var text = children_named(bubble, "bubble_text")[0]
            var w = Math.max(Math.ceil(text.implicitWidth) + 20, 64)
            compare(bubble.width, w)
            compare(bubble.height, 32)
            compare(bubble.x, (column.width - w) * 0.5)
            var main = children_named(column, "main_bar")[0]
            compare(bubble.y, main.y - 40)
            compare(text.y, (32 - text.height) * 0.5)
            compare(text.x, (w - text.width) * 0.5)
            compare(text.text, row.values[row.hovered] + " " + row.unit + " · jour " + row.hovered)
            var others = children_named(chart, "hover_bubble").filter(function(l) { return l.active })
            compare(others.length, 1)
        }

        // The chart holds one bubble, in the hovered bar's column: it moves
        // with the hover, goes with no bar hovered, and a column that goes
        // takes nothing of the bubble with it.
        function test_one_bubble_follows_the_hovered_bar() {
            var values = []
            for (var i = 0; i < 30; ++i) values.push(i + 1)
            var chart = make(chart_component, { bars: bars_of(values) })
            compare(children_named(chart, "hover_bubble").length, 1)
            for (const hovered of [0, 29, 7]) {
                chart.hovered_index = hovered
                var column = children_named(chart, "chart_column")[hovered]
                var loaders = children_named(column, "hover_bubble")
                compare(loaders.length, 1, "the bubble stands in column " + hovered)
                var bubble = loaders[0].item
                compare(bubble.x, (column.width - bubble.width) * 0.5)
                compare(bubble.y, children_named(column, "main_bar")[0].y - 40)
                compare(children_named(bubble, "bubble_text")[0].text, (hovered + 1) + " visites · jour " + hovered)
                compare(children_named(chart, "hover_bubble").length, 1)
            }
            chart.bars = bars_of([4, 5])
            compare(children_named(chart, "hover_bubble").filter(function(l) { return l.active }), [])
            chart.hovered_index = 1
            var last = children_named(chart, "chart_column")[1]
            compare(children_named(children_named(last, "hover_bubble")[0].item, "bubble_text")[0].text, "5 visites · jour 1")
            chart.hovered_index = -1
            compare(children_named(chart, "hover_bubble").filter(function(l) { return l.active }), [])
        }

        // A text measured on one line has the size a text item with neither
        // wrapping nor a width gives it, in the sizes, weights and scripts the
        // key figures use.
        function test_one_line_measure_data() {
            var texts = ["", "Temps moyen / page", "Du 01/04/2026 au 30/04/2026, toutes les pages",
                         "訪問者あたりのページ数： 2.3", "דפים למבקר: 2.3", "Seiten pro Besucher: 2.3"]
            var rows = []
            for (const size of [{ px: Theme.type_xs, weight: Font.Medium }, { px: 12.5, weight: Font.Medium },
                                { px: 11.5, weight: Font.Bold }, { px: 28, weight: Font.Bold }])
                for (const text of texts)
                    rows.push({ tag: size.px + " px \"" + text + "\"", text: text, px: size.px, weight: size.weight })
            return rows
        }
        function test_one_line_measure(row) {
            var label = make(label_component, { text: row.text, px: row.px })
            label.font.weight = row.weight
            var measured = TextWidths.one_line(row.text, label.font)
            compare(measured.width, label.implicitWidth)
            compare(measured.height, label.implicitHeight)
        }

        // The hovered column's period label takes the primary text colour,
        // and a changed row changes its label.
        function test_hovered_column_label() {
            var chart = make(chart_component, { bars: bars_of([5, 6, 7, 8]) })
            chart.hovered_index = 2
            var labels = children_named(chart, "axis_label")
            compare(labels.map(function(l) { return l.text }), ["j0", "j1", "j2", "j3"])
            for (var i = 0; i < labels.length; ++i)
                verify(Qt.colorEqual(labels[i].color, i === 2 ? Theme.text_primary : Theme.text_tertiary), "label " + i)
            var bars = bars_of([5, 6, 7, 8])
            bars[1].axis_label = "lun."
            chart.bars = bars
            compare(children_named(chart, "axis_label").map(function(l) { return l.text }), ["j0", "lun.", "j2", "j3"])
        }

        function test_hover_follows_the_pointer() {
            var chart = make(chart_component, { bars: bars_of([5, 6, 7, 8]) })
            var columns = children_named(chart, "chart_column")
            mouseMove(chart, 34 + columns[0].width * 2.5, 100)
            tryCompare(chart, "hovered_index", 2)
            mouseMove(root, 990, 890)
            tryCompare(chart, "hovered_index", -1)
        }
    }
}
