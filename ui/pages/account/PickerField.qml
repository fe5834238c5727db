import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pivomark

// A closed drop-down field of the account forms: the current entry's text
// and a chevron in a 42 px frame whose border turns indigo under the
// pointer; a click opens the list 4 px below the field. Entries that
// `entry_separator` names are thin lines that cannot be chosen; the current
// entry is highlighted. A field and its entries show a flag before
// their text when the flag's cell number is 0 or more. Choosing an entry sets `current_index`,
// reports it with `chosen` and closes the list; a click outside closes it.
Rectangle {
    id: field
    property var model: []
    property int current_index: -1
    property string shown_text: ""
    property real list_width: Math.max(300, width)
    property real list_height: 320
    // The dialling code and its list read left to right in every language.
    property bool text_follows_direction: true
    // Whether an entry is a separator, given its model object and index.
    property var entry_separator: function(entry, index) { return false }
    // The row's inset from the left edge and the gap between flag, text and chevron.
    property int lead_padding: 12
    property int cell_spacing: 9
    // The text of an entry, given the delegate's model object.
    property var entry_text: function(entry) { return entry.modelData }
    // The flag cell of the shown entry and of an entry of the list; -1: no flag.
    property int shown_flag: -1
    property var entry_flag: function(entry, index) { return -1 }
    signal chosen(int index)

    readonly property bool hovered: touch.containsMouse
    readonly property alias open: list_popup.opened

    // What the field asks of its row: the paddings, the flag while shown,
    // the whole text and the chevron, with the gaps between them.
    readonly property real fixed_width: lead_padding + (shown_flag >= 0 ? 24 + cell_spacing : 0) + cell_spacing + 16 + 8
    implicitWidth: fixed_width + Math.ceil(shown_label.implicitWidth)
    // At the least, the text shortens down to its "…".
    Layout.minimumWidth: fixed_width + shown_label.Layout.minimumWidth
    implicitHeight: 42
    radius: 10
    border.width: 1
    border.color: hovered ? Theme.primary : Theme.border_strong
    color: Theme.surface_raised

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: field.lead_padding
        anchors.rightMargin: 8
        spacing: field.cell_spacing
        LayoutMirroring.enabled: false
        FlagIcon {
            objectName: "picker_flag"
            visible: field.shown_flag >= 0
            flag: field.shown_flag
        }
        TextLabel {
            id: shown_label
            objectName: "picker_text"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), Math.ceil(ellipsis.advanceWidth))
            text: field.shown_text
            px: 13.5
            color: Theme.text_primary
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: field.text_follows_direction ? Theme.align_start : Text.AlignLeft
            elide: Text.ElideRight
            TextMetrics {
                id: ellipsis
                font: shown_label.font
                text: "…"
            }
        }
        Icon {
            objectName: "picker_chevron"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            source: Icons.chevron_down
            color: Theme.text_tertiary
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: list_popup.open()
    }

    Popup {
        id: list_popup
        objectName: "picker_popup"
        y: field.height + 4
        width: field.list_width
        height: field.list_height
        padding: 0
        closePolicy: Popup.CloseOnPressOutside
        // Each opening lists from the first entry; the current one is only highlighted.
        onAboutToShow: list.positionViewAtBeginning()
        background: Item {
            Shadow {
                target: panel
                radius: 10
                offset_y: 6
                blur: 18
                color: Theme.shadow
            }
            Rectangle {
                id: panel
                objectName: "picker_panel"
                anchors.fill: parent
                radius: 10
                color: Theme.surface_raised
                border.width: 1
                border.color: Theme.border
            }
        }
        contentItem: ListView {
            id: list
            objectName: "picker_list"
            clip: true
            model: field.model
            Accessible.role: Accessible.List
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: entry
                required property int index
                required property var model
                readonly property string text: field.entry_text(model)
                readonly property bool separator: field.entry_separator(model, index)
                readonly property bool selected: !separator && index === field.current_index
                readonly property int flag: separator ? -1 : field.entry_flag(model, index)
                objectName: "picker_entry_" + index
                // An entry asks for its flag's place, its text and the insets; at the
                // least its text shortens to its "…".
                implicitWidth: separator ? 0 : 50 + Math.ceil(entry_label.implicitWidth)
                Layout.minimumWidth: separator ? 0 : 50 + Math.min(Math.ceil(entry_label.implicitWidth),
                                                                  Math.ceil(entry_ellipsis.advanceWidth))
                width: list.width
                height: separator ? 14 : 32
                radius: 7
                color: separator ? "transparent"
                     : selected ? Theme.primary_soft
                     : entry_touch.containsMouse ? Theme.surface_muted : "transparent"
                Rectangle {
                    visible: entry.separator
                    x: 8
                    y: (entry.height - 1) / 2
                    width: entry.width - 16
                    height: 1
                    color: Theme.border
                }
                FlagIcon {
                    objectName: "picker_entry_flag"
                    visible: entry.flag >= 0
                    flag: entry.flag
                    x: 8
                    y: (entry.height - height) / 2
                }
                TextLabel {
                    id: entry_label
                    objectName: "picker_entry_text"
                    visible: !entry.separator
                    x: 42
                    width: entry.width - 50
                    height: entry.height
                    text: entry.text
                    px: 12.5
                    font.weight: entry.selected ? Font.DemiBold : Font.Normal
                    color: entry.selected ? Theme.primary_text : Theme.text_primary
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: field.text_follows_direction ? Theme.align_start : Text.AlignLeft
                    elide: Text.ElideRight
                    TextMetrics {
                        id: entry_ellipsis
                        font: entry_label.font
                        text: "…"
                    }
                }
                MouseArea {
                    id: entry_touch
                    anchors.fill: parent
                    enabled: !entry.separator
                    hoverEnabled: true
                    cursorShape: entry.separator ? Qt.ArrowCursor : Qt.PointingHandCursor
                    onClicked: {
                        field.current_index = entry.index
                        field.chosen(entry.index)
                        list_popup.close()
                    }
                }
            }
        }
    }
}
