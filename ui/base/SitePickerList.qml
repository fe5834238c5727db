import QtQuick
import QtQuick.Controls.Basic
import Pivomark

// The list of a SitePicker, 4 px under its box and as wide: a shadowed
// rounded panel of one 34 px row per site, the current one tinted. Choosing
// a row raises the picker's `site_selected` and closes the list; a press outside
// it or Escape closes it without a choice. Past 320 px the rows scroll.
// Made by its picker at each opening, it goes when it closes.
Popup {
    id: list
    property Item picker: null
    readonly property int entry_count: picker ? picker.entry_count : 0
    readonly property real content_height: entry_count > 0 ? 36 * entry_count - 2 + 12 : 12

    y: picker ? picker.height + 4 : 0
    width: picker ? picker.width : 0
    height: Math.min(content_height, 320)
    padding: 0
    // Escape reaches a popup only while it holds the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onClosed: {
        if (picker) picker.list_closed(list)
        destroy()
    }
    background: Item {
        Shadow {
            target: list_face
            radius: 10
            offset_y: 8
            blur: 22
            color: Theme.shadow
        }
        Rectangle {
            id: list_face
            objectName: "picker_panel"
            anchors.fill: parent
            radius: 10
            color: Theme.surface_raised
            border.width: 1
            border.color: Theme.border_strong
        }
    }
    contentItem: Flickable {
        clip: true
        contentHeight: list.content_height
        boundsBehavior: Flickable.StopAtBounds
        // The rows, 2 px apart, each placed as it is made: they exist while
        // the list shows, a closed list holds none.
        Item {
            id: entries_column
            x: 6
            y: 6
            width: Math.max(0, list.width - 12)
            Repeater {
                model: list.visible ? list.entry_count : 0
                delegate: Rectangle {
                    id: entry_row
                    required property int index
                    readonly property bool current: list.picker !== null && index === list.picker.current_index
                    objectName: "picker_entry"
                    y: index * 36
                    width: entries_column.width
                    height: 34
                    radius: 8
                    color: current ? Theme.primary_soft : entry_touch.containsMouse ? Theme.surface_subtle : "transparent"
                    TextLabel {
                        objectName: "picker_entry_text"
                        x: 10
                        y: (parent.height - height) / 2
                        width: Math.max(0, parent.width - 20)
                        text: list.picker ? list.picker.entry(entry_row.index) : ""
                        px: 13
                        font.weight: entry_row.current ? Font.Bold : Font.Medium
                        color: entry_row.current ? Theme.primary_text : Theme.text_primary
                        horizontalAlignment: Theme.align_start
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        id: entry_touch
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            var picker = list.picker
                            if (picker) picker.site_selected(entry_row.index)
                            list.close()
                        }
                    }
                }
            }
        }
    }
}
