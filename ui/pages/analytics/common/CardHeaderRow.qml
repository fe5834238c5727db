import QtQuick
import QtQuick.Layouts
import Pivomark

// The header row of a statistics card or block: the 16 px icon in its tint,
// the bold title cut with "…", then, while there is a help text, its help
// tip and a spacer; a padlock while `locked`, else the card's `tool`. With a
// help text the title keeps its own width while there is room and shrinks
// down to an ellipsis when there is not, so the row never runs past its
// card; without one it takes all the free width. The
// parts are named `name_prefix` + "_header", "_icon", "_title", "_help",
// "_header_spacer" and "_padlock"; the tool's loader is `tool_name`.
RowLayout {
    id: row
    property string name_prefix: "card"
    property string icon: ""
    property color icon_color: Theme.primary
    property string title: ""
    property color title_color: Theme.text_primary
    property string help_text: ""
    property bool locked: false
    property Component tool: null
    property string tool_name: ""
    property bool tool_fills_height: false
    readonly property real tool_width: tool_loader.implicitWidth
    // The narrowest the row can be: the icon, the title down to its
    // ellipsis, and whatever follows it at its own width, 8 px apart.
    readonly property real minimum_width: 16 + 8 + title_text.Layout.minimumWidth
                                          + (help_text !== "" ? 8 + 16 + 8 : 0) + (locked ? 8 + 15 : 0)
                                          + (tool_loader.active ? 8 + tool_loader.implicitWidth : 0)

    objectName: name_prefix + "_header"
    spacing: 8

    // The icon, the help tip and the padlock sit in cells as high as the
    // row, centred at the half pixel when the row's height asks for it (the
    // layout would round their place).
    Item {
        Layout.preferredWidth: 16
        Layout.fillHeight: true
        implicitHeight: 16
        Layout.minimumHeight: 16

        Icon {
            objectName: row.name_prefix + "_icon"
            y: (parent.height - 16) / 2
            width: 16
            height: 16
            source: row.icon
            color: row.icon_color
        }
    }
    TextLabel {
        id: title_text
        objectName: row.name_prefix + "_title"
        text: row.title
        px: 14
        font.weight: Font.Bold
        color: row.title_color
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Theme.align_start
        verticalAlignment: Text.AlignVCenter
        Layout.fillWidth: true
        Layout.minimumWidth: Math.ceil(Math.min(ellipsis.advanceWidth, implicitWidth))
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.maximumWidth: row.help_text === "" ? Number.POSITIVE_INFINITY : Math.ceil(implicitWidth)
        Layout.fillHeight: true

        TextMetrics {
            id: ellipsis
            font: title_text.font
            text: "\u2026"
        }
    }
    Item {
        visible: row.help_text !== ""
        Layout.preferredWidth: 16
        Layout.fillHeight: true
        implicitHeight: 16
        Layout.minimumHeight: 16

        Loader {
            objectName: row.name_prefix + "_help"
            active: row.help_text !== ""
            visible: active
            y: (parent.height - 16) / 2
            width: 16
            height: 16
            sourceComponent: HelpTip {
                text: row.help_text
                open_leftward: false
            }
        }
    }
    Item {
        objectName: row.name_prefix + "_header_spacer"
        visible: row.help_text !== ""
        Layout.fillWidth: true
    }
    Item {
        visible: row.locked
        Layout.preferredWidth: 15
        Layout.fillHeight: true
        implicitHeight: 15
        Layout.minimumHeight: 15

        Loader {
            objectName: row.name_prefix + "_padlock"
            active: row.locked
            visible: active
            y: (parent.height - 15) / 2
            width: 15
            height: 15
            sourceComponent: Icon {
                source: Icons.lock
                color: Theme.text_tertiary
            }
        }
    }
    Loader {
        id: tool_loader
        objectName: row.tool_name
        active: row.tool !== null && !row.locked
        visible: active
        sourceComponent: row.tool
        Layout.fillHeight: row.tool_fills_height
        Layout.alignment: Qt.AlignVCenter
    }
}
