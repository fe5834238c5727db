import QtQuick
import Pivomark

// The segmented tab bar: one tab per entry of `labels` (already translated);
// a tab's value is the entry of `values` at its index, the empty text beyond
// the end of `values`. Every tab whose value equals `current_value` byte for
// byte is drawn selected. A click sets `current_value` to the tab's value,
// then reports it with `selected`, also when that tab was selected already.
// That write would end a plain binding of `current_value`, so a bar that
// shows a state takes it with `Binding on current_value { value: ... }`,
// which writes the state again whenever it changes.
// A tab is as wide as its label in bold, in whole pixels, so that selecting
// it never cuts its label; the tabs of a row share its spare width. A bar
// narrower than its tabs wraps them onto further rows and grows in height;
// only a label wider than the whole bar is elided.
Rectangle {
    id: bar
    property var labels: []
    property var values: []
    property string current_value: ""
    signal selected(string value)

    function value_at(i) {
        return i < values.length ? String(values[i]) : ""
    }

    readonly property real tab_gap: 2
    readonly property real tab_height: 32
    // One entry per tab: its x, y and width in the bar; and the row count.
    property var placements: []
    property int row_count: 1

    function natural_widths() {
        var out = []
        for (var i = 0; i < tabs.count; ++i) {
            var t = tabs.itemAt(i)
            out.push(t ? t.natural_width : 0)
        }
        return out
    }
    function place() {
        var widths = natural_widths()
        var total = 6 + Math.max(0, widths.length - 1) * tab_gap
        for (var n = 0; n < widths.length; ++n) total += widths[n]
        natural_total = total
        var room = Math.max(0, width - 6)
        var rows = []
        var row = []
        var used = 0
        for (var i = 0; i < widths.length; ++i) {
            var w = Math.min(widths[i], room)
            var needed = row.length ? used + tab_gap + w : w
            if (row.length && needed > room) {
                rows.push({ tabs: row, used: used })
                row = []
                needed = w
            }
            row.push({ index: i, width: w })
            used = needed
        }
        if (row.length) rows.push({ tabs: row, used: used })
        var out = []
        for (var r = 0; r < rows.length; ++r) {
            var spare = Math.floor(Math.max(0, room - rows[r].used) / rows[r].tabs.length)
            var x = 3
            for (var k = 0; k < rows[r].tabs.length; ++k) {
                var cell = rows[r].tabs[k]
                out[cell.index] = { x: x, y: 3 + r * (tab_height + tab_gap), width: cell.width + spare, height: tab_height }
                x += cell.width + spare + tab_gap
            }
        }
        // The places first: a new row count changes the height, which
        // places the tabs again with it.
        placements = out
        row_count = Math.max(1, rows.length)
    }
    onWidthChanged: place()
    onHeightChanged: place()

    // The width that holds every tab in one row.
    property real natural_total: 6
    implicitWidth: natural_total
    implicitHeight: row_count * tab_height + (row_count - 1) * tab_gap + 6
    radius: 10
    color: Theme.surface_muted

    Repeater {
        id: tabs
        model: bar.labels
        onCountChanged: bar.place()
        delegate: Item {
            id: tab
            required property int index
            required property var modelData
            readonly property string value: bar.value_at(index)
            readonly property bool is_selected: value === bar.current_value
            readonly property bool hovered: touch.containsMouse
            readonly property real natural_width: Math.ceil(Math.max(label.implicitWidth, bold_measure.implicitWidth)) + 24
            readonly property var placement: bar.placements[index]
            objectName: "segment_tab_" + index
            x: placement ? placement.x : 0
            y: placement ? placement.y : 0
            width: placement ? placement.width : natural_width
            height: placement ? placement.height : bar.tab_height
            onNatural_widthChanged: bar.place()

            TextLabel {
                id: bold_measure
                visible: false
                text: label.text
                px: label.px
                font.weight: Font.Bold
            }
            Shadow {
                target: face
                radius: 8
                blur: tab.is_selected ? 4 : 0
                color: Theme.shadow
                visible: tab.is_selected
            }
            Rectangle {
                id: face
                objectName: "segment_tab_face"
                anchors.fill: parent
                radius: 8
                color: tab.is_selected ? Theme.surface_raised
                     : tab.hovered ? (Theme.dark ? "#0DFFFFFF" : "#80FFFFFF") : "transparent"
                Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.Linear } }
            }
            TextLabel {
                id: label
                objectName: "segment_tab_label"
                x: 12
                width: tab.width - 24
                height: tab.height
                text: String(tab.modelData)
                px: 12.5
                font.weight: tab.is_selected ? Font.Bold : Font.DemiBold
                color: tab.is_selected ? Theme.primary_text : Theme.text_secondary
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Theme.align_start
                elide: Text.ElideRight
            }
            MouseArea {
                id: touch
                objectName: "segment_tab_touch"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    var v = tab.value
                    bar.current_value = v
                    bar.selected(v)
                }
            }
        }
    }
}
