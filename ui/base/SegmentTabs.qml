import QtQuick
import QtQuick.Layouts
import Pivomark

// The segmented tab bar: one tab per entry of `labels` (already translated);
// a tab's value is the entry of `values` at its index, the empty text beyond
// the end of `values`. Every tab whose value equals `current_value` byte for
// byte is drawn selected. A click sets `current_value` to the tab's value,
// then reports it with `selected`, also when that tab was selected already.
// In a bar narrower than its labels the long labels shrink first, elided.
Rectangle {
    id: bar
    property var labels: []
    property var values: []
    property string current_value: ""
    signal selected(string value)

    function value_at(i) {
        return i < values.length ? String(values[i]) : ""
    }

    implicitWidth: row.implicitWidth + 6
    implicitHeight: 38
    radius: 10
    color: Theme.surface_muted

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 3
        spacing: 2
        Repeater {
            model: bar.labels
            delegate: Item {
                id: tab
                required property int index
                required property var modelData
                readonly property string value: bar.value_at(index)
                readonly property bool is_selected: value === bar.current_value
                readonly property bool hovered: touch.containsMouse
                objectName: "segment_tab_" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                // In a bar narrower than its labels the long ones give way
                // first, elided; a short label stays whole.
                Layout.minimumWidth: Math.min(label.implicitWidth + 24, 56)
                Layout.preferredWidth: label.implicitWidth + 24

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
}
