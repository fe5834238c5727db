import QtQuick
import QtQuick.Layouts
import QtTest
import Pivomark

// The segmented tab bar: selection by value (byte for byte), the empty
// value beyond the end of `values`, clicks reporting the tab's value even
// when it is selected already, the bar's width with and without tabs (each
// tab its label at its current weight plus 24, no label cut, whichever tab
// is selected), and the tabs kept on one row whatever the bar's width.
Item {
    id: root
    width: 600
    height: 100

    SegmentTabs {
        id: tabs
        width: implicitWidth
        height: 38
    }
    SegmentTabs {
        id: narrow_tabs
        y: 50
        width: 190
        height: implicitHeight
        labels: ["Tous", "Référencement", "Mise à jour"]
        values: ["", "new", "update"]
    }
    // A row that offers the bar less than its tabs need, as a screen that
    // gives it a fixed width for shorter labels than its language has.
    RowLayout {
        id: crowded_row
        y: 70
        width: 160
        spacing: 8
        Item { Layout.minimumWidth: 120; Layout.preferredWidth: 120; implicitHeight: 10 }
        SegmentTabs {
            id: crowded_tabs
            Layout.preferredWidth: 60
            labels: ["WordPress", "Wix", "Shopify"]
            values: ["wordpress", "wix", "shopify"]
        }
    }
    SignalSpy { id: selected_spy; target: tabs; signalName: "selected" }

    LayoutSettle { id: layouts }

    TestCase {
        name: "SegmentTabs"
        when: windowShown

        function settle(item) { layouts.settle(item) }
        function tab(i) { settle(tabs); return findChild(tabs, "segment_tab_" + i) }
        function selected_tabs() {
            var out = []
            for (var i = 0; i < tabs.labels.length; ++i) if (tab(i).is_selected) out.push(i)
            return out
        }
        function init() {
            selected_spy.clear()
            UiState.dark = false
            UiState.right_to_left = false
        }

        function test_selection_data() {
            return [
                { tag: "by value", labels: ["Clair", "Sombre"], values: ["clair", "sombre"], current: "sombre", selected: [1] },
                { tag: "other case", labels: ["Clair", "Sombre"], values: ["clair", "sombre"], current: "Sombre", selected: [] },
                { tag: "trailing blank", labels: ["Clair", "Sombre"], values: ["clair", "sombre"], current: "clair ", selected: [] },
                { tag: "twice the same value", labels: ["A", "B", "C"], values: ["x", "y", "x"], current: "x", selected: [0, 2] },
                { tag: "short values, empty current", labels: ["A", "B", "C"], values: ["a"], current: "", selected: [1, 2] },
            ]
        }
        function test_selection(row) {
            tabs.labels = row.labels
            tabs.values = row.values
            tabs.current_value = row.current
            compare(selected_tabs(), row.selected)
            for (var i = 0; i < row.labels.length; ++i) {
                var label = findChild(tab(i), "segment_tab_label")
                var on = row.selected.indexOf(i) >= 0
                compare(label.font.weight, on ? Font.Bold : Font.DemiBold)
                compare(label.color, on ? Theme.primary_text : Theme.text_secondary)
                tryCompare(findChild(tab(i), "segment_tab_face"), "color", on ? Theme.surface_raised : Qt.rgba(0, 0, 0, 0), 2000)
                compare(label.textFormat, Text.PlainText)
            }
        }

        function test_clicks_data() {
            return [
                { tag: "another tab", values: ["jour", "semaine"], current: "jour", click: 1, value: "semaine" },
                { tag: "the selected tab", values: ["jour", "semaine"], current: "jour", click: 0, value: "jour" },
                { tag: "beyond the values", values: ["jour"], current: "jour", click: 1, value: "" },
            ]
        }
        function test_clicks(row) {
            tabs.labels = ["Jour", "Semaine"]
            tabs.values = row.values
            tabs.current_value = row.current
            tryVerify(function () { return tab(1).x > tab(0).x + tab(0).width }, 2000, "tabs laid out")
            mouseClick(tab(row.click))
            compare(tabs.current_value, row.value)
            compare(selected_spy.count, 1)
            compare(selected_spy.signalArguments[0][0], row.value)
        }

        function test_width() {
            tabs.labels = []
            tryCompare(tabs, "implicitWidth", 6, 2000)
            tabs.labels = ["Jour", "Semaine"]
            tabs.values = ["jour", "semaine"]
            tabs.current_value = "none"
            settle(tabs)
            var l0 = findChild(tab(0), "segment_tab_label"), l1 = findChild(tab(1), "segment_tab_label")
            compare(tab(0).height, 32)
            compare(tab(0).mapToItem(tabs, 0, 0).y, 3)
            // A taller bar keeps its tabs 32 px high, 3 px below its top.
            tabs.height = 50
            settle(tabs)
            compare(tab(0).height, 32)
            compare(tab(0).mapToItem(tabs, 0, 0).y, 3)
            tabs.height = 38
            // Each tab is its label at its current weight plus 24, not
            // rounded: a selected tab widens to its bold label, the others
            // keep their lighter width.
            var values = ["none", "jour", "semaine"]
            for (var i = 0; i < values.length; ++i) {
                tabs.current_value = values[i]
                tryVerify(function () {
                    settle(tabs)
                    return l0.font.weight === (values[i] === "jour" ? Font.Bold : Font.DemiBold)
                           && tab(0).width === l0.implicitWidth + 24
                           && tab(1).width === l1.implicitWidth + 24
                           && tabs.implicitWidth === tab(0).width + 2 + tab(1).width + 6
                }, 2000, "widths with " + values[i])
                verify(!l0.truncated && !l1.truncated, "no label cut with " + values[i])
            }
            // A long label in bold is wider than in its lighter weight.
            tabs.labels = ["Référencement automatique", "Semaine"]
            tabs.current_value = "none"
            settle(tabs)
            var light = tab(0).width
            tabs.current_value = "jour"
            tryVerify(function () { settle(tabs); return tab(0).width > light }, 2000,
                      "bold is wider: " + light + " then " + tab(0).width)
        }

        // Offered less than its tabs need, the bar keeps the width of its
        // tabs (the row runs past its end, as a page then scrolls sideways):
        // the tray never ends inside its last tab.
        function test_keeps_its_tabs_width_when_offered_less() {
            tryVerify(function () {
                settle(crowded_row)
                return crowded_tabs.implicitWidth > 6 && crowded_tabs.width === crowded_tabs.implicitWidth
            }, 2000, "bar " + crowded_tabs.width + " for tabs of " + crowded_tabs.implicitWidth)
            var last = findChild(crowded_tabs, "segment_tab_2")
            verify(last.x + last.width <= crowded_tabs.width - 3, "last tab inside the tray")
            for (var i = 0; i < 3; ++i) {
                var label = findChild(findChild(crowded_tabs, "segment_tab_" + i), "segment_tab_label")
                verify(!label.truncated, "label " + i + " whole")
            }
        }

        function test_right_to_left() {
            tabs.labels = ["Jour"]
            UiState.right_to_left = true
            compare(findChild(tab(0), "segment_tab_label").horizontalAlignment, Text.AlignRight)
            UiState.right_to_left = false
        }

        // Narrower than its tabs, the bar keeps them on one row at their
        // widths (its layout gives it its implicit width, and the page
        // scrolls); wider, it shares the whole spare width among them in
        // whole pixels, so the last tab ends 3 px before the bar's end.
        function test_one_row_at_any_width_data() {
            return [
                { tag: "narrow", width: 190 },
                { tag: "as asked", extra: 0 },
                { tag: "two pixels to spare", extra: 2 },
                { tag: "wide", width: 500 },
            ]
        }
        function test_one_row_at_any_width(row) {
            narrow_tabs.width = row.width !== undefined ? row.width : narrow_tabs.implicitWidth + row.extra
            settle(narrow_tabs)
            compare(narrow_tabs.implicitHeight, 38)
            var spare = Math.max(0, narrow_tabs.width - narrow_tabs.implicitWidth)
            var x = 3
            var extras = []
            for (var i = 0; i < 3; ++i) {
                var t = findChild(narrow_tabs, "segment_tab_" + i)
                var label = findChild(t, "segment_tab_label")
                var natural = label.implicitWidth + 24
                tryVerify(function() { return t.width >= natural }, 2000, "tab " + i)
                extras.push(t.width - natural)
                compare(t.x, x, "tab " + i)
                compare(t.y, 3, "tab " + i)
                verify(!label.truncated, "label " + i + " whole")
                x += t.width + 2
            }
            verify(Math.max.apply(null, extras) - Math.min.apply(null, extras) <= 1, "shared evenly: " + extras)
            var left = spare - (extras[0] + extras[1] + extras[2])
            verify(left >= 0 && left < 1, "the spare is given out: " + left + " px left")
            narrow_tabs.width = 190
        }
    }
}
