import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The drop-down box of the account's sites: the current site's address and a
// chevron in a rounded field; a click opens the list of `entries` (a model
// of texts, or an array) under the box, the current one tinted, and choosing
// one raises `selected` with its index. The box changes nothing itself: the
// screen answers `selected` and moves `current_index`.
Item {
    id: picker
    property var entries: []
    property int current_index: 0
    signal selected(int index)

    readonly property int entry_count: entries ? (entries.length !== undefined ? entries.length : entries.count) : 0
    function entry(i) {
        if (!entries || i < 0 || i >= entry_count) return ""
        return entries.length !== undefined ? entries[i] : entries.get(i)
    }
    readonly property string current_text: entry(current_index)
    readonly property bool open: list.opened

    implicitWidth: 240
    implicitHeight: 38

    Rectangle {
        objectName: "picker_box"
        anchors.fill: parent
        radius: 10
        color: box_touch.containsMouse || picker.open ? Theme.surface_muted : Theme.surface_subtle
        border.width: 1
        border.color: picker.open ? Theme.primary : Theme.border
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    TextLabel {
        objectName: "picker_text"
        x: 12
        width: Math.max(0, picker.width - 12 - 36)
        height: picker.height
        text: picker.current_text
        px: 13
        font.weight: Font.DemiBold
        color: Theme.text_primary
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Theme.align_start
        elide: Text.ElideRight
    }
    Icon {
        x: picker.width - 12 - width
        y: (picker.height - height) / 2
        width: 16
        height: 16
        source: Icons.chevron_down
        color: Theme.text_secondary
        rotation: picker.open ? 180 : 0
    }
    MouseArea {
        id: box_touch
        objectName: "picker_touch"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: picker.entry_count > 0
        onClicked: picker.open ? list.close() : list.open()
    }
    Accessible.role: Accessible.ComboBox
    Accessible.name: current_text

    Popup {
        id: list
        objectName: "picker_list"
        y: picker.height + 4
        width: picker.width
        padding: 4
        height: Math.min(entries_column.implicitHeight + 8, 320)
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Item {
            Shadow {
                target: list_face
                radius: 10
                offset_y: 4
                blur: 14
                color: Theme.shadow
            }
            Rectangle {
                id: list_face
                anchors.fill: parent
                radius: 10
                color: Theme.surface_raised
                border.width: 1
                border.color: Theme.border
            }
        }
        contentItem: Flickable {
            clip: true
            contentHeight: entries_column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: entries_column
                width: parent.width
                Repeater {
                    model: picker.entry_count
                    delegate: Rectangle {
                        id: entry_row
                        required property int index
                        readonly property bool current: index === picker.current_index
                        objectName: "picker_entry"
                        width: entries_column.width
                        height: 34
                        radius: 8
                        color: current ? Theme.primary_soft : entry_touch.containsMouse ? Theme.surface_subtle : "transparent"
                        TextLabel {
                            x: 10
                            width: Math.max(0, parent.width - 20)
                            height: parent.height
                            text: picker.entry(entry_row.index)
                            px: 13
                            font.weight: entry_row.current ? Font.Bold : Font.Normal
                            color: entry_row.current ? Theme.primary_text : Theme.text_primary
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Theme.align_start
                            elide: Text.ElideRight
                        }
                        MouseArea {
                            id: entry_touch
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                list.close()
                                picker.selected(entry_row.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
