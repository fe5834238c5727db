import QtQuick
import QtTest
import Pivomark

// The segmented tab bar: selection by value (byte for byte), the empty
// value beyond the end of `values`, clicks reporting the tab's value even
// when it is selected already, the bar's width with and without tabs (no
// label cut, whichever tab is selected), and a bar too narrow for its
// labels wrapping its tabs onto more lines inside it.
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
            // Whole pixels, room for the bold face of a selected label.
            var asked = l0.implicitWidth + 24 + 2 + l1.implicitWidth + 24 + 6
            tryVerify(function () { return tabs.implicitWidth >= asked && tabs.implicitWidth <= asked + 12 }, 2000,
                      "bar " + tabs.implicitWidth + " for " + asked)
            compare(tabs.implicitWidth, Math.round(tabs.implicitWidth))
            compare(tab(0).height, 32)
            compare(tab(0).mapToItem(tabs, 0, 0).y, 3)
            // A taller bar keeps its tabs 32 px high, 3 px below its top.
            tabs.height = 50
            settle(tabs)
            compare(tab(0).height, 32)
            compare(tab(0).mapToItem(tabs, 0, 0).y, 3)
            tabs.height = 38
            var values = ["none", "jour", "semaine"]
            for (var i = 0; i < values.length; ++i) {
                tabs.current_value = values[i]
                tryVerify(function () { return !l0.truncated && !l1.truncated }, 2000, "no label cut with " + values[i])
            }
        }

        function test_right_to_left() {
            tabs.labels = ["Jour"]
            UiState.right_to_left = true
            compare(findChild(tab(0), "segment_tab_label").horizontalAlignment, Text.AlignRight)
            UiState.right_to_left = false
        }

        function test_a_narrow_bar_wraps_its_tabs_inside() {
            settle(narrow_tabs)
            tryVerify(function () { return narrow_tabs.row_count > 1 }, 2000, "more than one line")
            compare(narrow_tabs.height, narrow_tabs.row_count * 32 + (narrow_tabs.row_count - 1) * 2 + 6)
            for (var i = 0; i < 3; ++i) {
                var t = findChild(narrow_tabs, "segment_tab_" + i)
                verify(t.x >= 3 && t.x + t.width <= narrow_tabs.width - 3 + 0.5, "tab " + i + " inside the bar's width")
                verify(t.y + t.height <= narrow_tabs.height - 3 + 0.5, "tab " + i + " inside the bar's height")
                verify(!findChild(t, "segment_tab_label").truncated, "label " + i + " whole")
            }
            // Widened, the tabs come back onto one line, 32 px high.
            narrow_tabs.width = 500
            tryVerify(function () {
                if (narrow_tabs.row_count !== 1 || narrow_tabs.height !== 38) return false
                for (var k = 0; k < 3; ++k) {
                    var tab = findChild(narrow_tabs, "segment_tab_" + k)
                    if (tab.y !== 3 || tab.height !== 32) return false
                }
                return true
            }, 2000, "one line again")
            narrow_tabs.width = 190
        }

        function test_a_label_wider_than_the_bar_is_the_only_one_cut() {
            narrow_tabs.labels = ["Tous", "Une étiquette bien trop longue pour la barre"]
            settle(narrow_tabs)
            tryVerify(function () {
                var long_tab = findChild(narrow_tabs, "segment_tab_1")
                return long_tab && long_tab.width <= narrow_tabs.width - 6 + 0.5
                       && findChild(long_tab, "segment_tab_label").truncated
            }, 2000)
            verify(!findChild(findChild(narrow_tabs, "segment_tab_0"), "segment_tab_label").truncated)
            narrow_tabs.labels = ["Tous", "Référencement", "Mise à jour"]
        }
    }
}
