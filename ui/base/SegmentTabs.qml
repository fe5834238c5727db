import QtQuick
import QtQuick.Layouts
import Pivomark

// The segmented tab bar: one tab per entry of `labels` (already translated);
// a tab's value is the entry of `values` at its index, the empty text beyond
// the end of `values`. Every tab whose value equals `current_value` byte for
// byte is drawn selected. A click sets `current_value` to the tab's value,
// then reports it with `selected`, also when that tab was selected already.
// That write would end a plain binding of `current_value`, so a bar that
// shows a state takes it with `Binding on current_value { value: ... }`,
// which writes the state again whenever it changes.
// A tab is as wide as its label at its current weight plus 12 px on each
// side: selecting a tab widens it to its bold label. The
// tabs stay on one row; the bar asks for their widths (`implicitWidth`, and
// as its minimum in a layout) and a wider bar shares its spare width among
// them. It asks for the height of its 32 px tabs and 3 px of tray above and
// below: a bar no higher than its labels would leave the tabs' lower part
// under the block that follows it.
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
    // One entry per tab: its x and width in the bar.
    property var placements: []

    function place() {
        var widths = []
        var total = 6
        for (var i = 0; i < tabs.count; ++i) {
            var t = tabs.itemAt(i)
            widths.push(t ? t.natural_width : 0)
            total += widths[i] + (i > 0 ? tab_gap : 0)
        }
        natural_total = total
        // The spare width goes to the tabs in whole pixels, one more to
        // each of the first ones until none is left.
        var spare = Math.floor(Math.max(0, width - total))
        var share = widths.length ? Math.floor(spare / widths.length) : 0
        var rest = spare - share * widths.length
        var out = []
        var x = 3
        for (var k = 0; k < widths.length; ++k) {
            var w = widths[k] + share + (k < rest ? 1 : 0)
            out.push({ x: x, width: w })
            x += w + tab_gap
        }
        placements = out
    }
    onWidthChanged: place()

    // The width that holds every tab in one row.
    property real natural_total: 6
    implicitWidth: natural_total
    Layout.minimumWidth: natural_total
    implicitHeight: tab_height + 6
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
            readonly property real natural_width: label.implicitWidth + 24
            readonly property var placement: bar.placements[index]
            objectName: "segment_tab_" + index
            x: placement ? placement.x : 0
            y: 3
            width: placement ? placement.width : natural_width
            height: bar.tab_height
            onNatural_widthChanged: bar.place()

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
