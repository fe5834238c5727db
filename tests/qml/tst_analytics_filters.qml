import QtQuick
import QtTest
import Pivomark

// The statistics' period bar, custom range card, click-filter line and tab
// bar: what each shows for the state the handlers publish, and the
// callbacks a click or Enter raises.
Item {
    id: root
    width: 1300
    height: 400

    Component { id: bar_component; PeriodBar { width: 1000 } }
    Component { id: range_component; DateRangePanel { width: 1200 } }
    Component { id: filters_component; ClickFilterBar { width: 1000 } }
    Component { id: tabs_component; AnalyticsTabBar { width: 1200 } }

    SignalSpy { id: period_spy; target: UiState; signalName: "set_analytics_period" }
    SignalSpy { id: pdf_spy; target: UiState; signalName: "export_analytics_report_pdf" }
    SignalSpy { id: excel_spy; target: UiState; signalName: "export_analytics_excel" }
    SignalSpy { id: copy_spy; target: UiState; signalName: "copy_analytics_summary" }
    SignalSpy { id: apply_spy; target: UiState; signalName: "apply_analytics_date_range" }
    SignalSpy { id: reset_spy; target: UiState; signalName: "reset_analytics_period" }
    SignalSpy { id: remove_spy; target: UiState; signalName: "remove_analytics_filter" }
    SignalSpy { id: clear_spy; target: UiState; signalName: "clear_analytics_filters" }
    SignalSpy { id: tab_spy; target: UiState; signalName: "set_analytics_tab" }

    TestCase {
        name: "AnalyticsFilters"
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
            UiState.analytics_period_days = 30
            UiState.analytics_pdf_busy = false
            UiState.analytics_custom_range_active = false
            UiState.analytics_range_from = ""
            UiState.analytics_range_to = ""
            UiState.analytics_compare_from = ""
            UiState.analytics_compare_to = ""
            UiState.analytics_click_filters = []
            UiState.map_shown = false
            UiState.paths_available = false
            UiState.cross_tables_shown = false
            UiState.guardian_loaded = false
            UiState.alerts_present = false
            for (const spy of [period_spy, pdf_spy, excel_spy, copy_spy, apply_spy, reset_spy, remove_spy, clear_spy, tab_spy])
                spy.clear()
        }
        // The pointer left where no test's element lies, hovering nothing.
        function cleanup() { mouseMove(root, root.width - 1, root.height - 1) }
        function chips(bar) {
            var list = []
            var repeater = findChild(bar, "period_chips")
            for (var i = 0; i < repeater.count; ++i) list.push(repeater.itemAt(i))
            return list
        }

        function test_selected_chip_data() {
            return [
                { tag: "24 hours", days: 1, selected: 0 },
                { tag: "7 days", days: 7, selected: 1 },
                { tag: "30 days", days: 30, selected: 2 },
                { tag: "a year", days: 365, selected: 4 },
                { tag: "a custom range selects none", days: 0, selected: -1 },
            ]
        }
        function test_selected_chip(row) {
            UiState.analytics_period_days = row.days
            var list = chips(make(bar_component))
            compare(list.length, 5)
            for (var i = 0; i < list.length; ++i) {
                compare(list[i].selected, i === row.selected, "chip " + i)
                verify(Qt.colorEqual(list[i].color, i === row.selected ? Theme.primary : Theme.surface_raised))
                compare(list[i].border.width, i === row.selected ? 0 : 1)
                compare(list[i].height, 32)
                verify(list[i].width >= 32)
                // The chips' labels semi-bold, as the buttons' labels.
                compare(findChild(list[i], "period_chip_label").font.weight, Font.DemiBold)
            }
        }

        // A label that grows after the bar is laid out (a font loaded late,
        // a language switch) moves the chips after it.
        function test_chips_never_overlap_when_a_label_grows_data() {
            return [
                { tag: "the first chip", chip: 0, label: "24 heures glissantes" },
                { tag: "a middle chip", chip: 3, label: "90 jours glissants" },
                { tag: "every chip in another language", lang: "de" },
            ]
        }
        function test_chips_never_overlap_when_a_label_grows(row) {
            var list = chips(make(bar_component))
            if (row.lang) UiState.ui_lang = row.lang
            else list[row.chip].label = row.label
            function apart() {
                for (var i = 0; i < list.length; ++i) {
                    var label = findChild(list[i], "period_chip_label")
                    if (list[i].width < label.implicitWidth + 16) return false
                    if (i > 0 && list[i - 1].x + list[i - 1].width > list[i].x) return false
                }
                return true
            }
            tryVerify(apart, 3000, "each chip holds its label and starts after the one before")
        }

        // A change of language relabels the chips in place, each in its own
        // width rounded up to a whole pixel.
        function test_a_language_change_relabels_the_same_chips() {
            var bar = make(bar_component)
            var before = chips(bar)
            UiState.ui_lang = "de"
            tryCompare(findChild(before[1], "period_chip_label"), "text", "7 Tage")
            var after = chips(bar)
            for (var i = 0; i < before.length; ++i) {
                verify(after[i] === before[i], "chip " + i + " kept")
                var label = findChild(after[i], "period_chip_label")
                compare(after[i].implicitWidth, Math.max(Math.ceil(label.implicitWidth) + 16, 32))
                compare(after[i].implicitWidth, Math.round(after[i].implicitWidth), "a whole pixel")
            }
            var caption = findChild(bar, "period_caption")
            tryCompare(caption, "width", Math.ceil(caption.implicitWidth))
        }

        function test_a_chip_click_asks_for_its_period_even_the_one_in_force() {
            var list = chips(make(bar_component))
            mouseClick(list[3])
            mouseClick(list[2])
            compare(period_spy.count, 2)
            compare(period_spy.signalArguments[0][0], 90)
            compare(period_spy.signalArguments[1][0], 30)
        }

        function test_button_labels_follow_the_width_data() {
            return [
                { tag: "900 px is narrow", width: 900, page: true, pdf: "PDF", excel: "Excel", copy: "Copier" },
                { tag: "901 px is wide", width: 901, page: true, pdf: "Export PDF", excel: "Export Excel", copy: "Copier le résumé" },
                { tag: "without a page, short", width: 1200, page: false, pdf: "PDF", excel: "Excel", copy: "Copier" },
            ]
        }
        function test_button_labels_follow_the_width(row) {
            var bar = make(bar_component, row.page ? { width: row.width, content_width: row.width } : { width: row.width })
            compare(findChild(bar, "period_pdf").text, row.pdf)
            compare(findChild(bar, "period_excel").text, row.excel)
            compare(findChild(bar, "period_copy").text, row.copy)
            compare(bar.height, 56)
            // The three labels semi-bold, as the chips' labels.
            var names = ["period_pdf", "period_excel", "period_copy"]
            for (var i = 0; i < names.length; ++i) {
                var button = findChild(bar, names[i])
                var label = findChild(button, "button_label").item
                compare(label.font.weight, Font.DemiBold, names[i])
                // The icon, 8 px, the label as wide as its text rounded up,
                // 12 px on each side.
                compare(label.width, Math.ceil(label.implicitWidth), names[i])
                compare(button.width, 12 + 15 + 8 + Math.ceil(label.implicitWidth) + 12, names[i])
            }
        }

        // Given less than its row, the bar lets the row run past its edge:
        // the free space goes first, and the caption, each chip and each
        // button keep their own widths, so no label is squeezed or cut.
        function test_a_narrow_bar_keeps_every_cell_at_its_width() {
            var bar = make(bar_component, { width: 1200, content_width: 1200 })
            var natural = bar.implicitWidth
            bar.width = 500
            var row = findChild(bar, "period_caption").parent
            tryVerify(function() { return !isPolishScheduled(row) })
            verify(natural > 700, "the row is wider than the bar: " + natural)
            var caption = findChild(bar, "period_caption")
            compare(caption.width, Math.ceil(caption.implicitWidth))
            for (const chip of chips(bar)) {
                compare(chip.width, Math.max(Math.ceil(findChild(chip, "period_chip_label").implicitWidth) + 16, 32), chip.label)
                compare(chip.height, 32, chip.label)
            }
            for (const name of ["period_pdf", "period_excel", "period_copy"]) {
                var button = findChild(bar, name)
                var label = findChild(button, "button_label").item
                compare(button.width, 12 + 15 + 8 + Math.ceil(label.implicitWidth) + 12, name)
                verify(!label.truncated, name)
            }
        }

        // Right to left, each card keeps its cells in the same left-to-right
        // order: the caption first at the left padding, the chips in their
        // order, the buttons last; the dates, the comparison, then the
        // buttons.
        function test_right_to_left_keeps_the_order_of_the_cells_data() {
            return [{ tag: "left to right", rtl: false }, { tag: "right to left", rtl: true }]
        }
        function test_right_to_left_keeps_the_order_of_the_cells(row) {
            UiState.right_to_left = row.rtl
            UiState.ui_lang = row.rtl ? "he" : "fr"
            var bar = make(bar_component, { width: 1000, content_width: 1000 })
            var caption = findChild(bar, "period_caption")
            tryVerify(function() { return !isPolishScheduled(caption.parent) })
            var cells = [caption].concat(chips(bar), ["period_pdf", "period_excel", "period_copy"].map(function(n) { return findChild(bar, n) }))
            compare(caption.mapToItem(bar, 0, 0).x, 14)
            for (var i = 1; i < cells.length; ++i)
                verify(cells[i].mapToItem(bar, 0, 0).x > cells[i - 1].mapToItem(bar, 0, 0).x, "period cell " + i)
            var panel = make(range_component, { width: 1200 })
            var line = findChild(panel, "range_line")
            tryVerify(function() { return !isPolishScheduled(line) })
            var names = ["range_from", "range_to", "compare_from", "compare_to", "range_help", "range_apply"]
            var previous = -1
            for (const name of names) {
                var x = findChild(panel, name).mapToItem(panel, 0, 0).x
                verify(x > previous, name + " at " + x)
                previous = x
            }
        }

        function test_the_pdf_report_runs_once_with_a_spinner() {
            var bar = make(bar_component)
            var pdf = findChild(bar, "period_pdf")
            mouseClick(pdf)
            compare(pdf_spy.count, 1)
            UiState.analytics_pdf_busy = true
            verify(findChild(pdf, "button_busy").active)
            verify(!findChild(pdf, "button_icon").active)
            mouseClick(pdf)
            compare(pdf_spy.count, 1)
            compare(findChild(pdf, "button_touch").cursorShape, Qt.PointingHandCursor, "the hand stays while busy")
            mouseClick(findChild(bar, "period_excel"))
            mouseClick(findChild(bar, "period_copy"))
            compare(excel_spy.count, 1)
            compare(copy_spy.count, 1)
            UiState.analytics_pdf_busy = false
            verify(findChild(pdf, "button_icon").active)
        }

        function test_the_range_fields_are_the_state_texts_and_enter_applies() {
            var panel = make(range_component)
            UiState.analytics_range_from = "01/06/2025"
            var from = findChild(panel, "range_from")
            compare(from.text, "01/06/2025")
            compare(from.width, 128)
            var compare_to = findChild(panel, "compare_to")
            compare_to.forceActiveFocus()
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_1)
            compare(UiState.analytics_compare_to, "31")
            keyClick(Qt.Key_Return)
            // Raised with nothing: the handler reads the fields' texts.
            compare(apply_spy.count, 1)
            compare(apply_spy.signalArguments[0].length, 0)
            compare(UiState.analytics_range_from, "01/06/2025")
            mouseClick(findChild(panel, "range_apply"))
            compare(apply_spy.count, 2)
            // The help icon's 16 px cell takes the click whole; its bubble
            // opens towards the right.
            var help = findChild(panel, "range_help")
            compare(help.width, 16)
            compare(findChild(help, "help_tip_touch").width, 16)
            compare(findChild(help, "help_tip_icon").x, 0.5)
            mouseClick(help, 8, 8)
            tryVerify(function() { return help.bubble_open })
            compare(findChild(help, "help_bubble_box").mapToItem(help, 0, 0).x, -8)
            mouseClick(panel, 2, 2)
            tryVerify(function() { return !help.bubble_open })
        }

        // One line, the buttons at its end: the card asks for the whole
        // line, so a narrow page scrolls sideways to "Appliquer".
        function test_the_range_keeps_one_line_with_the_buttons_at_its_end() {
            UiState.analytics_custom_range_active = true
            for (const wide of [true, false]) {
                var panel = make(range_component, { width: 1200 })
                var line = findChild(panel, "range_line")
                tryVerify(function() { return findChild(panel, "range_clear").item !== null })
                if (!wide) panel.width = panel.implicitWidth
                tryVerify(function() { return !isPolishScheduled(line) && !isPolishScheduled(findChild(panel, "range_buttons")) })
                var apply = findChild(panel, "range_apply")
                var right = apply.mapToItem(panel, apply.width, 0)
                verify(Math.abs(right.x - (panel.width - 12)) <= 1, panel.width + ": the buttons end the line, " + right.x)
                var top = findChild(panel, "range_from").mapToItem(panel, 0, 0).y
                for (const name of ["range_to", "compare_from", "compare_to", "range_apply"])
                    compare(findChild(panel, name).mapToItem(panel, 0, 0).y, top, name + " on the line")
                compare(findChild(panel, "range_clear").mapToItem(panel, 0, 0).y, top)
                compare(panel.implicitHeight, line.implicitHeight + 24)
                verify(panel.implicitWidth > 760, "the whole line: " + panel.implicitWidth)
                panel.destroy()
            }
        }

        function named_under(item, name, found) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === name) found.push(item.children[i])
                named_under(item.children[i], name, found)
            }
            return found
        }

        // Given less than its line, the card lets the line run past its
        // edge: no label, field or button gives way, so none is cut.
        function test_a_narrow_card_keeps_every_cell_at_its_width() {
            UiState.analytics_custom_range_active = true
            var panel = make(range_component, { width: 1200 })
            var clear = findChild(panel, "range_clear")
            tryVerify(function() { return clear.item !== null })
            var line = findChild(panel, "range_line")
            panel.width = 400
            verify(panel.implicitWidth > 700, "the line is wider than the card: " + panel.implicitWidth)
            tryVerify(function() {
                for (var i = 0; i < line.children.length; ++i)
                    if (isPolishScheduled(line.children[i])) return false
                return !isPolishScheduled(line)
            })
            var captions = named_under(panel, "range_caption", [])
            compare(captions.length, 4)
            for (const caption of captions)
                compare(caption.width, Math.ceil(caption.implicitWidth), caption.text)
            for (const name of ["range_from", "range_to", "compare_from", "compare_to"])
                compare(findChild(panel, name).width, 128, name)
            var apply = findChild(panel, "range_apply")
            for (const button of [clear.item, apply]) {
                var label = findChild(button, "button_label").item
                compare(button.width, Math.ceil(label.implicitWidth) + 24, button.text)
                compare(label.width, Math.ceil(label.implicitWidth), button.text)
                verify(!label.truncated, button.text)
            }
            verify(apply.mapToItem(panel, apply.width, 0).x > panel.width, "the line runs past the card's edge")
        }

        function test_clearing_a_range_empties_the_four_fields() {
            var panel = make(range_component)
            var clear = findChild(panel, "range_clear")
            verify(!clear.active)
            UiState.analytics_range_from = "01/06/2025"
            UiState.analytics_range_to = "31/02/2025"
            UiState.analytics_compare_from = "01/05/2025"
            UiState.analytics_compare_to = "31/05/2025"
            UiState.analytics_custom_range_active = true
            tryVerify(function() { return clear.item !== null })
            // The button takes its place once the row and the lines are laid out again.
            for (const name of ["range_buttons", "range_line"]) {
                const positioned = findChild(panel, name)
                tryVerify(function() { return !isPolishScheduled(positioned) }, 5000, name)
            }
            compare(clear.item.text, "Effacer")
            // Both buttons as wide as their label rounded up, plus 12 px a side.
            for (const button of [clear.item, findChild(panel, "range_apply")]) {
                var label = findChild(button, "button_label").item
                compare(button.width, Math.ceil(label.implicitWidth) + 24, button.text)
            }
            mouseClick(clear.item)
            compare(reset_spy.count, 1)
            compare(apply_spy.count, 0)
            for (const key of ["analytics_range_from", "analytics_range_to", "analytics_compare_from", "analytics_compare_to"])
                compare(UiState[key], "", key)
            compare(findChild(panel, "range_to").text, "")
        }

        // Held down and moved off, a button's face takes its resting colour;
        // released outside, it raises nothing.
        function test_a_button_held_and_moved_off_rests_and_does_nothing() {
            var bar = make(bar_component)
            var excel = findChild(bar, "period_excel")
            var face = findChild(excel, "button_face")
            mouseMove(excel, excel.width / 2, excel.height / 2)
            tryVerify(function() { return Qt.colorEqual(face.color, Theme.surface_muted) })
            mousePress(excel, excel.width / 2, excel.height / 2)
            mouseMove(excel, excel.width / 2, excel.height + 30)
            tryVerify(function() { return Qt.colorEqual(face.color, Theme.surface_raised) }, 3000, "the face rests off the button")
            mouseRelease(excel, excel.width / 2, excel.height + 30)
            compare(excel_spy.count, 0)
        }

        // The help icon of the filter line and of the range card: its 15 px
        // picture half a pixel in, the pointer taken over the whole 16 px cell.
        function test_the_help_icon_takes_the_pointer_over_its_16_px_cell_data() {
            return [
                { tag: "filter line", component: filters_component },
                { tag: "range card", component: range_component },
            ]
        }
        function test_the_help_icon_takes_the_pointer_over_its_16_px_cell(row) {
            var item = make(row.component)
            var touch = findChild(item, "help_tip_touch"), icon = findChild(item, "help_tip_icon")
            var cell = touch.parent
            compare(cell.width, 16)
            compare(cell.height, 16)
            var corner = touch.mapToItem(cell, 0, 0)
            compare(corner.x, 0)
            compare(corner.y, 0)
            compare(touch.width, 16)
            compare(touch.height, 16)
            var picture = icon.mapToItem(cell, 0, 0)
            compare(picture.x, 0.5)
            compare(picture.y, 0.5)
            compare(icon.width, 15)
        }

        function test_the_filter_line_data() {
            return [
                { tag: "no filter", chips: [], tip: true, lang: "fr" },
                { tag: "no filter, Japanese", chips: [], tip: true, lang: "ja" },
                { tag: "no filter, Hebrew", chips: [], tip: true, lang: "he" },
                { tag: "one filter", chips: [{ key: "pays", label: "Pays", text: "France" }], tip: false, lang: "fr" },
                { tag: "one filter, Japanese", chips: [{ key: "pays", label: "国", text: "フランス" }], tip: false, lang: "ja" },
                { tag: "three filters", tip: false, lang: "fr",
                  chips: [{ key: "pays", label: "Pays", text: "France" }, { key: "page", label: "Page", text: "/contact" },
                          { key: "source", label: "Source", text: "google" }] },
            ]
        }
        function test_the_filter_line(row) {
            UiState.ui_lang = row.lang
            UiState.right_to_left = row.lang === "he"
            UiState.analytics_click_filters = row.chips
            var bar = make(filters_component)
            compare(findChild(bar, "filter_tip").active, row.tip)
            compare(findChild(bar, "filter_caption").active, !row.tip)
            compare(findChild(bar, "filter_clear_all").active, !row.tip)
            compare(findChild(bar, "filter_chips").count, row.chips.length)
            // The caption is as wide as its text rounded up, so every cell
            // after it starts on a whole pixel.
            var caption = findChild(bar, row.tip ? "filter_tip" : "filter_caption").item
            compare(caption.width, Math.ceil(caption.implicitWidth))
            // Filtered, the bar is the button's 32 px; else as tall as the
            // tip's line in its own script (taller than the Latin one in
            // Japanese or Hebrew), and never less than the 16 px info icon.
            compare(bar.implicitHeight, row.tip ? Math.max(Math.ceil(caption.implicitHeight), 16) : 32)
            verify(caption.height >= caption.implicitHeight)
            // The info icon ends the row: 16 px square, all of it taking the
            // click, its bubble starting 8 px left of it and opening towards
            // the right.
            var help = findChild(bar, "filter_help")
            compare(help.width, 16)
            compare(help.height, 16)
            compare(findChild(help, "help_tip_touch").width, 16)
            compare(findChild(help, "help_tip_icon").x, 0.5)
            verify(!help.open_leftward)
            mouseClick(help, 8, 8)
            tryVerify(function() { return help.bubble_open })
            var box = findChild(help, "help_bubble_box")
            var room = help.Window.width - help.mapToItem(null, 0, 0).x + 8
            if (room >= box.width) compare(box.mapToItem(help, 0, 0).x, -8)
            else compare(box.mapToItem(null, 0, 0).x + box.width, help.Window.width)
            mouseClick(bar, 1, 1)
            tryVerify(function() { return !help.bubble_open })
        }

        // The tip or "Filtré sur :" keeps its one full line right after the
        // icon, even in a bar narrower than the row; Hebrew right-aligns the
        // text in its own cell and keeps the row's order; the bar reports the
        // whole row as its width.
        function test_the_caption_keeps_its_line_weight_colour_and_side_data() {
            return [
                { tag: "tip, light", chips: [], dark: false, rtl: false, weight: Font.Normal, colour: "#94a3b8" },
                { tag: "tip, dark, Hebrew", chips: [], dark: true, rtl: true, weight: Font.Normal, colour: "#6f7a93" },
                { tag: "filtered, light, Hebrew", chips: [{ key: "pays", label: "Pays", text: "France" }],
                  dark: false, rtl: true, weight: Font.DemiBold, colour: "#475569" },
                { tag: "filtered, dark", chips: [{ key: "pays", label: "Pays", text: "France" }],
                  dark: true, rtl: false, weight: Font.DemiBold, colour: "#a3adc2" },
            ]
        }
        function test_the_caption_keeps_its_line_weight_colour_and_side(row) {
            UiState.dark = row.dark
            UiState.right_to_left = row.rtl
            UiState.analytics_click_filters = row.chips
            var bar = make(filters_component, { width: 200 })
            var caption = findChild(bar, row.chips.length ? "filter_caption" : "filter_tip").item
            compare(caption.font.weight, row.weight)
            compare(String(caption.color), row.colour)
            compare(caption.horizontalAlignment, row.rtl ? Text.AlignRight : Text.AlignLeft)
            compare(caption.wrapMode, Text.NoWrap)
            compare(caption.elide, Text.ElideNone)
            compare(caption.width, Math.ceil(caption.implicitWidth))
            compare(caption.height, bar.height)
            compare(findChild(bar, "filter_bar_icon").mapToItem(bar, 0, 0).x, 0)
            compare(caption.mapToItem(bar, 0, 0).x, 14 + 6)
            var help = findChild(bar, "filter_help")
            var cells = [14, caption.width, 16]
            if (row.chips.length) {
                cells.push(findChild(bar, "filter_chips").itemAt(0).width)
                cells.push(findChild(bar, "filter_clear_all").item.width)
            }
            var row_width = cells.reduce(function(sum, w) { return sum + w }, 0) + 6 * (cells.length - 1)
            tryCompare(bar, "minimum_width", row_width)
            compare(bar.implicitWidth, row_width)
            verify(row_width > bar.width)
            compare(help.mapToItem(bar, 0, 0).x, row_width - 16)
        }

        // Each reply brings a new list: the chips already shown take their
        // new rows in place; only the ones past the list's end come or go.
        function test_a_new_filter_list_updates_the_chips_in_place() {
            UiState.analytics_click_filters = [{ key: "pays", label: "Pays", text: "France" },
                                              { key: "page", label: "Page", text: "/contact" }]
            var bar = make(filters_component)
            var repeater = findChild(bar, "filter_chips")
            var first = repeater.itemAt(0)
            var second = repeater.itemAt(1)
            UiState.analytics_click_filters = [{ key: "pays", label: "Pays", text: "Belgique" },
                                              { key: "source", label: "Source", text: "google" },
                                              { key: "ville", label: "Ville", text: "Lyon" }]
            compare(repeater.count, 3)
            verify(repeater.itemAt(0) === first && repeater.itemAt(1) === second)
            compare(findChild(first, "filter_chip_text").text, "Pays : Belgique")
            compare(findChild(second, "filter_chip_text").text, "Source : google")
            compare(second.key, "source")
            UiState.analytics_click_filters = [{ key: "ville", label: "Ville", text: "Lyon" }]
            compare(repeater.count, 1)
            verify(repeater.itemAt(0) === first)
            compare(first.key, "ville")
        }

        function test_a_chip_removes_its_dimension_and_clear_all_every_filter() {
            UiState.analytics_click_filters = [{ key: "pays", label: "Pays", text: "France" },
                                              { key: "page", label: "Page", text: "/" + "tarifs-et-conditions-generales".repeat(6) }]
            var bar = make(filters_component)
            var repeater = findChild(bar, "filter_chips")
            var short_chip = repeater.itemAt(0)
            var text = findChild(short_chip, "filter_chip_text")
            // The same " : " between the dimension and the value in every
            // language: both come as the handlers translated them.
            for (const lang of ["fr", "de", "en", "ja", "he"]) {
                UiState.ui_lang = lang
                compare(text.text, "Pays : France", lang)
            }
            UiState.ui_lang = "fr"
            compare(short_chip.width, Math.ceil(text.implicitWidth) + 36)
            compare(short_chip.height, 26)
            var long_chip = repeater.itemAt(1)
            compare(long_chip.width, 296)
            verify(findChild(long_chip, "filter_chip_text").truncated)
            mouseClick(findChild(long_chip, "filter_chip_cross"))
            mouseClick(short_chip, 12, 13)
            compare(remove_spy.count, 2)
            compare(remove_spy.signalArguments[0][0], "page")
            compare(remove_spy.signalArguments[1][0], "pays")
            mouseClick(findChild(bar, "filter_clear_all").item)
            compare(clear_spy.count, 1)
        }

        function test_the_tabs_offered_data() {
            return [
                { tag: "no optional view", flags: [false, false, false, false, false], count: 5 },
                { tag: "every view", flags: [true, true, true, true, true], count: 10 },
                { tag: "map and alerts", flags: [true, false, false, false, true], count: 7 },
            ]
        }
        function test_the_tabs_offered(row) {
            UiState.map_shown = row.flags[0]
            UiState.paths_available = row.flags[1]
            UiState.cross_tables_shown = row.flags[2]
            UiState.guardian_loaded = row.flags[3]
            UiState.alerts_present = row.flags[4]
            var bar = make(tabs_component, { shown_tab: "ensemble" })
            var repeater = findChild(bar, "analytics_tabs")
            compare(repeater.count, 10)
            var shown = 0
            var expected_width = 0
            var widest = 0
            for (var i = 0; i < 10; ++i) {
                var tab = repeater.itemAt(i)
                if (tab.available) {
                    ++shown
                    compare(tab.width, tab.implicitWidth)
                    // The label's width rounded up to a whole pixel, 12 px each side.
                    compare(tab.width, Math.ceil(findChild(tab, "tab_label").implicitWidth) + 24)
                } else {
                    compare(tab.width, 0)
                }
                expected_width += tab.width
                widest = Math.max(widest, tab.width)
            }
            compare(shown, row.count)
            // One row, 4 px between the tabs (hidden ones included), the
            // bar asking for the whole row; narrower, it keeps the row.
            fuzzyCompare(bar.implicitWidth, expected_width + 9 * 4, 10)
            compare(bar.implicitHeight, 34)
            bar.width = 300
            var x = 0
            for (var k = 0; k < 10; ++k) {
                var t = repeater.itemAt(k)
                tryVerify(function() { return Math.abs(t.x - x) <= 1 }, 2000, "tab " + k + " at " + t.x + ", not " + x)
                compare(t.y, 0, "tab " + k)
                x = t.x + t.width + 4
            }
        }

        // A view's data arriving and a language switch give the tabs a new
        // list: the same ten tabs take their new rows, the one under the
        // pointer staying hovered.
        function test_a_new_tab_list_updates_the_tabs_in_place() {
            var bar = make(tabs_component, { shown_tab: "ensemble" })
            var repeater = findChild(bar, "analytics_tabs")
            var before = []
            for (var i = 0; i < 10; ++i) before.push(repeater.itemAt(i))
            var sources = before[1]
            mouseMove(sources, sources.width / 2, 17)
            tryVerify(function() { return sources.hovered })
            UiState.guardian_loaded = true
            tryVerify(function() { return repeater.itemAt(8).width > 0 })
            UiState.ui_lang = "de"
            tryCompare(findChild(sources, "tab_label"), "text", "Quellen")
            for (var k = 0; k < 10; ++k) verify(repeater.itemAt(k) === before[k], "tab " + k + " kept")
            verify(sources.hovered)
            verify(Qt.colorEqual(findChild(sources, "tab_background").color, Theme.surface_subtle))
        }

        function test_the_tab_shown_is_drawn_selected_and_a_click_asks_for_another() {
            UiState.map_shown = true
            var bar = make(tabs_component, { shown_tab: "carte" })
            var repeater = findChild(bar, "analytics_tabs")
            var map_tab = repeater.itemAt(5)
            verify(map_tab.selected)
            verify(Qt.colorEqual(findChild(map_tab, "tab_underline").color, Theme.primary))
            compare(findChild(map_tab, "tab_label").font.weight, Font.Bold)
            verify(!repeater.itemAt(0).selected)
            mouseClick(repeater.itemAt(3))
            mouseClick(map_tab)
            compare(tab_spy.count, 2)
            compare(tab_spy.signalArguments[0][0], "visiteurs")
            compare(tab_spy.signalArguments[1][0], "carte")
            bar.shown_tab = "Carte"
            for (var i = 0; i < 10; ++i) verify(!repeater.itemAt(i).selected)
        }
    }
}
